/*
 * Makes bitmaps from files or from memory, and cuts them into image lists. LoadImageW and
 * CreateBitmap store a Pixels in the object table and return its handle, which ImageList_AddMasked
 * looks up again. The images are copies, so the bitmap may be deleted afterwards. CImageList
 * creates and deletes the list, while the ImageList functions work on its bare handle and take
 * null as a list without images or as a failure.
 */
#include <algorithm>

#include <vornplatform/host.h>

#include "win32/gdi/bmp_file.h"
#include "win32/gdi/objects.h"
#include "win32/host_files.h"

using namespace vornplatform;

/// What an HIMAGELIST points at.
struct ImageListObject {
    // Every image in the list has this width and height, because CutImage makes them all to this
    // size.
    int Width;
    int Height;
    std::vector<Pixels> Images;
};

namespace {

/// Stands in an image for a pixel that is masked out. No colour has this value.
constexpr COLORREF kMasked = CLR_INVALID;

// A null list is refused too, since its count is 0.
bool HasImage(HIMAGELIST list, int index) {
    return index >= 0 && index < ImageList_GetImageCount(list);
}

/// Rows that the bitmap lacks are masked out.
Pixels CutImage(const ImageListObject& list, const Pixels& bitmap, int left, COLORREF mask) {
    Pixels image(list.Width, list.Height, kMasked);
    for (int y = 0; y < std::min(list.Height, bitmap.Height()); ++y) {
        // Columns are not checked against the bitmap, unlike rows, so the caller must pass a left
        // edge with a full image width to its right.
        for (int x = 0; x < list.Width; ++x) {
            const COLORREF color = bitmap.At(left + x, y);
            // The two match only if both have a clear top byte, which is why the caller passes the
            // mask through PlainColor.
            image.At(x, y) = color == mask ? kMasked : color;
        }
    }
    return image;
}

}  // namespace

HANDLE LoadImageW(HMODULE /*module*/, const WCHAR* path, UINT type, int width, int height,
                  UINT flags) {
    if (type != IMAGE_BITMAP || (flags & LR_LOADFROMFILE) == 0 || width != 0 || height != 0)
        return nullptr;
    const auto file = ReadWholeFile(host::HostPath(path));
    // A file that cannot be read and one that cannot be decoded both end as null.
    auto pixels = file ? DecodeBmp(file->Bytes) : std::nullopt;
    return pixels ? AddObject(std::move(*pixels)) : nullptr;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || bitsPerPixel != 32 || !Pixels::IsValidSize(width, height))
        return nullptr;

    Pixels pixels(width, height, 0);
    // Without bits the picture stays black. Rows come top first and need no padding at 32 bits;
    // with a width of 4, index 6 is the pixel at x = 2, y = 1.
    for (int index = 0; bits != nullptr && index < width * height; ++index) {
        pixels.At(index % width, index / width) =
            ColorOfBytes(static_cast<const char*>(bits) + index * sizeof(DWORD));
    }
    return static_cast<HBITMAP>(AddObject(std::move(pixels)));
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask) {
    const auto source = FindObjectOfKind<Pixels>(bitmap);
    if (list == nullptr || source == nullptr || source->Width() < list->Width)
        return -1;

    const int first = ImageList_GetImageCount(list);
    // Columns left over at the right are dropped: a bitmap 40 wide gives a list of width 16 two
    // images, at 0 and 16, and its last 8 columns are ignored.
    for (int left = 0; left + list->Width <= source->Width(); left += list->Width)
        list->Images.push_back(CutImage(*list, *source, left, PlainColor(mask)));
    return first;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    return list != nullptr ? static_cast<int>(list->Images.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height) {
    if (list == nullptr || width == nullptr || height == nullptr)
        return FALSE;
    *width = list->Width;
    *height = list->Height;
    return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
    if (!HasImage(list, index))
        return FALSE;
    // Later images move down by one, so indices to them that a caller has kept no longer fit.
    list->Images.erase(list->Images.begin() + index);
    return TRUE;
}

CImageList::~CImageList() {
    delete m_hImageList;
}

BOOL CImageList::Create(int width, int height, UINT /*flags*/, int /*initialRoom*/,
                        int /*growBy*/) {
    // A second call is refused, as it would otherwise lose the list that the destructor has to
    // delete.
    if (m_hImageList != nullptr || !Pixels::IsValidSize(width, height))
        return FALSE;
    m_hImageList = new ImageListObject{width, height, {}};
    return TRUE;
}

std::optional<COLORREF> host::ImagePixel(const CImageList& list, int index, int x, int y) {
    if (!HasImage(list.m_hImageList, index))
        return std::nullopt;
    const Pixels& image = list.m_hImageList->Images[index];
    // A point outside the image and a masked pixel give the same empty result as a missing image.
    if (!image.Contains(x, y) || image.At(x, y) == kMasked)
        return std::nullopt;
    return image.At(x, y);
}
