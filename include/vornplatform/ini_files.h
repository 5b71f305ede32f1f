/// INI files.
///
/// Sections and keys ignore case, and the first of two equal ones counts. Blanks round names and
/// values go, as does one pair of matching quotes round a value. A line that starts with ';' is a
/// comment. A file is UTF-16LE or UTF-8 by its byte-order mark, else in the system's ANSI code
/// page. Every call sees the file as it is on disk at that moment, and may come from any thread.
#pragma once

#include <vornplatform/types.h>

/// Copies the value, or the default when there is none, cut to `capacity` - 1 characters, and
/// answers the characters copied. A missing file, section or key sets the last error to
/// ERROR_FILE_NOT_FOUND or ERROR_PATH_NOT_FOUND, and a name too long to be given to
/// ERROR_FILENAME_EXCED_RANGE; a file that is there but cannot be read (no file
/// descriptors left, a failing disk, a pipe) sets another one. A value that is found leaves the
/// last error alone.
///
/// With a null section it lists the names of the sections, and with a null key those of the keys
/// of the section: each name followed by a terminator, and the list by one more. The answer counts
/// the characters before that last terminator. A list that does not fit is cut, and ends with two
/// terminators at the end of the buffer; the answer is then `capacity` - 2. A section without keys
/// gives the default, as a missing key does.
VORNPLATFORM_API DWORD GetPrivateProfileStringW(const WCHAR* section, const WCHAR* key,
                                                const WCHAR* defaultText, WCHAR* buffer,
                                                DWORD capacity, const WCHAR* path);

/// The value's sign and leading digits, wrapped at 32 bits. Sets the last error as
/// GetPrivateProfileStringW does; a null section or key gives the default.
VORNPLATFORM_API UINT GetPrivateProfileIntW(const WCHAR* section, const WCHAR* key,
                                            int defaultValue, const WCHAR* path);

/// Sets the key; deletes it when the value is null, and the whole section, every line under its
/// heading included, when the key is null. Null section, key and value together do nothing, since
/// every write is on disk when it returns. Keeps the encoding and every other line. Creates a
/// missing file, but not a missing folder; a deletion creates nothing, and succeeds when there was
/// nothing to delete. Answers 0, and leaves the file as it was, when a name or the value holds a
/// line end or when the file cannot be read or written.
VORNPLATFORM_API BOOL WritePrivateProfileStringW(const WCHAR* section, const WCHAR* key,
                                                 const WCHAR* value, const WCHAR* path);
