/// Drawing. A device context is a buffer of pixels that the host makes (see host::Canvas), and
/// whatever falls outside it is clipped. A call with a null device context, or with an object that
/// is not alive, does nothing and answers 0.
#pragma once

#include <vornplatform/geometry.h>

using HDC = struct DeviceContextObject*;
using HGDIOBJ = void*;
using HBRUSH = struct BrushHandle*;
using HPEN = struct PenHandle*;
using HFONT = struct FontHandle*;

constexpr BYTE GetRValue(COLORREF color) {
    return static_cast<BYTE>(color);
}
constexpr BYTE GetGValue(COLORREF color) {
    return static_cast<BYTE>(color >> 8);
}
constexpr BYTE GetBValue(COLORREF color) {
    return static_cast<BYTE>(color >> 16);
}

// Drawing objects.

inline constexpr int PS_SOLID = 0;
inline constexpr int LF_FACESIZE = 32;
inline constexpr LONG FW_NORMAL = 400;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr UINT SPI_GETICONTITLELOGFONT = 31;

struct LOGFONTW {
    LONG lfHeight;  ///< Negative for the height of a character, positive for that of its cell.
    LONG lfWidth;
    LONG lfEscapement;
    LONG lfOrientation;
    LONG lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    WCHAR lfFaceName[LF_FACESIZE];
};

/// Knows SPI_GETICONTITLELOGFONT only.
VORNPLATFORM_API BOOL SystemParametersInfoW(UINT action, UINT size, void* value, UINT flags);

VORNPLATFORM_API HBRUSH CreateSolidBrush(COLORREF color);
/// Pens are solid and one pixel wide; any other is refused.
VORNPLATFORM_API HPEN CreatePen(int style, int width, COLORREF color);
VORNPLATFORM_API HFONT CreateFontIndirectW(const LOGFONTW* description);

/// Selects a brush, a pen or a font, and answers the one that it replaces.
VORNPLATFORM_API HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
/// Fails while the object is selected into a device context.
VORNPLATFORM_API BOOL DeleteObject(HGDIOBJ object);

// Fills and lines.

inline constexpr DWORD GRADIENT_FILL_RECT_V = 1;

using COLOR16 = WORD;

struct TRIVERTEX {
    LONG x;
    LONG y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};

/// Indexes of two vertices.
struct GRADIENT_RECT {
    DWORD UpperLeft;
    DWORD LowerRight;
};

VORNPLATFORM_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
VORNPLATFORM_API int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);

VORNPLATFORM_API BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
/// Leaves out the end point.
VORNPLATFORM_API BOOL LineTo(HDC dc, int x, int y);

/// Knows GRADIENT_FILL_RECT_V only. The first row has the upper vertex's colour; the lower vertex's
/// would be that of the row below the last.
VORNPLATFORM_API BOOL GradientFill(HDC dc, TRIVERTEX* vertices, DWORD vertexCount, void* mesh,
                                   DWORD meshCount, DWORD mode);

// Text.

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

inline constexpr UINT DT_CENTER = 0x01;
inline constexpr UINT DT_VCENTER = 0x04;
inline constexpr UINT DT_SINGLELINE = 0x20;

/// Both answer the previous value; SetTextColor answers CLR_INVALID for a null device context.
VORNPLATFORM_API int SetBkMode(HDC dc, int mode);
VORNPLATFORM_API COLORREF SetTextColor(HDC dc, COLORREF color);

/// Changes no pixel, since there is no font engine: the call is recorded for host::Canvas::Texts.
/// A length of -1 takes the text up to its terminator. Answers the height of the font.
VORNPLATFORM_API int DrawTextW(HDC dc, const WCHAR* text, int length, RECT* rect, UINT flags);
