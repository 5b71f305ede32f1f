/// Where the client runs and keeps its data, and the making of folders.
#pragma once

#include <vornplatform/vornplatform.h>

/// The folder of a module, or of the executable for a null one, with its trailing backslash.
/// `out` holds MAX_PATH characters, and is empty when the module's path cannot be had.
void GetModuleFolder(HMODULE module, WCHAR* out);

/// The run folder: that of the client's executable, with its trailing backslash. Looked up once.
const WCHAR* GetModuleDir();

/// The user's application-data folder, without a trailing backslash and without creating it.
/// `out` holds MAX_PATH characters. FALSE, with `out` empty, when the user has none that can be
/// found, as for a process without a home folder.
BOOL GetAppDataFolder(WCHAR* out);

/// `rest` appended to the folder as it is written ("\config.ini" to a folder without a trailing
/// backslash, "logo.png" to one with it), or an empty text when the folder is empty. An empty
/// folder is one that could not be found: it must lead neither to the root of the file system nor
/// to the current folder.
CString PathInFolder(const CString& folder, const WCHAR* rest);

/// Creates a folder and its missing parents; only backslashes separate the levels.
/// Answers whether the path existed before, so a caller who needs the folder tests it afterwards.
bool CreateMultiDir(const WCHAR* path);

/// Copies the file unless the target exists or is empty. A failure, such as a missing source, is
/// ignored.
void CopyFileIfMissing(const WCHAR* source, const WCHAR* target);

/// Whether a file or a folder has this path.
bool PathExists(const WCHAR* path);

/// Whether the error of a failed open or read says that the file is not there, as against there
/// and unreadable. A name too long to be given cannot be there either.
inline bool IsMissingFileError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_FILENAME_EXCED_RANGE;
}
