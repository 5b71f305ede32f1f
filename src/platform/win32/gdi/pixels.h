#pragma once

#include <vector>

#include <vornplatform/geometry.h>

namespace vornplatform {

/// A rectangle of colours, with its origin at the top left.
class Pixels {
public:
    /// Whether a picture of this size may be made. The limit holds its memory to 64 MB.
    static bool IsValidSize(std::int64_t width, std::int64_t height) {
        constexpr std::int64_t kMostPixels = 1 << 24;
        return width > 0 && height > 0 && width <= kMostPixels / height;
    }

    Pixels(int width, int height, COLORREF color)
        : m_width(width), m_height(height), m_colors(width * height, color) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && x < m_width && y >= 0 && y < m_height;
    }

    /// The point must lie inside.
    COLORREF At(int x, int y) const { return m_colors[y * m_width + x]; }
    COLORREF& At(int x, int y) { return m_colors[y * m_width + x]; }

private:
    int m_width;
    int m_height;
    std::vector<COLORREF> m_colors;
};

/// The colour alone: the top byte of a COLORREF only says how to look it up in a palette.
constexpr COLORREF PlainColor(COLORREF color) {
    return color & RGB(255, 255, 255);
}

/// The colour of three bytes in the order that bitmaps have them in: blue, green, red.
constexpr COLORREF ColorOfBytes(const char* bytes) {
    return RGB(bytes[2], bytes[1], bytes[0]);
}

}  // namespace vornplatform
