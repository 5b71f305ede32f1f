#include <algorithm>
#include <cstdint>
#include <limits>

#include <vorndu/panes.h>

#include "settings/client/feature_bits.h"
#include "settings/client/layout_manager.h"
#include "settings/theme/gdi_helpers.h"
#include "settings/theme/global_font.h"
#include "settings/theme/ui_manager.h"

namespace {

constexpr int kTitleBandHeight = 25;
constexpr int kMyMapBandHeight = 32;
constexpr int kCameraLineRow = 21;
constexpr int kTrackControlMarginX = 1;
constexpr int kTrackControlMarginY = 5;

constexpr COLORREF kFeatureTitleColor = RGB(255, 255, 255);
constexpr COLORREF kRecordInfoFrameColor = RGB(210, 210, 210);

/// An edge moved by a few pixels and held to the range of coordinates, so that a pane at an end of
/// that range loses only what would lie beyond it.
LONG Moved(LONG edge, int by) {
    using Limits = std::numeric_limits<LONG>;
    return static_cast<LONG>(
        std::clamp<std::int64_t>(std::int64_t{edge} + by, Limits::min(), Limits::max()));
}

COLORREF Color(UiColor id) {
    return g_colorScheme.GetUIColor(id);
}

void Fill(HDC dc, const CRect& rect, UiColor color) {
    GDIFillRect(dc, &rect, Color(color));
}

void Fill(HDC dc, CWnd* window, UiColor color) {
    GDIFillWnd(dc, window, Color(color));
}

void Grade(HDC dc, const CRect& rect, UiColor top, UiColor bottom) {
    GDIGradientFill(dc, &rect, Color(top), Color(bottom));
}

void Line(HDC dc, POINT from, POINT to, UiColor color) {
    GDIDrawLine(dc, &from, &to, Color(color));
}

/// A line as wide as the pane, on a row of the device context.
void LineAcross(HDC dc, const CRect& pane, int row, UiColor color) {
    Line(dc, {pane.left, row}, {pane.right, row}, color);
}

CRect TitleBandOf(const CRect& pane) {
    return {pane.left, pane.top, pane.right, Moved(pane.top, kTitleBandHeight)};
}

void DrawTitle(HDC dc, CRect band, const CString& title) {
    const int backgroundMode = SetBkMode(dc, TRANSPARENT);
    const CSelectedObject font(dc, g_titleFont.GetFont());
    if (g_versions.IsVersionBit18() && g_versions.IsSubVersionBit0())
        SetTextColor(dc, kFeatureTitleColor);
    DrawTextW(dc, title, title.GetLength(), &band, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    SetBkMode(dc, backgroundMode);
}

/// One of the four colours that start at `first`.
UiColor PreviewColor(UiColor first, int flag1, int flag2) {
    return static_cast<UiColor>(first + (flag2 != 0 ? 2 : 0) + (flag1 != 0 ? 0 : 1));
}

}  // namespace

void COMMONUI_DrawDlgVEXA(HDC dc, CRect rect) {
    Grade(dc, rect, UI_COLOR_VEXA_DLG, UI_COLOR_VEXA_DLG);
}

void COMMONUI_DrawDlgTopTag(HDC dc, CWnd* window) {
    const CRect rect = ClientRectOf(window);
    Grade(dc, rect, UI_COLOR_DLG_TOP_TAG_0, UI_COLOR_DLG_TOP_TAG_1);
    LineAcross(dc, rect, Moved(rect.bottom, -1), UI_COLOR_DLG_TOP_TAG_2);
    LineAcross(dc, rect, rect.bottom, UI_COLOR_DLG_TOP_TAG_3);
}

void COMMONUI_DrawDlgPaneNav(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_DLG_PANE_NAV);
}

void COMMONUI_DrawDlgPaneDev(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_DLG_PANE_DEV_1);
    GDIFrameWnd(window, dc, Color(UI_COLOR_DLG_PANE_DEV_0));
}

void COMMONUI_DrawPaneChannelGroup(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_PANE_CHANNEL_GROUP);
}

void COMMONUI_DrawDlgPaneMyMapInfo(HDC dc, CRect rect) {
    LineAcross(dc, rect, rect.top, UI_COLOR_DLG_PANE_MY_MAP_INFO_0);
    Grade(dc, {rect.left, Moved(rect.top, 1), rect.right, Moved(rect.top, kMyMapBandHeight)},
          UI_COLOR_DLG_PANE_MY_MAP_INFO_1, UI_COLOR_DLG_PANE_MY_MAP_INFO_2);
}

void COMMONUI_DrawDlgPaneCam(HDC dc, CRect rect) {
    Fill(dc, rect, UI_COLOR_DLG_PANE_CAM_0);
    LineAcross(dc, rect, kCameraLineRow, UI_COLOR_DLG_PANE_CAM_1);
}

void COMMONUI_DrawDlgBottom(HDC dc, CRect rect) {
    Grade(dc, rect, UI_COLOR_DLG_BOTTOM_0, UI_COLOR_DLG_BOTTOM_1);
    LineAcross(dc, rect, rect.top, UI_COLOR_DLG_BOTTOM_2);
}

void COMMONUI_DrawDlgPaneEvent(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_DLG_PANE_EVENT);
}

void COMMONUI_DrawDlgPaneView(HDC dc, CRect rect, int noTitle, const CString& title) {
    Fill(dc, rect, UI_COLOR_DLG_PANE_VIEW_0);
    if (noTitle != 0 || g_layout.IsWindow18Shown())
        return;

    const CRect band = TitleBandOf(rect);
    Grade(dc, band, UI_COLOR_DLG_PANE_VIEW_1, UI_COLOR_DLG_PANE_VIEW_2);
    if (!title.IsEmpty())
        DrawTitle(dc, band, title);
    LineAcross(dc, band, Moved(band.bottom, -1), UI_COLOR_DLG_PANE_VIEW_3);
}

void COMMONUI_DrawPVFramWnd(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_PV_FRAM_WND);
}

void COMMONUI_DrawPVTitleWnd(HDC dc, CWnd* window, int flag1, int flag2) {
    Fill(dc, window, PreviewColor(UI_COLOR_PV_TITLE_WND_0, flag1, flag2));
}

void COMMONUI_DrawPVViewWnd(HDC dc, CWnd* window, int flag1, int flag2) {
    GDIFillWnd(dc, window, COMMONUI_GetPPViewWndRGB(flag1, flag2));
}

COLORREF COMMONUI_GetPPViewWndRGB(int flag1, int flag2) {
    return Color(PreviewColor(UI_COLOR_PV_VIEW_WND_0, flag1, flag2));
}

void COMMONUI_DrawPaneTrackBackControl(HDC dc, CRect rect) {
    Fill(dc, rect, UI_COLOR_VEXA_DLG);
    const CRect inner(Moved(rect.left, kTrackControlMarginX), Moved(rect.top, kTrackControlMarginY),
                      Moved(rect.right, -kTrackControlMarginX),
                      Moved(rect.bottom, -kTrackControlMarginY));
    Grade(dc, inner, UI_COLOR_PANE_TRACK_BACK_CONTROL_0, UI_COLOR_PANE_TRACK_BACK_CONTROL_1);
}

void COMMONUI_DrawPaneTrackBackControlTitle(HDC dc, CRect rect, int bottom) {
    if (bottom != 0) {
        Grade(dc, rect, UI_COLOR_PANE_TRACK_BACK_CONTROL_BOTTOM_0,
              UI_COLOR_PANE_TRACK_BACK_CONTROL_BOTTOM_1);
    } else {
        Grade(dc, rect, UI_COLOR_PANE_TRACK_BACK_CONTROL_TITLE_0,
              UI_COLOR_PANE_TRACK_BACK_CONTROL_TITLE_1);
    }
}

void COMMONUI_DrawDlgRecSearch(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_REC_SEARCH);
}

void COMMONUI_DrawDlgResSearch(HDC dc, CRect rect) {
    Fill(dc, rect, UI_COLOR_RES_SEARCH_0);
    const CRect band = TitleBandOf(rect);
    Grade(dc, band, UI_COLOR_RES_SEARCH_1, UI_COLOR_RES_SEARCH_2);
    LineAcross(dc, band, band.bottom, UI_COLOR_RES_SEARCH_3);
    LineAcross(dc, band, band.top, UI_COLOR_RES_SEARCH_3);
    const LONG secondColumn = Moved(rect.left, 1);
    Line(dc, {secondColumn, rect.top}, {secondColumn, rect.bottom}, UI_COLOR_RES_SEARCH_3);
}

void COMMONUI_DrawDlgRecPlaybackControlBK(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_PLAYBACK_BK);
}

void COMMONUI_DrawDlgRecSearchInfoBK(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_REC_INFO_BK);
    GDIFrameWnd(window, dc, kRecordInfoFrameColor);
}

void COMMONUI_DrawWndRecordInfoBK(HDC dc, CWnd* window) {
    Fill(dc, window, UI_COLOR_REC_INFO_BK);
}
