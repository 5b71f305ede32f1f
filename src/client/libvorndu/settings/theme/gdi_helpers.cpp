#include "settings/theme/gdi_helpers.h"

#include <iterator>

namespace {

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color) {
    const auto channel = [](BYTE component) { return static_cast<COLOR16>(component << 8); };
    return {x, y, channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)),
            0};
}

}  // namespace

CRect ClientRectOf(const CWnd* window) {
    CRect rect;
    if (window != nullptr)
        GetClientRect(window->m_hWnd, &rect);
    return rect;
}

void GDIFillRect(HDC dc, const RECT* rect, COLORREF color) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(color));
    FillRect(dc, rect, brush.get());
}

void GDIFillWnd(HDC dc, CWnd* window, COLORREF color) {
    const CRect rect = ClientRectOf(window);
    GDIFillRect(dc, &rect, color);
}

void GDIFrameWnd(CWnd* window, HDC dc, COLORREF color) {
    const CRect rect = ClientRectOf(window);
    const GdiObject<HBRUSH> brush(CreateSolidBrush(color));
    FrameRect(dc, &rect, brush.get());
}

void GDIDrawLine(HDC dc, const POINT* from, const POINT* to, COLORREF color) {
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, color));
    const CSelectedObject selected(dc, pen.get());
    MoveToEx(dc, from->x, from->y, nullptr);
    LineTo(dc, to->x, to->y);
}

void GDIGradientFill(HDC dc, const RECT* rect, COLORREF top, COLORREF bottom) {
    if (dc == nullptr || IsRectEmpty(rect))
        return;
    TRIVERTEX vertices[] = {Vertex(rect->left, rect->top, top),
                            Vertex(rect->right, rect->bottom, bottom)};
    GRADIENT_RECT corners{0, 1};
    GradientFill(dc, vertices, std::size(vertices), &corners, 1, GRADIENT_FILL_RECT_V);
}
