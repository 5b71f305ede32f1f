/// Files and folders, by their Windows paths.
///
/// Either slash separates names, and a name that is not found as written is looked for without
/// regard to case. The environment variable VORNDU_DRIVE_C names the host folder that is drive C:.
/// Host paths under it are reported as `C:\...`, all others without a drive (`\opt\client\`).
#pragma once

#include <vornplatform/clock.h>
#include <vornplatform/types.h>

inline constexpr int CSIDL_APPDATA = 26;

inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;

inline constexpr DWORD GENERIC_WRITE = 0x40000000;
inline constexpr DWORD DELETE = 0x00010000;
inline constexpr DWORD FILE_SHARE_READ = 0x1;
inline constexpr DWORD FILE_SHARE_WRITE = 0x2;
inline constexpr DWORD FILE_SHARE_DELETE = 0x4;
inline constexpr DWORD CREATE_NEW = 1;

inline constexpr DWORD MOVEFILE_REPLACE_EXISTING = 0x1;
inline constexpr DWORD MOVEFILE_WRITE_THROUGH = 0x8;

/// Whether a file or a folder has this path.
VORNPLATFORM_API BOOL PathFileExistsW(const WCHAR* path);

/// Makes one level. Folders under the application-data folder are for their owner only.
VORNPLATFORM_API BOOL CreateDirectoryW(const WCHAR* path, void* security);

/// After a crash or a full disk the target is the old file or the new one. A source that is no
/// regular file, such as a pipe or a device, fails at once with ERROR_ACCESS_DENIED.
VORNPLATFORM_API BOOL CopyFileW(const WCHAR* source, const WCHAR* target, BOOL failIfExists);

/// Knows CREATE_NEW with GENERIC_WRITE, and DELETE besides, only: creates a file that did not
/// exist, or fails with ERROR_FILE_EXISTS. The folder is looked for without regard to case, the new
/// name is not: a name that differs from an existing one only in case makes a new file. From its
/// creation the file is held as a CFile holds a file, shared with others when `shareMode` has
/// FILE_SHARE_READ or FILE_SHARE_WRITE and this handle's alone otherwise; DeleteFileW leaves it,
/// whatever the share mode says of deleting, until CloseHandle closes the handle, or a CFile that
/// has taken it over closes. When memory runs out it fails with ERROR_NOT_ENOUGH_MEMORY, and leaves
/// no file behind.
VORNPLATFORM_API HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD shareMode,
                                    void* security, DWORD disposition, DWORD attributes,
                                    HANDLE templateFile);

enum FILE_INFO_BY_HANDLE_CLASS : int { FileRenameInfo = 3 };

/// The new name of a file, for SetFileInformationByHandle. It is allocated with room for the name,
/// whose length is counted in bytes and which needs no terminator.
struct FILE_RENAME_INFO {
    BOOLEAN ReplaceIfExists;
    HANDLE RootDirectory;  ///< Null: the name is a whole path.
    DWORD FileNameLength;
    WCHAR FileName[1];
};

/// Knows FileRenameInfo only: renames the file that the handle has open from the name that it was
/// created at, or was last given through the handle, and fails with ERROR_FILE_NOT_FOUND when that
/// name no longer leads to it, as when another program has deleted or renamed it. The new name is
/// on disk when the call returns, as far as the file system allows. The handle's access is not
/// checked.
VORNPLATFORM_API BOOL SetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS infoClass,
                                                 void* info, DWORD size);

/// Renames in one step, also a file that is open. With MOVEFILE_WRITE_THROUGH the new name is on
/// disk when the call returns.
VORNPLATFORM_API BOOL MoveFileExW(const WCHAR* source, const WCHAR* target, DWORD flags);

/// Fails with ERROR_SHARING_VIOLATION while a CFile has the file open, as on Windows. Where the
/// file system's lock service does not answer, whether it is open cannot be told, and it goes.
VORNPLATFORM_API BOOL DeleteFileW(const WCHAR* path);

/// What a search finds of one entry. Of the times, only that of the last write is filled in.
struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    WCHAR cFileName[MAX_PATH];
    WCHAR cAlternateFileName[14];
};

/// What FindFirstFileW answers when nothing is found.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(std::intptr_t{-1});

/// The entries of a folder whose names match the last name of `pattern`, in which `*` stands for
/// any characters and `?` for one, without regard to case; there are no short names to match. The
/// entries are those there when the search begins, without "." and "..". Fails with
/// ERROR_FILE_NOT_FOUND when none matches; FindNextFileW fails with ERROR_NO_MORE_FILES after the
/// last. FindClose ends the search. Both fail with ERROR_INVALID_HANDLE for a handle that is not an
/// open search's, such as one already closed, or an event's.
VORNPLATFORM_API HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* found);
VORNPLATFORM_API BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found);
VORNPLATFORM_API BOOL FindClose(HANDLE search);

/// There are no short names here, so the path is copied as it is; the buffers may be one.
VORNPLATFORM_API DWORD GetLongPathNameW(const WCHAR* shortPath, WCHAR* longPath, DWORD capacity);

/// Knows CSIDL_APPDATA only: XDG_CONFIG_HOME when it is an absolute path, else ".config" in the
/// home folder, which HOME names when it is an absolute path and the password database otherwise.
/// Fails with ERROR_PATH_NOT_FOUND for a user without a home folder. The folder is made by the
/// first write beneath it. `path` holds MAX_PATH characters and gets no trailing backslash.
VORNPLATFORM_API BOOL SHGetSpecialFolderPathW(HWND owner, WCHAR* path, int folder, BOOL create);
