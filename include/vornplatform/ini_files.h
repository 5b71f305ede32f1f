/// INI files.
///
/// Sections and keys ignore case, and the first of two equal ones counts. Blanks round names and
/// values go, as does one pair of matching quotes round a value. A line that starts with ';' is a
/// comment. A file is UTF-16LE or UTF-8 by its byte-order mark, else in the system's ANSI code
/// page. Every call sees the file as it is on disk at that moment, and may come from any thread.
#pragma once

#include <vornplatform/types.h>

/// Copies the value, or the default when there is none, cut to `capacity` - 1 characters.
/// Answers the characters copied.
VORNPLATFORM_API DWORD GetPrivateProfileStringW(const WCHAR* section, const WCHAR* key,
                                                const WCHAR* defaultText, WCHAR* buffer,
                                                DWORD capacity, const WCHAR* path);

/// The value's sign and leading digits, wrapped at 32 bits.
VORNPLATFORM_API UINT GetPrivateProfileIntW(const WCHAR* section, const WCHAR* key,
                                            int defaultValue, const WCHAR* path);

/// Sets the key, or deletes it when the value is null. Keeps the encoding and every other line.
/// Creates a missing file, but not a missing folder. Answers 0, and leaves the file as it was, when
/// a name or the value holds a line end or when the file cannot be read or written.
VORNPLATFORM_API BOOL WritePrivateProfileStringW(const WCHAR* section, const WCHAR* key,
                                                 const WCHAR* value, const WCHAR* path);
