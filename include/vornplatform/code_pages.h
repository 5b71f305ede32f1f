/// Conversions between UTF-16 and 8-bit text.
///
/// The environment variable VORNDU_ACP names the system's ANSI code page (936, 1252, ...); unset,
/// it is UTF-8. Bytes that do not decode become U+FFFD, characters that do not encode become '?'.
#pragma once

#include <vornplatform/types.h>

inline constexpr UINT CP_ACP = 0;         ///< The system's ANSI code page.
inline constexpr UINT CP_THREAD_ACP = 3;  ///< The calling thread's; the system's unless it has one.
inline constexpr UINT CP_UTF8 = 65001;

/// A source length of -1 converts up to and including the terminator. Answers the characters
/// written, the characters needed when the capacity is 0, and 0 when they do not fit.
VORNPLATFORM_API int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source,
                                         int sourceLength, WCHAR* destination, int capacity);

/// The reverse of MultiByteToWideChar. `defaultChar` is not read; `usedDefaultChar`, when given,
/// says whether a character did not encode.
VORNPLATFORM_API int WideCharToMultiByte(UINT codePage, DWORD flags, const WCHAR* source,
                                         int sourceLength, char* destination, int capacity,
                                         const char* defaultChar, BOOL* usedDefaultChar);
