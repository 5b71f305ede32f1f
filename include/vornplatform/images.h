/// Bitmaps and image lists.
#pragma once

#include <vornplatform/object.h>

/// A drawing object, to be given to DeleteObject.
using HBITMAP = struct BitmapHandle*;
using HIMAGELIST = struct ImageListObject*;

inline constexpr UINT IMAGE_BITMAP = 0;
inline constexpr UINT LR_LOADFROMFILE = 0x10;

/// Loads a BMP file at its natural size, and nothing else. The file is uncompressed, with 1, 4, 8,
/// 24 or 32 bits to a pixel and at most 16 million pixels. Null for any other, and for one whose
/// headers claim more than it holds.
VORNPLATFORM_API HANDLE LoadImageW(HMODULE module, const WCHAR* path, UINT type, int width,
                                   int height, UINT flags);

/// Knows one plane of 32 bits to a pixel (0x00RRGGBB, the top row first). Null bits are black.
VORNPLATFORM_API HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel,
                                      const void* bits);

/// Copies as many images as fit side by side into the bitmap, with the pixels of the mask colour
/// masked out. Answers the index of the first, or -1 when there is none.
VORNPLATFORM_API int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF mask);

VORNPLATFORM_API int ImageList_GetImageCount(HIMAGELIST list);
VORNPLATFORM_API BOOL ImageList_GetIconSize(HIMAGELIST list, int* width, int* height);
VORNPLATFORM_API BOOL ImageList_Remove(HIMAGELIST list, int index);

inline constexpr UINT ILC_MASK = 0x01;
inline constexpr UINT ILC_COLOR24 = 0x18;

/// Owns an image list.
class VORNPLATFORM_API CImageList : public CObject {
public:
    CImageList() = default;
    ~CImageList() override;

    /// Makes an empty list for images of this size. Every list has a mask and full colour, whatever
    /// the flags say. Fails when there is a list already.
    BOOL Create(int width, int height, UINT flags, int initialRoom, int growBy);

    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }

    HIMAGELIST m_hImageList = nullptr;
};
