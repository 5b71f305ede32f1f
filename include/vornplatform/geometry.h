/// Points and rectangles, in pixels.
#pragma once

#include <vornplatform/types.h>

struct POINT {
    LONG x;
    LONG y;
};

/// The right and the bottom edge lie outside.
struct RECT {
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};

inline BOOL IsRectEmpty(const RECT* rect) {
    return rect == nullptr || rect->right <= rect->left || rect->bottom <= rect->top;
}

class CRect : public RECT {
public:
    constexpr CRect() : CRect(0, 0, 0, 0) {}
    constexpr CRect(const RECT& rect) : CRect(rect.left, rect.top, rect.right, rect.bottom) {}
    constexpr CRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
};
