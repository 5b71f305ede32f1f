/// The system's INI functions, in terms of CString and int.
#pragma once

#include <algorithm>
#include <optional>

#include "foundation/folders.h"
#include "foundation/wide_text.h"

/// The usual limit of a read, the terminator included: it gives at most 258 characters.
inline constexpr int kIniTextLimit = MAX_PATH - 1;

/// A key's text, or the default when the file lacks the key, cut to `limit` - 1 characters.
inline CString ReadProfileText(const WCHAR* section, const WCHAR* key, const WCHAR* defaultText,
                               const WCHAR* file, int limit = kIniTextLimit) {
    CString buffer;
    const DWORD length =
        GetPrivateProfileStringW(section, key, defaultText, buffer.GetBuffer(limit), limit, file);
    // A copy, so that a text which is kept does not hold on to the whole buffer.
    return {buffer.GetString(), static_cast<int>(length)};
}

/// Whether the profile read since the last error was cleared found its file there but could not
/// read it, as against finding the key or missing the file or the key.
inline bool ProfileReadFailed() {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS && !IsMissingFileError(error);
}

/// The same, but nothing when the file is there and could not be read: its default says nothing of
/// what the file holds, so a caller that keeps the text must not keep that.
inline std::optional<CString> ReadStoredProfileText(const WCHAR* section, const WCHAR* key,
                                                    const WCHAR* defaultText, const WCHAR* file,
                                                    int limit = kIniTextLimit) {
    SetLastError(ERROR_SUCCESS);
    CString text = ReadProfileText(section, key, defaultText, file, limit);
    if (ProfileReadFailed())
        return std::nullopt;
    return text;
}

inline int ReadProfileInt(const WCHAR* section, const WCHAR* key, int defaultValue,
                          const WCHAR* file) {
    return static_cast<int>(GetPrivateProfileIntW(section, key, defaultValue, file));
}

/// How many numbered entries the file lists, held to more than any installation has. A damaged
/// count must not have a loop fill the memory.
inline int ReadProfileCount(const WCHAR* section, const WCHAR* key, int defaultValue,
                            const WCHAR* file) {
    constexpr int kMostEntries = 256;
    return std::min(ReadProfileInt(section, key, defaultValue, file), kMostEntries);
}

inline BOOL WriteProfileInt(const WCHAR* section, const WCHAR* key, int value, const WCHAR* file) {
    return WritePrivateProfileStringW(section, key, Formatted(_T("%d"), value), file);
}
