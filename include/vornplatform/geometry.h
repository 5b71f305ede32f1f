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
    constexpr CRect() : RECT{} {}
    constexpr CRect(const RECT& rect) : RECT(rect) {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
};
