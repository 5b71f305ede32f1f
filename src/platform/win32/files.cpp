#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include <vornplatform/files.h>

#include "win32/handles.h"
#include "win32/host_files.h"
#include "win32/paths.h"
#include "win32/text.h"
#include "win32/utf8.h"

namespace fs = std::filesystem;
using namespace vornplatform;

namespace {

bool Exists(const fs::path& path) {
    return access(path.c_str(), F_OK) == 0;
}

/// What a search handle stands for: what matched when the search began, and how far it has come.
struct FileSearch : Search {
    std::mutex Mutex;  ///< Over Next, should two threads go on with one search.
    std::vector<WIN32_FIND_DATAW> Found;
    std::size_t Next = 0;
};

/// `*` stands for any characters, `?` for one.
bool MatchesPattern(std::u16string_view name, std::u16string_view pattern) {
    std::size_t at = 0;
    std::size_t from = 0;
    // Where the last `*` was, and where in the name what it stands for ends; it grows on a
    // mismatch.
    std::size_t star = std::u16string_view::npos;
    std::size_t starEnd = 0;
    while (at < name.size()) {
        // A `*` is a wildcard before it is a character, even where the name has one.
        if (from < pattern.size() && pattern[from] == u'*') {
            star = from++;
            starEnd = at;
        } else if (from < pattern.size() &&
                   (pattern[from] == u'?' || LowerCase(pattern[from]) == LowerCase(name[at]))) {
            ++at;
            ++from;
        } else if (star != std::u16string_view::npos) {
            from = star + 1;
            at = ++starEnd;
        } else {
            return false;
        }
    }
    while (from < pattern.size() && pattern[from] == u'*')
        ++from;
    return from == pattern.size();
}

/// None for an entry that has gone, or whose name has no room.
std::optional<WIN32_FIND_DATAW> FoundEntry(const fs::path& path, std::u16string_view name) {
    WIN32_FIND_DATAW found{};
    struct stat status;
    if (name.size() >= MAX_PATH || stat(path.c_str(), &status) != 0)
        return std::nullopt;
    CopyToBuffer(name, found.cFileName, MAX_PATH);
    found.dwFileAttributes =
        S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    found.ftLastWriteTime = FileTimeOf(status.st_mtim);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    found.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    found.nFileSizeLow = static_cast<DWORD>(size);
    return found;
}

/// A path's folder, as a host path (the current folder when it names none; empty when it cannot
/// be one), and its last name.
struct SplitPath {
    fs::path Folder;
    std::u16string_view Name;
};

SplitPath SplitAtLastName(std::u16string_view path) {
    const std::size_t nameStart = path.find_last_of(u"\\/") + 1;  // 0 when there is no folder
    const std::u16string folder(path.substr(0, nameStart));
    return {folder.empty() ? fs::path(".") : host::HostPath(folder.c_str()),
            path.substr(nameStart)};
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

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD shareMode, void* /*security*/,
                   DWORD disposition, DWORD /*attributes*/, HANDLE /*templateFile*/) {
    if (path == nullptr || (access & ~DELETE) != GENERIC_WRITE || disposition != CREATE_NEW) {
        Fail(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    // What it made goes again when memory runs out, as Windows reports it rather than throws.
    int descriptor = -1;
    fs::path file;
    try {
        // The folder is looked for without regard to case, and the new name taken as it is
        // written: looking for it so would read the whole folder at every call.
        const auto [folder, lastName] = SplitAtLastName(path);
        const std::string name = EncodeUtf8(lastName);
        if (folder.empty() || name.empty() || name == "." || name == "..") {
            Fail(ERROR_PATH_NOT_FOUND);
            return INVALID_HANDLE_VALUE;
        }
        // Joined as text: GCC 12's path::operator/= frees what it never had when it runs out of
        // memory part-way.
        file = folder.native() + "/" + name;
        PrepareToCreate(file);
        const Sharing sharing = (shareMode & (FILE_SHARE_READ | FILE_SHARE_WRITE)) != 0
                                    ? Sharing::WithOthers
                                    : Sharing::Exclusive;
        descriptor = CreateHeldFile(file, DEFFILEMODE, sharing);
        if (descriptor < 0)
            return INVALID_HANDLE_VALUE;
        if (HANDLE const handle = HandleOf(descriptor, file))
            return handle;
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    }
    if (descriptor >= 0) {
        unlink(file.c_str());  // While it is held, no other writer has taken it up.
        close(descriptor);
    }
    return INVALID_HANDLE_VALUE;
}

BOOL SetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS infoClass, void* info,
                                DWORD size) {
    if (file == nullptr || file == INVALID_HANDLE_VALUE)
        return Fail(ERROR_INVALID_HANDLE);
    const auto* rename = static_cast<const FILE_RENAME_INFO*>(info);
    if (infoClass != FileRenameInfo || rename == nullptr || size < sizeof(FILE_RENAME_INFO) ||
        rename->RootDirectory != nullptr || rename->FileNameLength % sizeof(WCHAR) != 0 ||
        offsetof(FILE_RENAME_INFO, FileName) + rename->FileNameLength > size)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::u16string target(rename->FileName, rename->FileNameLength / sizeof(WCHAR));
    return RenameOpenFile(file, host::HostPath(target.c_str()), rename->ReplaceIfExists != 0);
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
    return DeleteUnlessHeld(host::HostPath(path), Untold::Delete);
}

HANDLE FindFirstFileW(const WCHAR* pattern, WIN32_FIND_DATAW* found) {
    if (pattern == nullptr || found == nullptr) {
        Fail(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const auto [folder, namePattern] = SplitAtLastName(pattern);

    auto search = std::make_shared<FileSearch>();
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    if (folder.empty() || error == std::errc::no_such_file_or_directory ||
        error == std::errc::not_a_directory) {
        Fail(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    if (error) {
        FailOn(folder, error.value());
        return INVALID_HANDLE_VALUE;
    }
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        const std::u16string name = DecodeUtf8(entry->path().filename().native());
        if (!MatchesPattern(name, namePattern))
            continue;
        if (const auto entryFound = FoundEntry(entry->path(), name))
            search->Found.push_back(*entryFound);
    }
    if (search->Found.empty()) {
        Fail(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    const WIN32_FIND_DATAW first = search->Found[search->Next++];
    HANDLE const handle = AddHandle(std::move(search));
    if (handle == nullptr)
        return INVALID_HANDLE_VALUE;
    *found = first;
    return handle;
}

BOOL FindNextFileW(HANDLE search, WIN32_FIND_DATAW* found) {
    const auto state = FindHandleOfKind<FileSearch>(search);
    if (state == nullptr)
        return FALSE;
    if (found == nullptr)
        return Fail(ERROR_INVALID_PARAMETER);
    const std::lock_guard lock(state->Mutex);
    if (state->Next == state->Found.size())
        return Fail(ERROR_NO_MORE_FILES);
    *found = state->Found[state->Next++];
    return TRUE;
}

BOOL FindClose(HANDLE search) {
    return RemoveHandle(search, IsOfKind<FileSearch>) ? TRUE : FALSE;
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
