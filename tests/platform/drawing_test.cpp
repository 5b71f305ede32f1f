/*
 * Draws on a small canvas and loads bitmap files, then compares the pixels with pictures written
 * as rows of letters. The drawing tests share a white canvas of 5 by 4 pixels and its device
 * context. The bitmap tests build files byte by byte, write them to one path and read them back
 * through an image list, so that loading, cutting and masking are checked together.
 */
#include <climits>

#include "support/test.h"

namespace {

using namespace std::string_literals;
using Picture = std::vector<std::string>;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(200, 1, 2);
constexpr COLORREF kBlue = RGB(3, 4, 200);
constexpr WCHAR kFile[] = _T("C:\\picture.bmp");

// A space stands for no colour, as where an image is masked out, and '#' for a colour without a
// letter of its own, such as black or a step of a gradient.
char Letter(std::optional<COLORREF> color) {
    return !color ? ' ' : color == kWhite ? '.' : color == kRed ? 'r' : color == kBlue ? 'b' : '#';
}

template <class PixelAt>
Picture PictureOf(int width, int height, PixelAt pixelAt) {
    Picture rows(height);
    for (int index = 0; index < width * height; ++index)
        rows[index / width] += Letter(pixelAt(index % width, index / width));
    return rows;
}

class Drawing : public testing::Test {
protected:
    Picture Drawn() const {
        return PictureOf(5, 4, [this](int x, int y) { return m_canvas.Pixel(x, y); });
    }

    void Line(POINT from, POINT to) const {
        MoveToEx(m_dc, from.x, from.y, nullptr);
        LineTo(m_dc, to.x, to.y);
    }

    host::Canvas m_canvas{5, 4, kWhite};
    HDC m_dc = m_canvas.Dc();
};

TEST_F(Drawing, FillsAndFramesAreClipped) {
    // The width and height of this rectangle overflow an int, so clipping has to come before any
    // subtraction. The right edge is exclusive: columns 0 and 1 turn red.
    const RECT huge{INT_MIN, INT_MIN, 2, INT_MAX};
    // The frame's top edge lies in row -1, off the canvas, so that only its sides and its bottom,
    // in row 2, show.
    const RECT frame{1, -1, 4, 3};
    FillRect(m_dc, &huge, CreateSolidBrush(kRed));
    FrameRect(m_dc, &frame, CreateSolidBrush(kBlue));
    EXPECT_EQ(Drawn(), (Picture{"rb.b.", "rb.b.", "rbbb.", "rr..."}));
}

TEST_F(Drawing, LinesLeaveOutTheirEndPoint) {
    // Covers (0,0), (1,1) and (2,2), but not (3,3). The line from a point to itself further down
    // therefore draws nothing.
    Line({0, 0}, {3, 3});
    Line({4, 3}, {4, 1});
    Line({0, 2}, {0, 2});
    SelectObject(m_dc, CreatePen(PS_SOLID, 1, kRed));
    // Ends far outside the canvas: of this line columns 2 to 4 remain, and column 1 is left out as
    // its end.
    Line({INT_MAX, 0}, {1, 0});
    Line({INT_MIN, 3}, {2, 3});
    Line({-1, INT_MIN}, {-1, INT_MAX});
    EXPECT_EQ(Drawn(), (Picture{"#.rrr", ".#...", "..#.#", "rr..#"}));
}

TEST_F(Drawing, AGradientKeepsItsSlopeWhenClipped) {
    // Channels have 16 bits with the colour in the upper 8. The gradient spans rows -1 to 3, so
    // row 0 is a quarter of the way, with red 25 and green 150, although it is the first row
    // drawn.
    TRIVERTEX vertices[] = {{1, -1, 0, 200 << 8, 7 << 8, 0}, {9, 3, 100 << 8, 0, 7 << 8, 0}};
    GRADIENT_RECT corners{0, 1};
    EXPECT_TRUE(GradientFill(m_dc, vertices, 2, &corners, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(Drawn(), (Picture{".####", ".####", ".####", "....."}));
    EXPECT_EQ(m_canvas.Pixel(1, 0), RGB(25, 150, 7));
    EXPECT_EQ(m_canvas.Pixel(4, 2), RGB(75, 50, 7));

    // With a count of 1, the rectangle's second corner refers to a vertex beyond the array.
    EXPECT_FALSE(GradientFill(m_dc, vertices, 1, &corners, 1, GRADIENT_FILL_RECT_V));
}

TEST_F(Drawing, AnObjectLivesWhileItIsSelectedAndIsRefusedOnceDeleted) {
    const HBRUSH brush = CreateSolidBrush(kRed);
    const HGDIOBJ stock = SelectObject(m_dc, brush);
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_EQ(host::DrawingObjectCount(), 1);

    EXPECT_EQ(SelectObject(m_dc, stock), brush);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_EQ(host::DrawingObjectCount(), 0);

    const RECT rect{0, 0, 1, 1};
    EXPECT_FALSE(FillRect(m_dc, &rect, brush));
    EXPECT_FALSE(DeleteObject(brush));
}

// Takes the low four bytes of each number, in the little-endian order of BMP files. The wide type
// lets callers pass values such as 0xFFFFFFFC without narrowing.
std::string Words(std::initializer_list<std::int64_t> words) {
    std::string bytes;
    for (const std::int64_t word : words)
        bytes.append(reinterpret_cast<const char*>(&word), 4);
    return bytes;
}

/// A file of 3 by 2 pixels. `table` is its palette or its masks.
std::string BmpFile(int bits, int height, const std::string& table, const std::string& rows) {
    // The pixels follow a file header of 14 bytes, an info header of 40 and the table. Three masks
    // make the compression 3 and are not counted as palette entries.
    const auto offset = 54 + std::ssize(table);
    const bool hasMasks = bits == 32 && !table.empty();
    return "BM" + Words({offset + std::ssize(rows), 0, offset, 40, 3, height, 1 | bits << 16}) +
           Words({hasMasks ? 3 : 0, 0, 0, 0, hasMasks ? 0 : std::ssize(table) / 4, 0}) + table +
           rows;
}

std::string Patched(std::string file, int offset, std::int64_t word) {
    return file.replace(offset, 4, Words({word}));
}

/// The images of 3 by 2 pixels that kFile gives.
std::vector<Picture> LoadedImages(COLORREF mask = kBlack) {
    // The list cuts a wider bitmap into images of 3 by 2, and pixels of the mask's colour come
    // back as spaces. The bitmap can be deleted before the pixels are read, because the list has
    // its own copy.
    CImageList list;
    list.Create(3, 2, ILC_COLOR24 | ILC_MASK, 0, 0);
    const HANDLE bitmap = LoadImageW(nullptr, kFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    ImageList_AddMasked(list.m_hImageList, static_cast<HBITMAP>(bitmap), mask);
    DeleteObject(bitmap);

    std::vector<Picture> images(list.GetImageCount());
    for (int index = 0; index < list.GetImageCount(); ++index) {
        images[index] =
            PictureOf(3, 2, [&](int x, int y) { return host::ImagePixel(list, index, x, y); });
    }
    return images;
}

constexpr std::int64_t kRedWord = 0xC80102;
constexpr std::int64_t kBlueWord = 0x0304C8;
const std::string kPalette = Words({kRedWord, kBlueWord});
// Rows run from the bottom up and are padded to 4 bytes, here with '_'. The first is red, blue,
// blue, so it becomes the lower row "rbb".
const std::string kEightBitFile = BmpFile(8, 2, kPalette, "\0\1\1_\1\0\0_"s);

TEST(Bitmaps, LoadAtEveryDepthAndEitherWayUp) {
    const std::string r = "\2\1\xC8";
    const std::string b = "\xC8\4\3";
    // The last pixel's fourth byte is 'A' instead of 0, which must not change its colour.
    const std::string rows32 =
        Words({kRedWord, kBlueWord, kBlueWord, kBlueWord, kRedWord}) + r + "A";
    const std::string files[] = {
        BmpFile(1, 2, kPalette, "\x60___\x80___"),
        BmpFile(4, 2, kPalette, "\x01\x10__\x10\0__"s),
        kEightBitFile,
        BmpFile(24, 2, "", r + b + b + "___" + b + r + r + "___"),
        BmpFile(24, -2, "", b + r + r + "___" + r + b + b + "___"),
        BmpFile(32, 2, "", rows32),
        BmpFile(32, 2, Words({0xFF0000, 0xFF00, 0xFF}), rows32),
    };
    for (const std::string& file : files) {
        test::WriteFile(kFile, file);
        EXPECT_EQ(LoadedImages(), (std::vector<Picture>{{"brr", "rbb"}}))
            << "file " << &file - files;
    }
}

TEST(Bitmaps, DoNotLoadWhenDamaged) {
    // The whole file has 70 bytes, 8 of them pixels, so sizes of 71 and 9 are each one too many.
    // Four times 0x40000000 wraps to 0 in 32 bits.
    const std::pair<int, std::int64_t> patches[] = {
        {0, 0},            // The signature.
        {2, 71},           // The file's size.
        {10, 0xFFFFFFFC},  // Where the pixels start.
        {14, 0xFFFFFFFF},  // The header's size.
        {18, 5},           // A width that needs longer rows,
        {18, INT_MAX},     // a huge one,
        {18, -3},          // and a negative one.
        {22, 3},           // A height that needs another row,
        {22, INT_MIN},     // one that cannot be negated,
        {22, 0},           // and none.
        {28, 0},           // The depth.
        {30, 1},           // The compression.
        {34, 9},           // The pixels' size.
        {46, 0x40000000},  // The palette's size.
    };
    std::vector<std::string> files;
    for (const auto& [offset, word] : patches)
        files.push_back(Patched(kEightBitFile, offset, word));
    // With 0 in the size field, a shortened file does not fail merely for claiming more bytes than
    // it has.
    for (std::size_t size = 0; size < kEightBitFile.size(); ++size)
        files.push_back(Patched(kEightBitFile, 2, 0).substr(0, size));

    for (const std::string& file : files) {
        test::WriteFile(kFile, file);
        EXPECT_EQ(LoadImageW(nullptr, kFile, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr)
            << "file " << &file - files.data();
    }
}

TEST(Bitmaps, ASavedCanvasIsCutIntoMaskedImages) {
    // Columns 0 to 2 and 3 to 5 make two images; column 6 and row 2 are left over and dropped.
    const host::Canvas canvas(7, 3, kWhite);
    const RECT rect{2, 0, 5, 1};
    FillRect(canvas.Dc(), &rect, CreateSolidBrush(kRed));
    ASSERT_TRUE(canvas.Save(kFile));
    EXPECT_EQ(LoadedImages(kWhite), (std::vector<Picture>{{"  r", "   "}, {"rr ", "   "}}));

    // A bitmap that is too low still gives an image, with its missing row blank, but one narrower
    // than an image gives none.
    ASSERT_TRUE(host::Canvas(3, 1, kBlue).Save(kFile));
    EXPECT_EQ(LoadedImages(), (std::vector<Picture>{{"bbb", "   "}}));
    ASSERT_TRUE(host::Canvas(2, 2, kBlue).Save(kFile));
    EXPECT_THAT(LoadedImages(), testing::IsEmpty());
}

}  // namespace
