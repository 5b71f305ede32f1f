/*
 * Draws into device contexts that live in memory. A DeviceContextObject joins a surface with the
 * selected objects, the current position and the text settings; SelectObject, MoveToEx and the
 * setters change that state, and LineTo and DrawTextW use it. Filling and lines write straight to
 * the surface and are clipped to it, while text is not painted but recorded with the settings in
 * force. A Canvas makes such a context and gives access to its pixels, its recorded texts and a
 * BMP copy of the picture.
 */
#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <utility>

#include <vornplatform/host.h>

#include "win32/gdi/bmp_file.h"
#include "win32/gdi/objects.h"
#include "win32/host_files.h"

using namespace vornplatform;

/// What an HDC points at.
struct DeviceContextObject {
    explicit DeviceContextObject(Pixels surface) : Surface(std::move(surface)) {}

    Pixels Surface;
    // These three slots are never null, since SelectObject only puts in objects that it has found.
    // SlotFor, LineTo and DrawTextW dereference them without a check.
    ObjectInUse SelectedBrush = Stock().WhiteBrush;
    ObjectInUse SelectedPen = Stock().BlackPen;
    ObjectInUse SelectedFont = Stock().SystemFont;
    POINT Position{};
    COLORREF TextColor = RGB(0, 0, 0);
    int BackgroundMode = OPAQUE;
    std::vector<host::DrawnText> Texts;
};

namespace {

// A rectangle wholly outside the surface comes back with its edges crossed or equal, which the
// loops of the callers take as nothing to paint.
RECT Clipped(const RECT& rect, const Pixels& surface) {
    return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, surface.Width()),
            std::min(rect.bottom, surface.Height())};
}

void Fill(Pixels& surface, const RECT& rect, COLORREF color) {
    const RECT visible = Clipped(rect, surface);
    for (int y = visible.top; y < visible.bottom; ++y) {
        for (int x = visible.left; x < visible.right; ++x)
            surface.At(x, y) = color;
    }
}

/// Walks the surface along the line's longer axis, so a line far outside it costs nothing more.
void DrawLine(Pixels& surface, POINT from, POINT to, COLORREF color) {
    // Subtracting as doubles keeps coordinates from opposite ends of the range from overflowing a
    // LONG.
    const auto distance = [](LONG a, LONG b) { return static_cast<double>(b) - a; };
    const bool isSteep = std::abs(distance(from.y, to.y)) > std::abs(distance(from.x, to.x));
    // A steep line has its axes exchanged, so that the loop always steps along the longer one and
    // leaves no gaps. The point is turned back before it is painted.
    if (isSteep) {
        std::swap(from.x, from.y);
        std::swap(to.x, to.y);
    }

    const int extent = isSteep ? surface.Height() : surface.Width();
    const int last = std::min(std::max(from.x, to.x), extent - 1);
    for (int along = std::max(std::min(from.x, to.x), 0); along <= last; ++along) {
        // The end point is left out, as GDI does. This also guards the division below: when from.x
        // equals to.x, the only step is to.x itself.
        if (along == to.x)
            continue;
        // From (0, 0) to (4, 2), the step along = 1 has a share of 0.25 and an offset of 0.5,
        // which rounds to 1. The line paints (0, 0), (1, 1), (2, 1) and (3, 2).
        const double share = distance(from.x, along) / distance(from.x, to.x);
        const auto across = static_cast<int>(std::llround(from.y + share * distance(from.y, to.y)));
        const POINT point = isSteep ? POINT{across, along} : POINT{along, across};
        // Only the longer axis was clipped above, so the other coordinate may still lie outside.
        if (surface.Contains(point.x, point.y))
            surface.At(point.x, point.y) = color;
    }
}

// The vertices are taken by value, so exchanging them leaves the caller's array alone. The x
// coordinates are sorted separately, and so any two opposite corners will do.
void FillGradient(Pixels& surface, TRIVERTEX upper, TRIVERTEX lower) {
    if (upper.y > lower.y)
        std::swap(upper, lower);
    const RECT visible = Clipped(
        {std::min(upper.x, lower.x), upper.y, std::max(upper.x, lower.x), lower.y}, surface);

    for (int y = visible.top; y < visible.bottom; ++y) {
        // Inside the loop above + below is the full height and more than 0, because two vertices
        // at the same y give no rows. With y from 0 to 4 and red from 0 to 0xFF00, row 1 gets
        // 65280 * 1 / 4 = 16320, and dropping the low 8 bits leaves 63.
        const std::int64_t above = std::int64_t{y} - upper.y;
        const std::int64_t below = std::int64_t{lower.y} - y;
        const auto mix = [&](COLOR16 TRIVERTEX::*channel) {
            const auto mixed = (upper.*channel * below + lower.*channel * above) / (above + below);
            return static_cast<int>(mixed >> 8);
        };
        Fill(surface, {visible.left, y, visible.right, y + 1},
             RGB(mix(&TRIVERTEX::Red), mix(&TRIVERTEX::Green), mix(&TRIVERTEX::Blue)));
    }
}

/// Null for a bitmap: a device context keeps its own pixels.
ObjectInUse* SlotFor(DeviceContextObject& dc, const DrawingObject& object) {
    for (ObjectInUse* slot : {&dc.SelectedBrush, &dc.SelectedPen, &dc.SelectedFont}) {
        // The index of the variant tells the kind, so a slot keeps the kind it started with. The
        // std::get calls in LineTo and DrawTextW depend on this.
        if ((*slot)->index() == object.index())
            return slot;
    }
    return nullptr;
}

}  // namespace

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    const ObjectInUse found = FindObject(object);
    ObjectInUse* slot = dc != nullptr && found != nullptr ? SlotFor(*dc, *found) : nullptr;
    // The object that leaves the slot is still in the table, as it could not be deleted while
    // selected, so its handle can be selected again later.
    return slot != nullptr ? HandleOf(std::exchange(*slot, found)) : nullptr;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    // Holding the brush for the whole call keeps another thread from deleting it during the
    // painting.
    const auto paint = FindObjectOfKind<Brush>(brush);
    if (dc == nullptr || rect == nullptr || paint == nullptr)
        return FALSE;
    Fill(dc->Surface, *rect, paint->Color);
    return TRUE;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (IsRectEmpty(rect))
        return FALSE;
    const auto [left, top, right, bottom] = *rect;
    // The right and bottom edges are exclusive, so the bars lie just inside the rectangle: with a
    // bottom of 5, the lower bar is row 4.
    const RECT sides[] = {{left, top, right, top + 1},
                          {left, bottom - 1, right, bottom},
                          {left, top, left + 1, bottom},
                          {right - 1, top, right, bottom}};
    // A null context or a bad brush is refused at the first side, before anything is painted.
    return std::all_of(std::begin(sides), std::end(sides),
                       [&](const RECT& side) { return FillRect(dc, &side, brush); });
}

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    if (dc == nullptr)
        return FALSE;
    if (previous != nullptr)
        *previous = dc->Position;
    // The position may lie outside the surface, as DrawLine does the clipping.
    dc->Position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (dc == nullptr)
        return FALSE;
    DrawLine(dc->Surface, dc->Position, {x, y}, std::get<Pen>(*dc->SelectedPen).Color);
    // The next line starts at the point that this one left unpainted, so joined lines have no gap
    // between them.
    dc->Position = {x, y};
    return TRUE;
}

BOOL GradientFill(HDC dc, TRIVERTEX* vertices, DWORD vertexCount, void* mesh, DWORD meshCount,
                  DWORD mode) {
    if (dc == nullptr || vertices == nullptr || mesh == nullptr || mode != GRADIENT_FILL_RECT_V)
        return FALSE;
    for (const GRADIENT_RECT& corners : std::span(static_cast<GRADIENT_RECT*>(mesh), meshCount)) {
        // Indices are checked as each rectangle is reached, so those before a bad one stay painted
        // although the call fails.
        if (corners.UpperLeft >= vertexCount || corners.LowerRight >= vertexCount)
            return FALSE;
        FillGradient(dc->Surface, vertices[corners.UpperLeft], vertices[corners.LowerRight]);
    }
    return TRUE;
}

int SetBkMode(HDC dc, int mode) {
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->BackgroundMode, mode);
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    // Unlike the colours of brushes and pens, this one is kept as given, with its top byte.
    return dc != nullptr ? std::exchange(dc->TextColor, color) : CLR_INVALID;
}

int DrawTextW(HDC dc, const WCHAR* text, int length, RECT* rect, UINT flags) {
    if (dc == nullptr || text == nullptr || rect == nullptr)
        return 0;
    const auto& font = std::get<LOGFONTW>(*dc->SelectedFont);
    // A negative length means that the text runs up to its terminating zero.
    dc->Texts.push_back({length < 0 ? CString(text) : CString(text, length), *rect, flags, font,
                         dc->TextColor, dc->BackgroundMode});
    // The height of a font may be negative, so -12 gives 12. The result is the same however many
    // lines the text has.
    return std::abs(font.lfHeight);
}

namespace host {

Canvas::Canvas(int width, int height, COLORREF background) {
    // Pixels multiplies width and height as ints without a check, so the size has to be tested
    // first.
    if (!Pixels::IsValidSize(width, height))
        throw std::length_error("a canvas cannot have this size");
    m_dc = std::make_unique<DeviceContextObject>(Pixels(width, height, PlainColor(background)));
}

// Defined here, where DeviceContextObject is a complete type and can be destroyed.
Canvas::~Canvas() = default;

COLORREF Canvas::Pixel(int x, int y) const {
    return m_dc->Surface.Contains(x, y) ? m_dc->Surface.At(x, y) : CLR_INVALID;
}

const std::vector<DrawnText>& Canvas::Texts() const {
    return m_dc->Texts;
}

bool Canvas::Save(const WCHAR* path) const {
    return ReplaceFile(HostPath(path), EncodeBmp(m_dc->Surface));
}

}  // namespace host
