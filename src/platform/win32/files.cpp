#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <vornplatform/files.h>

#include "win32/host_files.h"
#include "win32/paths.h"
#include "win32/text.h"

namespace fs = std::filesystem;
using namespace vornplatform;

namespace {

bool Exists(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

}  // namespace

BOOL PathFileExistsW(const WCHAR* path) {
    const fs::path file = host::HostPath(path);
    return Exists(file) ? TRUE : FailOn(file, errno);
}

BOOL CreateDirectoryW(const WCHAR* path, void* /*security*/) {
    const fs::path folder = host::HostPath(path);
    PrepareToCreate(folder);
    const mode_t mode = IsInAppData(folder) ? S_IRWXU : ACCESSPERMS;
    return mkdir(folder.c_str(), mode) == 0 ? TRUE : FailOn(folder, errno);
}

BOOL CopyFileW(const WCHAR* source, const WCHAR* target, BOOL failIfExists) {
    const auto contents = ReadWholeFile(host::HostPath(source));
    if (!contents)
        return FALSE;
    const fs::path copy = host::HostPath(target);
    if (failIfExists && Exists(copy))
        return Fail(ERROR_FILE_EXISTS);
    return ReplaceFile(copy, contents->Bytes);
}

BOOL MoveFileExW(const WCHAR* source, const WCHAR* target, DWORD flags) {
    const fs::path from = host::HostPath(source);
    const fs::path to = host::HostPath(target);
    if ((flags & MOVEFILE_REPLACE_EXISTING) == 0 && Exists(to))
        return Fail(ERROR_ALREADY_EXISTS);

    PrepareToCreate(to);
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        const int errorNumber = errno;
        return FailOn(Exists(from) ? to : from, errorNumber);
    }
    if ((flags & MOVEFILE_WRITE_THROUGH) != 0)
        FlushFolderOf(to);
    return TRUE;
}

BOOL DeleteFileW(const WCHAR* path) {
    const fs::path file = host::HostPath(path);
    return unlink(file.c_str()) == 0 ? TRUE : FailOn(file, errno);
}

DWORD GetLongPathNameW(const WCHAR* shortPath, WCHAR* longPath, DWORD capacity) {
    if (shortPath == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::u16string_view path = shortPath;
    if (path.size() >= capacity)
        return static_cast<DWORD>(path.size() + 1);
    return CopyToBuffer(path, longPath, capacity);
}

BOOL SHGetSpecialFolderPathW(HWND /*owner*/, WCHAR* path, int folder, BOOL create) {
    if (path == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    path[0] = 0;
    const fs::path appData = AppDataFolder();
    if (folder != CSIDL_APPDATA || appData.empty())
        return Fail(ERROR_PATH_NOT_FOUND);

    std::u16string text = WindowsPath(appData);
    if (text.ends_with(u'\\'))
        text.pop_back();
    if (text.size() >= MAX_PATH)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    if (create && !Exists(appData) && !CreateDirectoryW(text.c_str(), nullptr))
        return FALSE;
    CopyToBuffer(text, path, MAX_PATH);
    return TRUE;
}
