/*
 * Composes small BMP files whose headers mostly agree with their pixels, damages some of them and
 * has the library add them to an image list. The count of drawing objects must afterwards be what
 * it was at the start, whether or not the file could be loaded.
 */
#include "fuzz/engine.h"
#include "fuzz/files/scenes.h"

namespace fuzz {
namespace {

constexpr int kDepths[] = {1, 4, 8, 24, 32, 16};

/// A sound BMP file, but that each number in its headers may be any other.
std::string AnyBmp(Input& in) {
    constexpr int kHeadersSize = 54;
    constexpr int kInfoSize = 40;
    constexpr int kBitFields = 3;
    const int width = 1 + in.Below(40);
    const int height = 1 + in.Below(20);
    const int depth = in.OneOf(kDepths);
    const bool hasMasks = depth == 32 && in.OneIn(2);
    // The masks are three little-endian words, 0x00FF0000, 0x0000FF00 and 0x000000FF; the explicit
    // length keeps their zeros. Up to 8 bits, a palette has four bytes for each color: 4 << 4 is
    // 64 bytes for 16 colors.
    const std::string table = hasMasks ? std::string("\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12)
                                       : in.Block(depth <= 8 ? 4 << depth : 0);
    const int pixelsOffset = kHeadersSize + static_cast<int>(table.size());
    // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
    const int pixelsSize = (width * depth + 31) / 32 * 4 * height;

    std::string file = "BM";
    // Thirteen fields of four bytes after "BM" make the 54 bytes of kHeadersSize. A negative
    // height means that the top row comes first, and 1 | depth << 16 packs the 16-bit plane count
    // and depth into one field.
    for (int field : {pixelsOffset + pixelsSize, 0, pixelsOffset, kInfoSize, width,
                      in.OneIn(2) ? -height : height, 1 | depth << 16, hasMasks ? kBitFields : 0,
                      pixelsSize, 0, 0, 0, 0}) {
        if (in.OneIn(16))
            field = in.Number();
        file.append(reinterpret_cast<const char*>(&field), sizeof field);
    }
    return file + table + in.Block(pixelsSize);
}

}  // namespace

void UseBmpFiles(Input& in) {
    constexpr int kImagesInList = 145;
    const int objectsBefore = host::DrawingObjectCount();
    CString path = _T("C:\\Client\\Theme\\Common\\group.bmp");
    WriteDamaged(in, path, AnyBmp(in));

    CImageList list;
    const int width = 1 + in.Below(20);
    list.Create(width, 1 + in.Below(20), ILC_COLOR24 | ILC_MASK, 0, 1);
    if (in.OneIn(250)) {
        COMMONDEVIMG_InitDevStateImgList(list);
        Require(list.GetImageCount() == kImagesInList, "each file gives exactly one image");
    }
    COMMONDEVIMG_AddBmp(path, in.Number(), list);
    Require(host::DrawingObjectCount() == objectsBefore, "no bitmap is left behind");
}

}  // namespace fuzz
