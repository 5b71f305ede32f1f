#include "win32/host_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <limits>
#include <mutex>
#include <new>
#include <optional>
#include <random>
#include <ratio>
#include <set>
#include <utility>
#include <vector>

#include "win32/handles.h"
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
            return ERROR_PATH_NOT_FOUND;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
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

/// The longest name that a folder entry can have, in bytes.
constexpr std::size_t kLongestName = NAME_MAX;
/// The digits of a 32-bit number at their most: in decimal, and in hexadecimal, as Hex writes it.
constexpr std::size_t kDecimalDigits = std::numeric_limits<std::uint32_t>::digits10 + 1;
constexpr std::size_t kHexDigits = sizeof(std::uint32_t) * 2;
/// ".<process id>-<token>-<serial>.tmp", at its longest.
constexpr std::size_t kLongestSiblingEnd =
    1 + kDecimalDigits + 1 + kHexDigits + 1 + kDecimalDigits + kSiblingEnd.size();
/// "~<hash>", which stands for the rest of a name too long for that end.
constexpr std::size_t kHashMarkLength = 1 + kHexDigits;
/// What a name too long for that end keeps of itself, before the hash.
constexpr std::size_t kLongNameCut = kLongestName - kLongestSiblingEnd - kHashMarkLength;

std::string Hex(std::uint32_t value) {
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr int kBitsPerDigit = 4;
    constexpr std::uint32_t kDigitMask = (1U << kBitsPerDigit) - 1;
    std::string text(kHexDigits, '0');
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value >>= kBitsPerDigit)
        *digit = kDigits[value & kDigitMask];
    return text;
}

/// The 32-bit FNV-1a hash's constants.
constexpr std::uint32_t kFnvOffsetBasis = 2166136261U;
constexpr std::uint32_t kFnvPrime = 16777619U;

/// Stands for a long name in its siblings' names.
std::uint32_t HashOf(std::string_view bytes) {
    std::uint32_t hash = kFnvOffsetBasis;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * kFnvPrime;
    return hash;
}

/// What the names of a file's siblings begin with: its own name, or, for a name too long to take a
/// sibling's end, a cut of it at a whole character and a hash of the whole name.
std::string SiblingStem(const std::string& name) {
    if (name.size() + kLongestSiblingEnd <= kLongestName)
        return name;
    // Back to the first byte of a character: its other bytes are 10xxxxxx.
    const auto isContinuation = [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    };
    std::size_t cut = kLongNameCut;
    while (cut > 0 && isContinuation(name[cut]))
        --cut;
    return name.substr(0, cut) + "~" + Hex(HashOf(name));
}

std::uint32_t RandomToken() {
    try {
        return std::random_device()();
    } catch (const std::exception&) {
        // Without a source of randomness the name still differs from run to run.
        return static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
    }
}

/// With the process id, names this process among the writers of a folder; 0 until it is drawn. The
/// process id alone does not: processes in separate PID namespaces, such as two sandboxed clients,
/// can share one, and so do a process 1 and the first process of a namespace that it forks.
constinit std::atomic<std::uint32_t> g_writerToken{0};

/// The child of every fork draws its own. Nothing here takes a lock, which another thread of the
/// parent may have held at the fork.
void ForgetWriterToken() {
    g_writerToken.store(0);
}

[[maybe_unused]] const bool g_writerTokenForgottenOnFork =
    pthread_atfork(nullptr, nullptr, ForgetWriterToken) == 0;

std::string WriterId() {
    std::uint32_t token = g_writerToken.load();
    if (token == 0) {
        // Of threads that draw at once, the first to store its token gives it to the others.
        const std::uint32_t drawn = RandomToken();
        token = g_writerToken.compare_exchange_strong(token, drawn) ? drawn : token;
    }
    return std::to_string(getpid()) + "-" + Hex(token);
}

std::string SiblingName(const fs::path& target) {
    static constinit std::atomic<unsigned> serial{0};
    return SiblingStem(target.filename()) + "." + WriterId() + "-" + std::to_string(++serial) +
           std::string(kSiblingEnd);
}

bool IsDecimal(std::string_view text) {
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

/// A writer's token, as Hex writes it.
bool IsToken(std::string_view text) {
    const auto isHexDigit = [](char character) {
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
    };
    return text.size() == kHexDigits && std::all_of(text.begin(), text.end(), isHexDigit);
}

/// Whether the name is that of a sibling of a file whose siblings begin with `stem`, whoever wrote
/// it: "<stem>.<process id>-<token>-<serial>.tmp". Other names of that shape are the user's, such
/// as "<stem>.2024-06-30.tmp" or "<stem>.20240630-1.tmp", and so is what a writer without the
/// token left.
bool IsSiblingName(std::string_view name, std::string_view stem) {
    // Longer than both, so that the stem and the end do not overlap, as in the file's own name
    // when that ends in the same way.
    if (name.size() <= stem.size() + kSiblingEnd.size() || !name.starts_with(stem) ||
        !name.ends_with(kSiblingEnd))
        return false;
    name.remove_prefix(stem.size());
    name.remove_suffix(kSiblingEnd.size());
    if (!name.starts_with('.'))
        return false;
    name.remove_prefix(1);
    const std::size_t afterId = name.find('-');
    if (afterId == std::string_view::npos || !IsDecimal(name.substr(0, afterId)))
        return false;
    const std::string_view rest = name.substr(afterId + 1);
    const std::size_t afterToken = rest.find('-');
    return afterToken != std::string_view::npos && IsToken(rest.substr(0, afterToken)) &&
           IsDecimal(rest.substr(afterToken + 1));
}

/// Creates an empty file beside `target`, under a name that no other writer has, and holds it.
int CreateSibling(const fs::path& target, mode_t mode, fs::path& sibling) {
    const DWORD lastError = GetLastError();
    for (int tries = 0; tries < kSiblingTries; ++tries) {
        sibling = FolderOf(target) / SiblingName(target);
        const int descriptor = CreateHeldFile(sibling, mode, Sharing::WithOthers);
        if (descriptor >= 0) {
            SetLastError(lastError);
            return descriptor;
        }
        // Taken by a writer with the same id, or by a cleaner that took it for a crashed one's.
        if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_SHARING_VIOLATION)
            return -1;
    }
    return -1;
}

/// Whether this process has yet to clear away the leftovers of the file. Only a crash leaves
/// them, so once a process is enough, and a save does not grow slower with the size of its folder.
bool IsFirstSaveOf(const fs::path& target) {
    static constinit std::mutex mutex;
    static std::set<fs::path> cleared;
    const std::lock_guard lock(mutex);
    return cleared.insert(target).second;
}

/// Deletes the siblings of the file that crashed writers left. Those of live writers are held.
void RemoveLeftSiblings(const fs::path& target) {
    const std::string stem = SiblingStem(target.filename());
    std::vector<fs::path> left;
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsSiblingName(entry->path().filename().native(), stem))
            left.push_back(entry->path());
    }
    const DWORD lastError = GetLastError();
    for (const fs::path& sibling : left)
        DeleteUnlessHeld(sibling, Untold::LeaveIfYoung);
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

namespace {

enum class Lock {
    Held,
    Taken,        ///< Another holds the file in a way that excludes this hold.
    NoLocks,      ///< The file system has none.
    Unanswered,   ///< Its lock service does not answer, as an NFS server's may not.
    WantsAccess,  ///< Emulated with byte-range locks, it needs access that the descriptor lacks.
    Refused,      ///< For another reason, with the last error set.
};

Lock TryLock(int descriptor, Sharing sharing) {
    const int lock = sharing == Sharing::Exclusive ? LOCK_EX : LOCK_SH;
    int result = 0;
    do
        result = flock(descriptor, lock | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0)
        return Lock::Held;
    switch (errno) {
        case EWOULDBLOCK:
            Fail(ERROR_SHARING_VIOLATION);
            return Lock::Taken;
        // EOPNOTSUPP is ENOTSUP here.
        case EOPNOTSUPP:
        case ENOSYS:
            return Lock::NoLocks;
        case ENOLCK:
            return Lock::Unanswered;
        // An emulated lock's answer for an exclusive hold on a descriptor that is not open for
        // writing, or a shared one on a descriptor that is not open for reading.
        case EBADF:
            return Lock::WantsAccess;
        default:
            FailOn({}, errno);
            return Lock::Refused;
    }
}

/// File times count units of 100 nanoseconds.
using FileTimeUnits = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

FileTimeUnits UnitsOf(const FILETIME& time) {
    return FileTimeUnits(
        static_cast<std::int64_t>(std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime));
}

/// How long a sibling goes unwritten before a cleaner that cannot tell whether it is held takes it
/// for a crashed writer's: far longer than a live writer takes between its writes, its flush and
/// its renaming.
constexpr std::chrono::minutes kYoungSibling{10};

/// Whether the file was written within that time, by the clock that the host can move.
bool IsYoung(const struct stat& status) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return UnitsOf(now) - UnitsOf(FileTimeOf(status.st_mtim)) < kYoungSibling;
}

}  // namespace

FILETIME FileTimeOf(const timespec& time) {
    constexpr auto kBefore1970 = std::chrono::sys_days(std::chrono::year(1970) / 1 / 1) -
                                 std::chrono::sys_days(std::chrono::year(1601) / 1 / 1);
    const FileTimeUnits since1601 =
        kBefore1970 + std::chrono::seconds(time.tv_sec) +
        std::chrono::duration_cast<FileTimeUnits>(std::chrono::nanoseconds(time.tv_nsec));
    const auto units = static_cast<std::uint64_t>(since1601.count());
    return {static_cast<DWORD>(units), static_cast<DWORD>(units >> 32)};
}

bool Hold(int descriptor, Sharing sharing) {
    // Without a hold to be had, a file goes unheld rather than unread or unsaved.
    const Lock lock = TryLock(descriptor, sharing);
    return lock != Lock::Taken && lock != Lock::Refused;
}

std::optional<int> HoldForReading(int descriptor, const fs::path& path, Sharing sharing) {
    const Lock lock = TryLock(descriptor, sharing);
    if (lock != Lock::WantsAccess || sharing != Sharing::Exclusive) {
        if (lock == Lock::Taken || lock == Lock::Refused)
            return std::nullopt;
        return -1;
    }
    // Opened only where its user may write the file, and only to hold it: so that the reader
    // keeps everyone out as it does where holds are the system's own.
    const int holder = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (holder >= 0) {
        struct stat read;
        struct stat held;
        const bool isSameFile = fstat(descriptor, &read) == 0 && fstat(holder, &held) == 0 &&
                                read.st_dev == held.st_dev && read.st_ino == held.st_ino;
        const Lock exclusive = isSameFile ? TryLock(holder, Sharing::Exclusive) : Lock::Refused;
        if (exclusive == Lock::Held)
            return holder;
        close(holder);
        if (exclusive == Lock::Taken)
            return std::nullopt;
    }
    return Hold(descriptor, Sharing::WithOthers) ? std::optional(-1) : std::nullopt;
}

int CreateHeldFile(const fs::path& path, mode_t mode, Sharing sharing) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) {
        if (errno == EEXIST)
            Fail(ERROR_FILE_EXISTS);
        else
            FailOn(path, errno);
        return -1;
    }
    if (!Hold(descriptor, sharing)) {
        const bool taken = GetLastError() == ERROR_SHARING_VIOLATION;
        // A cleaner that holds it deletes it; otherwise nobody else can have it.
        if (!taken)
            unlink(path.c_str());
        close(descriptor);
        return -1;
    }
    // Deleted before it was held: the name may already be another's.
    if (!StillNamed(descriptor, path)) {
        close(descriptor);
        Fail(ERROR_SHARING_VIOLATION);
        return -1;
    }
    return descriptor;
}

namespace {

/// As the kernel keeps a handle's file whatever the current folder becomes.
fs::path Absolute(const fs::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute;
}

/// What a file's handle stands for. The name that it keeps is where the rename looks for the file,
/// so that the rename needs no /proc, which a minimal container or a chroot may lack.
class OpenFile : public KernelObject {
public:
    OpenFile(int descriptor, fs::path path, int holder)
        : m_descriptor(descriptor), m_holder(holder), m_path(std::move(path)) {}
    ~OpenFile() override {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (m_holder >= 0)
            close(m_holder);
    }

    int Descriptor() const { return m_descriptor; }

    /// Leaves the descriptors open, to their owner before this.
    void Disown() { m_descriptor = m_holder = -1; }

    bool Rename(const fs::path& target, bool replace) {
        // One rename at a time, so that each starts from the name that the last one gave.
        const std::lock_guard lock(m_mutex);
        // The name itself, not a link that another program has put in its place: the link would
        // be renamed in its stead.
        struct stat named;
        if (lstat(m_path.c_str(), &named) != 0 || S_ISLNK(named.st_mode))
            return Fail(ERROR_FILE_NOT_FOUND);
        if (!StillNamed(m_descriptor, m_path))
            return false;
        if (target.empty())
            return Fail(ERROR_PATH_NOT_FOUND);
        struct stat existing;
        if (!replace && lstat(target.c_str(), &existing) == 0)
            return Fail(ERROR_ALREADY_EXISTS);
        if (rename(m_path.c_str(), target.c_str()) != 0)
            return FailOn(target, errno);
        m_path = Absolute(target);
        FlushFolderOf(target);
        return true;
    }

private:
    int m_descriptor;
    int m_holder;
    std::mutex m_mutex;
    fs::path m_path;
};

}  // namespace

bool RenameOpenFile(HANDLE file, const fs::path& target, bool replace) {
    const auto open = FindHandleOfKind<OpenFile>(file);
    return open != nullptr && open->Rename(target, replace);
}

HANDLE HandleOf(int descriptor, const fs::path& path, int holder) {
    std::shared_ptr<OpenFile> file;
    try {
        file = std::make_shared<OpenFile>(descriptor, Absolute(path), holder);
    } catch (const std::bad_alloc&) {
        Fail(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    HANDLE const handle = AddHandle(file);
    if (handle == nullptr)
        file->Disown();
    return handle;
}

int DescriptorOf(HANDLE file) {
    const auto open = FindHandleOfKind<OpenFile>(file);
    return open != nullptr ? open->Descriptor() : -1;
}

bool StillNamed(int descriptor, const fs::path& path) {
    struct stat opened;
    struct stat named;
    if (fstat(descriptor, &opened) != 0 || stat(path.c_str(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return Fail(ERROR_FILE_NOT_FOUND);
    return true;
}

BOOL DeleteUnlessHeld(const fs::path& path, Untold untold) {
    struct stat status;
    const bool regular = lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    // Held while it is deleted, so that no writer takes it up in between. Opened for writing, as an
    // exclusive hold needs where it is emulated with byte-range locks, or else for reading. One
    // that opens neither way for want of leave goes unheld, as its folder decides whether it may
    // go; but without a descriptor to spare, whether another holds it cannot be told, and it stays.
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
    int descriptor = regular ? open(path.c_str(), O_WRONLY | kFlags) : -1;
    if (regular && descriptor < 0 && (errno == EACCES || errno == EPERM || errno == ETXTBSY))
        descriptor = open(path.c_str(), O_RDONLY | kFlags);
    const Descriptor file(descriptor);
    if (regular && !file.IsOpen() && (errno == EMFILE || errno == ENFILE))
        return FailOn(path, errno);
    bool told = !regular;  // Whether it is known that nobody else holds it.
    if (file.IsOpen()) {
        // Looked at before the hold too: a sibling that its writer has renamed over the file since
        // it was opened is the file now, and a hold on it would keep the file's readers away. One
        // renamed after this look is let go as soon as the look after the hold sees it.
        if (!StillNamed(file.Get(), path))
            return FALSE;
        Lock lock = TryLock(file.Get(), Sharing::Exclusive);
        // Emulated holds want a descriptor open for writing to be exclusive. One open for reading
        // alone tells by a shared hold only of a holder that keeps others out: one that shares the
        // file may still hold it, so whether it does is not told.
        if (lock == Lock::WantsAccess && TryLock(file.Get(), Sharing::WithOthers) == Lock::Taken)
            lock = Lock::Taken;
        switch (lock) {
            case Lock::Held:
            case Lock::NoLocks:  // Where there are none, nobody holds a file.
                told = true;
                break;
            case Lock::Unanswered:
            case Lock::WantsAccess:
                break;
            case Lock::Taken:
            case Lock::Refused:
                return FALSE;
        }
        if (!StillNamed(file.Get(), path))
            return FALSE;
    }
    if (!told && untold == Untold::LeaveIfYoung && IsYoung(status))
        return Fail(ERROR_SHARING_VIOLATION);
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
    if (IsFirstSaveOf(target))
        RemoveLeftSiblings(target);
    return true;
}

void FlushFolderOf(const fs::path& path) {
    const Descriptor folder(open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.IsOpen())
        fsync(folder.Get());
}

}  // namespace vornplatform
