/// Conversions between wide text and 8-bit text.
///
/// Two ANSI code pages are in play. Text is read in the calling thread's, and the functions named
/// ...ToAnsi write the system's.
#pragma once

#include <string>
#include <string_view>

#include "foundation/wide_text.h"

/// These four convert a terminated text into a buffer. They answer the characters or bytes written,
/// the terminator included, or 0 when a pointer is null or the text does not fit.
int UTF8ToUnicode(const char* source, WCHAR* destination, int capacity);
int UnicodeToAnsi(const WCHAR* source, char* destination, int capacity);
int UnicodeToUTF8(const WCHAR* source, char* destination, int capacity);
/// Also answers 0 for a text of more than 2047 wide characters.
int UTF8ToAnsi(const char* source, char* destination, int capacity);

/// An 8-bit text, which needs no terminator, as wide text.
CString DecodeText(std::string_view text, UINT codePage);

/// The same from the calling thread's ANSI code page.
inline CString AnsiText(std::string_view text) {
    return DecodeText(text, CP_THREAD_ACP);
}

/// A wide text in the code page. `lossy`, when given, says whether a character had to become '?'.
std::string EncodeText(WideView text, UINT codePage, bool* lossy = nullptr);
