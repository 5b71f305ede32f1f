/*
 * Runs pane painters on a small canvas and compares it, pixel by pixel, with the strokes a test
 * expects. The fixture gives the colour ids 100 to 165 distinct values and makes one window, so a
 * painter that takes a wrong id leaves a wrong pixel. Paints draws, and ExpectedPixel replays the
 * strokes in their order, later ones covering earlier ones. Fixed colours and text, which strokes
 * cannot express, are read from the canvas directly.
 */
#include <functional>
#include <limits>

#include "support/client.h"
#include "support/test.h"

namespace {

constexpr COLORREF kUnpainted = RGB(1, 2, 3);
constexpr int kCanvasSize = 100;

// The pane of the painters that take a rectangle, and the size of the window of the others.
constexpr int L = 10, T = 30, R = 70, B = 90;
constexpr int W = 50, H = 40;
constexpr CRect kPane(L, T, R, B);
constexpr CRect kClient(0, 0, W, H);

/// Every id has a colour of its own, far from its neighbours'.
constexpr COLORREF ColorOf(int id) {
    // RGB keeps the low byte of each product: 101 gives 3737, 9191 and 15049, so 153, 231 and 201.
    // As 37 is odd, two ids less than 256 apart never share a red.
    return RGB(id * 37, id * 91, id * 149);
}

// Holds colour ids, not colours. A flat stroke is a gradient with the same id at both ends, so
// ExpectedPixel needs no second case.
struct Stroke {
    Stroke(CRect rect, int id) : Stroke(rect, id, id) {}
    Stroke(CRect rect, int top, int bottom) : Rect(rect), Top(top), Bottom(bottom) {}

    CRect Rect;
    int Top;
    int Bottom;
};
using Strokes = std::vector<Stroke>;

/// What the last stroke over this pixel leaves there.
COLORREF ExpectedPixel(const Strokes& strokes, int x, int y) {
    COLORREF pixel = kUnpainted;
    for (const auto& [rect, top, bottom] : strokes) {
        if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom)
            continue;
        const int above = y - rect.top;
        // At least 1 for a covered row, so the division below never meets a zero height. The first
        // row is pure top colour, but the last keeps a share of it: with 40 rows it is (top * 1 +
        // bottom * 39) / 40.
        const int below = rect.bottom - y;
        const auto mix = [=, a = ColorOf(top), b = ColorOf(bottom)](BYTE (*component)(COLORREF)) {
            return (component(a) * below + component(b) * above) / (above + below);
        };
        pixel = RGB(mix(GetRValue), mix(GetGValue), mix(GetBValue));
    }
    return pixel;
}

testing::AssertionResult Paints(const std::function<void(HDC)>& paint, const Strokes& strokes) {
    // Taken before the canvas exists and compared while it is alive, so the canvas itself must not
    // add to this count.
    const int objects = host::DrawingObjectCount();
    const host::Canvas canvas(kCanvasSize, kCanvasSize, kUnpainted);
    paint(nullptr);
    paint(canvas.Dc());
    if (host::DrawingObjectCount() != objects)
        return testing::AssertionFailure() << "a drawing object is left alive";

    for (int y = 0; y < kCanvasSize; ++y) {
        for (int x = 0; x < kCanvasSize; ++x) {
            if (canvas.Pixel(x, y) != ExpectedPixel(strokes, x, y))
                return testing::AssertionFailure() << "the pixel " << x << ", " << y << " is wrong";
        }
    }
    return testing::AssertionSuccess();
}

auto PaneView(int noTitle, const CString& title) {
    // Captured by value, because the title may be a temporary that is gone when the painter runs.
    // The default rectangle lets the result also serve where just a device context is passed.
    return [=](HDC dc, CRect rect = kPane) { COMMONUI_DrawDlgPaneView(dc, rect, noTitle, title); };
}

auto TrackTitle(int bottom) {
    return [=](HDC dc, CRect rect) { COMMONUI_DrawPaneTrackBackControlTitle(dc, rect, bottom); };
}

class Panes : public testing::Test {
protected:
    Panes() {
        test::StartClient();
        for (int id = 100; id <= 165; ++id)
            COMMONUI_SetUIColor(id, ColorOf(id));
        host::CreatePane(m_window, W, H);
    }

    CWnd m_window;
};

TEST_F(Panes, OfARectangle) {
    // Strokes go from the bottom layer up. They need not match the pane: the line of 114 is at row
    // 21, nine rows above its top, and 110 to 112 fill just rows 30 to 61.
    const std::pair<std::function<void(HDC, CRect)>, Strokes> panes[] = {
        {COMMONUI_DrawDlgVEXA, {{kPane, 101}}},
        {COMMONUI_DrawDlgPaneMyMapInfo,
         {{{L, T, R, T + 1}, 110}, {{L, T + 1, R, T + 32}, 111, 112}}},
        {COMMONUI_DrawDlgPaneCam, {{kPane, 113}, {{L, 21, R, 22}, 114}}},
        {COMMONUI_DrawDlgBottom, {{kPane, 115, 116}, {{L, T, R, T + 1}, 117}}},
        {PaneView(0, _T("Video")),
         {{kPane, 119}, {{L, T, R, T + 25}, 120, 121}, {{L, T + 24, R, T + 25}, 122}}},
        {PaneView(2, _T("Video")), {{kPane, 119}}},
        {COMMONUI_DrawPaneTrackBackControl,
         {{kPane, 101}, {{L + 1, T + 5, R - 1, B - 5}, 132, 133}}},
        {TrackTitle(0), {{kPane, 134, 135}}},
        {TrackTitle(2), {{kPane, 136, 137}}},
        {COMMONUI_DrawDlgResSearch,
         {{kPane, 143},
          {{L, T, R, T + 25}, 144, 145},
          {{L, T + 25, R, T + 26}, 146},
          {{L, T, R, T + 1}, 146},
          {{L + 1, T, L + 2, B}, 146}}},
    };
    for (const auto& pane : panes)
        EXPECT_TRUE(Paints([&](HDC dc) { pane.first(dc, kPane); }, pane.second)) << &pane - panes;
}

TEST_F(Panes, OfAWindowAndOfANullOne) {
    // The line of 105 lies at row H, one below the window, so the painter is expected to draw past
    // the client area.
    const std::pair<void (*)(HDC, CWnd*), Strokes> panes[] = {
        {COMMONUI_DrawDlgTopTag,
         {{kClient, 102, 103}, {{0, H - 1, W, H}, 104}, {{0, H, W, H + 1}, 105}}},
        {COMMONUI_DrawDlgPaneNav, {{kClient, 106}}},
        {COMMONUI_DrawDlgPaneDev, {{kClient, 107}, {{1, 1, W - 1, H - 1}, 108}}},
        {COMMONUI_DrawPaneChannelGroup, {{kClient, 109}}},
        {COMMONUI_DrawDlgPaneEvent, {{kClient, 118}}},
        {COMMONUI_DrawPVFramWnd, {{kClient, 123}}},
        {COMMONUI_DrawDlgRecSearch, {{kClient, 147}}},
        {COMMONUI_DrawWndRecordInfoBK, {{kClient, 148}}},
        {COMMONUI_DrawDlgRecPlaybackControlBK, {{kClient, 149}}},
    };
    for (const auto& pane : panes) {
        EXPECT_TRUE(Paints([&](HDC dc) { pane.first(dc, &m_window); }, pane.second))
            << &pane - panes;
        EXPECT_TRUE(Paints([&](HDC dc) { pane.first(dc, nullptr); }, {})) << &pane - panes;
    }
}

TEST_F(Panes, TheRecordInformationHasAFixedFrame) {
    const host::Canvas canvas(kCanvasSize, kCanvasSize, kUnpainted);
    COMMONUI_DrawDlgRecSearchInfoBK(canvas.Dc(), &m_window);
    // The frame's grey has no colour id, so no Stroke can describe it. The samples at 48, 38 and
    // 49, 39 show that it is one pixel wide at the far corner.
    EXPECT_EQ(canvas.Pixel(0, 0), 0xD2D2D2U);
    EXPECT_EQ(canvas.Pixel(W - 2, H - 2), ColorOf(148));
    EXPECT_EQ(canvas.Pixel(W - 1, H - 1), 0xD2D2D2U);
    EXPECT_TRUE(Paints([](HDC dc) { COMMONUI_DrawDlgRecSearchInfoBK(dc, nullptr); }, {}));
}

TEST_F(Panes, PreviewsTakeTheirColourFromTwoFlags) {
    // A clear Flag1 adds 1 to the index and a set Flag2 adds 2, with 5 and -1 counting as set. For
    // 1 and -1 that is 2, so the title takes id 126 and the view 130.
    const struct {
        int Flag1, Flag2, Index;
    } cases[] = {{5, 0, 0}, {0, 0, 1}, {1, -1, 2}, {0, 1, 3}};
    for (const auto& c : cases) {
        EXPECT_TRUE(
            Paints([&](HDC dc) { COMMONUI_DrawPVTitleWnd(dc, &m_window, c.Flag1, c.Flag2); },
                   {{kClient, 124 + c.Index}}));
        EXPECT_TRUE(Paints([&](HDC dc) { COMMONUI_DrawPVViewWnd(dc, &m_window, c.Flag1, c.Flag2); },
                           {{kClient, 128 + c.Index}}));
        EXPECT_EQ(COMMONUI_GetPPViewWndRGB(c.Flag1, c.Flag2), ColorOf(128 + c.Index));
    }
}

TEST_F(Panes, AGradientWithoutRoomIsLeftOut) {
    // Eight rows high: the gradient would run from T + 5 = 35 to B - 5 = 33, which is upside down,
    // so just the background remains.
    const CRect low(L, T, R, T + 8);
    EXPECT_TRUE(Paints([&](HDC dc) { COMMONUI_DrawPaneTrackBackControl(dc, low); }, {{low, 101}}));
}

TEST_F(Panes, AtTheEndsOfTheCoordinatesLeaveOutWhatLiesBeyond) {
    // Offsets such as T + 25 overflow a LONG at the upper end, and B - 5 does at the lower one.
    // Nothing may wrap round into the canvas.
    constexpr LONG kLeast = std::numeric_limits<LONG>::min();
    constexpr LONG kMost = std::numeric_limits<LONG>::max();
    const std::function<void(HDC, CRect)> panes[] = {
        COMMONUI_DrawDlgVEXA,   COMMONUI_DrawDlgPaneMyMapInfo, COMMONUI_DrawDlgPaneCam,
        COMMONUI_DrawDlgBottom, PaneView(0, _T("Video")),      COMMONUI_DrawPaneTrackBackControl,
        TrackTitle(0),          COMMONUI_DrawDlgResSearch,
    };
    for (const CRect& corner :
         {CRect(kMost, kMost, kMost, kMost), CRect(kLeast, kLeast, kLeast, kLeast)}) {
        for (const auto& pane : panes)
            EXPECT_TRUE(Paints([&](HDC dc) { pane(dc, corner); }, {})) << &pane - panes;
    }

    CWnd inverted;
    host::CreatePane(inverted, kLeast, kLeast);
    EXPECT_TRUE(Paints([&](HDC dc) { COMMONUI_DrawDlgTopTag(dc, &inverted); }, {}));
}

TEST_F(Panes, Window18TakesTheTitleBandAway) {
    COMMONLAYOUT_SetLayoutWnd(18);
    EXPECT_TRUE(Paints(PaneView(0, _T("Video")), {{kPane, 119}}));
}

TEST_F(Panes, TheTitleIsCentredInItsOwnFont) {
    const host::Canvas canvas(kCanvasSize, kCanvasSize, kUnpainted);
    SetTextColor(canvas.Dc(), 0x123456);
    // Neither an empty title nor a set noTitle records any text, which is why three texts are
    // expected below and not five.
    PaneView(0, _T(""))(canvas.Dc());
    PaneView(1, _T("Hidden"))(canvas.Dc());
    COMMONVERSION_SetVersionValue(1 << 18);
    PaneView(0, _T("Video"))(canvas.Dc());
    // Bit 18 of the version alone left the title in the caller's colour; together with this
    // sub-version bit it turns white.
    COMMONVERSION_SetSubVersionValue(1);
    PaneView(0, _T("White"))(canvas.Dc());
    CRect anywhere;
    // Drawn with whatever state the painters left in the device context, to show what they
    // restore.
    DrawTextW(canvas.Dc(), _T("The client's own"), -1, &anywhere, 0);

    ASSERT_EQ(canvas.Texts().size(), 3U);
    const host::DrawnText& title = canvas.Texts()[0];
    EXPECT_EQ(title.Text, _T("Video"));
    EXPECT_THAT(title.Rect, testing::FieldsAre(L, T, R, T + 25));
    EXPECT_EQ(title.Flags, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(CString(title.Font.lfFaceName), _T("Tahoma"));
    EXPECT_EQ(title.Font.lfHeight, -11);
    EXPECT_EQ(title.Font.lfCharSet, 0);
    EXPECT_EQ(title.Font.lfWeight, FW_NORMAL);
    EXPECT_EQ(title.BackgroundMode, TRANSPARENT);
    EXPECT_EQ(title.Color, 0x123456U);
    EXPECT_EQ(canvas.Texts()[1].Color, 0xFFFFFFU);

    // The font and the mode come back; the colour does not.
    const host::DrawnText& later = canvas.Texts()[2];
    EXPECT_EQ(CString(later.Font.lfFaceName), _T("System"));
    EXPECT_EQ(later.BackgroundMode, OPAQUE);
    EXPECT_EQ(later.Color, 0xFFFFFFU);
}

}  // namespace
