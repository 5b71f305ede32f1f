/// The settings, by the ids of IniKey. Any thread may read and write them.
///
/// A plain key is read from its file once, and answered from memory afterwards. While its file is
/// there but cannot be read (no file descriptors left, a failing disk), a key answers what it held
/// before, its default or an update, and is read again by the next call; no save writes its default
/// over the file's. An indexed key has a value for each index, and is read from its file every
/// time. An id that is not a key, and every id before COMMONINI_Initialize, reads as 0 or empty and
/// cannot be written. A null text is an empty one.
#pragma once

#include <vorndu/api.h>
#include <vorndu/ini_keys.h>

/// Follows COMMONCONFIG_Initialize. Forgets every value in memory, makes the download and capture
/// folders (replacing a setting that names one which cannot be made), and rebuilds the shielded
/// privileges.
VORNDU_API void COMMONINI_Initialize();

/// The leading number of an integer key's text, or its default when that is out of range.
/// A text key answers 0.
VORNDU_API int COMMONINI_ReadIniInt(int id);

/// The text of any plain key. At most 259 characters come from the file; 2599 for the lists of ids.
VORNDU_API CString COMMONINI_ReadIniStr(int id);

/// Writes a plain key to its file, and answers 1. Writing the key's default number (0 for most text
/// keys) removes the key from the file. After a failure the answer is 0 and the old value holds.
VORNDU_API int COMMONINI_WriteIniInt(int id, int value);
VORNDU_API int COMMONINI_WriteIniStr(int id, const WCHAR* text);

/// The same for an indexed key, which an empty text removes. For a plain key the index is ignored.
VORNDU_API CString COMMONINI_ReadIniStrEx(int id, int index);
VORNDU_API int COMMONINI_WriteIniStrEx(int id, int index, const WCHAR* text);

/// Changes a plain key in memory only, and answers 1; 0 for a path. When the key has not been read
/// yet, its first read still prefers what the file holds.
VORNDU_API int COMMONINI_UpdateIniInt(int id, int value);
VORNDU_API int COMMONINI_UpdateIniStr(int id, const WCHAR* text);

/// Stores the plain keys that were read from a file, written or updated since COMMONINI_Initialize:
/// each in its own file when `path` is null, else all in that one. A key at its default number is
/// removed instead. Failures are not reported.
VORNDU_API void COMMONINI_SaveINIToFile(const WCHAR* path);
