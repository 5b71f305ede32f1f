/// The strokes that panes are painted with. They report no failure, a null window paints nothing,
/// and each deletes the brush or pen that it makes.
#pragma once

#include <memory>
#include <type_traits>

#include <vornplatform/vornplatform.h>

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

/// Owns an HBRUSH, an HPEN, an HFONT or an HBITMAP.
template <class Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

/// Keeps an object selected into a device context until the end of the scope.
class CSelectedObject {
public:
    [[nodiscard]] CSelectedObject(HDC dc, HGDIOBJ object)
        : m_dc(dc), m_previous(SelectObject(dc, object)) {}
    ~CSelectedObject() {
        if (m_previous != nullptr)
            SelectObject(m_dc, m_previous);
    }
    CSelectedObject(const CSelectedObject&) = delete;
    CSelectedObject& operator=(const CSelectedObject&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

/// Empty for a null window.
CRect ClientRectOf(const CWnd* window);

void GDIFillRect(HDC dc, const RECT* rect, COLORREF color);
void GDIFillWnd(HDC dc, CWnd* window, COLORREF color);
void GDIFrameWnd(CWnd* window, HDC dc, COLORREF color);

/// Leaves out the end point.
void GDIDrawLine(HDC dc, const POINT* from, const POINT* to, COLORREF color);

void GDIGradientFill(HDC dc, const RECT* rect, COLORREF top, COLORREF bottom);
