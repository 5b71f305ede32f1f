#include "win32/host_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <vector>

#include "win32/paths.h"

namespace fs = std::filesystem;

namespace vornplatform {
namespace {

/// Far beyond any settings file or picture, and small enough for a 32-bit process.
constexpr off_t kLargestWholeFile = off_t{256} << 20;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() {
        if (IsOpen())
            close(m_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    int Get() const { return m_descriptor; }

private:
    int m_descriptor;
};

fs::path FolderOf(const fs::path& path) {
    const fs::path folder = (path.has_filename() ? path : path.parent_path()).parent_path();
    return folder.empty() ? "." : folder;
}

DWORD ErrorCode(int errorNumber) {
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
            return ERROR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return ERROR_ACCESS_DENIED;
        case EEXIST:
            return ERROR_ALREADY_EXISTS;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        default:
            return ERROR_GEN_FAILURE;
    }
}

/// Siblings that a writer may find taken from it before it holds them; each try takes a new one.
constexpr int kSiblingTries = 8;

constexpr std::string_view kSiblingEnd = ".tmp";

std::string SiblingName(const fs::path& target, unsigned serial) {
    return target.filename().native() + "." + std::to_string(getpid()) + "-" +
           std::to_string(serial) + std::string(kSiblingEnd);
}

bool IsNumber(std::string_view text) {
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

/// Whether the name is that of a sibling of the file `fileName`, whoever wrote it.
bool IsSiblingName(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.ends_with(kSiblingEnd))
        return false;
    name.remove_prefix(fileName.size());
    name.remove_suffix(kSiblingEnd.size());
    if (!name.starts_with('.'))
        return false;
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && IsNumber(name.substr(1, dash - 1)) &&
           IsNumber(name.substr(dash + 1));
}

/// Creates an empty file beside `target`, under a name that no other writer has, and holds it.
int CreateSibling(const fs::path& target, mode_t mode, fs::path& sibling) {
    static constinit std::atomic<unsigned> serial{0};
    const DWORD lastError = GetLastError();
    for (int tries = 0; tries < kSiblingTries;) {
        sibling = FolderOf(target) / SiblingName(target, ++serial);
        const int descriptor = open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EEXIST)
            continue;  // A crashed writer's, from a process that had this id before.
        if (descriptor < 0) {
            FailOn(sibling, errno);
            return -1;
        }
        // Another writer that cleared away old siblings may have taken it for one.
        if (Hold(descriptor, Sharing::WithOthers) && StillNamed(descriptor, sibling)) {
            SetLastError(lastError);
            return descriptor;
        }
        close(descriptor);
        ++tries;
    }
    return -1;
}

/// Deletes the siblings of the file that crashed writers left. Those of live writers are held.
void RemoveLeftSiblings(const fs::path& target) {
    std::vector<fs::path> left;
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsSiblingName(entry->path().filename().native(), target.filename().native()))
            left.push_back(entry->path());
    }
    const DWORD lastError = GetLastError();
    for (const fs::path& sibling : left)
        DeleteUnlessHeld(sibling);
    SetLastError(lastError);
}

void CopyOwnerAndPermissions(const struct stat& original, int descriptor) {
    // Some file systems have neither, and only root may give a file away. The write still counts.
    [[maybe_unused]] const int refused = fchown(descriptor, original.st_uid, original.st_gid);
    fchmod(descriptor, original.st_mode & ACCESSPERMS);
}

}  // namespace

BOOL FailOn(const fs::path& path, int errorNumber) {
    std::error_code ignored;
    if (errorNumber == ENOENT && !path.empty() && fs::is_directory(FolderOf(path), ignored))
        return Fail(ERROR_FILE_NOT_FOUND);
    return Fail(ErrorCode(errorNumber));
}

std::optional<std::size_t> ReadBytes(int descriptor, void* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t step = read(descriptor, static_cast<char*>(buffer) + done, count - done);
        if (step == 0)
            break;
        if (step > 0) {
            done += step;
        } else if (errno != EINTR) {
            Fail(ErrorCode(errno));
            return std::nullopt;
        }
    }
    return done;
}

bool WriteBytes(int descriptor, const void* buffer, std::size_t count) {
    for (std::size_t done = 0; done < count;) {
        const ssize_t step =
            write(descriptor, static_cast<const char*>(buffer) + done, count - done);
        if (step >= 0)
            done += step;
        else if (errno != EINTR)
            return Fail(ErrorCode(errno));
    }
    return true;
}

int OpenForReading(const fs::path& path, struct stat& status) {
    // Opening a pipe or a device may wait, or do more than open it.
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        Fail(ERROR_ACCESS_DENIED);
        return -1;
    }
    // In case one has taken the file's place since: without O_NONBLOCK a pipe would wait.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        const int errorNumber = errno;
        if (descriptor >= 0)
            close(descriptor);
        FailOn(path, errorNumber);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        close(descriptor);
        Fail(ERROR_ACCESS_DENIED);
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

bool Hold(int descriptor, Sharing sharing) {
    const int lock = sharing == Sharing::Exclusive ? LOCK_EX : LOCK_SH;
    if (flock(descriptor, lock | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Fail(ERROR_SHARING_VIOLATION);
    return true;
}

bool StillNamed(int descriptor, const fs::path& path) {
    struct stat opened;
    struct stat named;
    if (fstat(descriptor, &opened) != 0 || stat(path.c_str(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return Fail(ERROR_FILE_NOT_FOUND);
    return true;
}

BOOL DeleteUnlessHeld(const fs::path& path) {
    struct stat status;
    const bool regular = lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    // Held while it is deleted, so that no writer takes it up in between. One that this process may
    // not open goes unheld; but without a descriptor to spare, whether another holds it is not
    // known, and it stays.
    const Descriptor file(
        regular ? open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC)
                : -1);
    if (regular && !file.IsOpen() && (errno == EMFILE || errno == ENFILE))
        return FailOn(path, errno);
    if (file.IsOpen() && (!Hold(file.Get(), Sharing::Exclusive) || !StillNamed(file.Get(), path)))
        return FALSE;
    return unlink(path.c_str()) == 0 ? TRUE : FailOn(path, errno);
}

std::optional<FileContents> ReadWholeFile(const fs::path& path) {
    FileContents contents{};
    const Descriptor file(OpenForReading(path, contents.Status));
    if (!file.IsOpen())
        return std::nullopt;
    if (contents.Status.st_size > kLargestWholeFile) {
        Fail(ERROR_NOT_ENOUGH_MEMORY);
        return std::nullopt;
    }

    contents.Bytes.resize(static_cast<std::size_t>(contents.Status.st_size));
    const auto count = ReadBytes(file.Get(), contents.Bytes.data(), contents.Bytes.size());
    if (!count)
        return std::nullopt;
    contents.Bytes.resize(*count);
    return contents;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (!path.has_filename())
        return Fail(ERROR_PATH_NOT_FOUND);
    PrepareToCreate(path);

    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return FailOn(path, errno);
    // Renaming asks only the folder for leave, and would replace a read-only file.
    if (exists && (!S_ISREG(old.st_mode) || access(path.c_str(), R_OK | W_OK) != 0))
        return Fail(ERROR_ACCESS_DENIED);
    std::error_code error;
    const fs::path target = exists ? fs::canonical(path, error) : path;
    if (error)
        return FailOn(path, error.value());

    fs::path sibling;
    {
        // Held from its creation until it has its new name.
        const Descriptor file(
            CreateSibling(target, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE, sibling));
        if (!file.IsOpen())
            return false;
        if (exists)
            CopyOwnerAndPermissions(old, file.Get());
        if (!WriteBytes(file.Get(), bytes.data(), bytes.size()) || fsync(file.Get()) != 0 ||
            rename(sibling.c_str(), target.c_str()) != 0) {
            FailOn(path, errno);
            unlink(sibling.c_str());
            return false;
        }
    }
    RemoveLeftSiblings(target);
    return true;
}

void FlushFolderOf(const fs::path& path) {
    const Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.Get());
}

}  // namespace vornplatform
