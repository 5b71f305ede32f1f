/// Files and folders, by their Windows paths.
///
/// Either slash separates names, and a name that is not found as written is looked for without
/// regard to case. The environment variable VORNDU_DRIVE_C names the host folder that is drive C:.
/// Host paths under it are reported as `C:\...`, all others without a drive (`\opt\client\`).
#pragma once

#include <vornplatform/types.h>

inline constexpr int CSIDL_APPDATA = 26;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

/// Whether a file or a folder has this path.
VORNPLATFORM_API BOOL PathFileExistsW(const WCHAR* path);

/// Makes one level. Folders under the application-data folder are for their owner only.
VORNPLATFORM_API BOOL CreateDirectoryW(const WCHAR* path, void* security);

/// After a crash or a full disk the target is the old file or the new one. A source that is no
/// regular file, such as a pipe or a device, fails at once with ERROR_ACCESS_DENIED.
VORNPLATFORM_API BOOL CopyFileW(const WCHAR* source, const WCHAR* target, BOOL failIfExists);

/// Renames in one step. With MOVEFILE_WRITE_THROUGH the new name is on disk when the call returns.
VORNPLATFORM_API BOOL MoveFileExW(const WCHAR* source, const WCHAR* target, DWORD flags);

VORNPLATFORM_API BOOL DeleteFileW(const WCHAR* path);

/// There are no short names here, so the path is copied as it is; the buffers may be one.
VORNPLATFORM_API DWORD GetLongPathNameW(const WCHAR* shortPath, WCHAR* longPath, DWORD capacity);

/// Knows CSIDL_APPDATA only: XDG_CONFIG_HOME, else ~/.config. The folder is made by the first write
/// beneath it. `path` holds MAX_PATH characters and gets no trailing backslash.
VORNPLATFORM_API BOOL SHGetSpecialFolderPathW(HWND owner, WCHAR* path, int folder, BOOL create);
