#include "support/file_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace {

bool g_locksAreEmulated = false;
std::function<int(int, int)> g_checkFlock;
std::function<int(int)> g_checkFsync;
bool g_fsyncWaits = true;
int g_fsyncs = 0;
bool g_procIsMissing = false;
pid_t g_sharedProcessId = 0;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int flock(int descriptor, int operation) noexcept {
    if (g_checkFlock) {
        if (const int error = g_checkFlock(descriptor, operation); error != 0) {
            errno = error;
            return -1;
        }
    }
    if (g_locksAreEmulated && (operation & (LOCK_SH | LOCK_EX)) != 0) {
        const int access = fcntl(descriptor, F_GETFL) & O_ACCMODE;
        const bool readable = access == O_RDONLY || access == O_RDWR;
        const bool writable = access == O_WRONLY || access == O_RDWR;
        if ((operation & LOCK_EX) != 0 ? !writable : !readable) {
            errno = EBADF;
            return -1;
        }
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}

[[gnu::visibility("default")]] int fsync(int descriptor) {
    ++g_fsyncs;
    if (g_checkFsync) {
        if (const int error = g_checkFsync(descriptor); error != 0) {
            errno = error;
            return -1;
        }
        if (!g_fsyncWaits)
            return 0;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

[[gnu::visibility("default")]] ssize_t readlink(const char* path, char* buffer,
                                                std::size_t size) noexcept {
    if (g_procIsMissing && std::string_view(path).starts_with("/proc/")) {
        errno = ENOENT;
        return -1;
    }
    return static_cast<ssize_t>(syscall(SYS_readlinkat, AT_FDCWD, path, buffer, size));
}

[[gnu::visibility("default")]] pid_t getpid() noexcept {
    return g_sharedProcessId != 0 ? g_sharedProcessId : static_cast<pid_t>(syscall(SYS_getpid));
}

}  // extern "C"

namespace test {

EmulatedLocks::EmulatedLocks() {
    g_locksAreEmulated = true;
}

EmulatedLocks::~EmulatedLocks() {
    g_locksAreEmulated = false;
}

LockCheck::LockCheck(std::function<int(int, int)> check) {
    g_checkFlock = std::move(check);
}

LockCheck::~LockCheck() {
    g_checkFlock = nullptr;
}

FsyncCheck::FsyncCheck(std::function<int(int)> check, bool sync) {
    g_checkFsync = std::move(check);
    g_fsyncWaits = sync;
    g_fsyncs = 0;
}

FsyncCheck::~FsyncCheck() {
    g_checkFsync = nullptr;
    g_fsyncWaits = true;
}

int FsyncCheck::Calls() const {
    return g_fsyncs;
}

NoProc::NoProc() {
    g_procIsMissing = true;
}

NoProc::~NoProc() {
    g_procIsMissing = false;
}

SharedProcessId::SharedProcessId(pid_t id) {
    g_sharedProcessId = id;
}

SharedProcessId::~SharedProcessId() {
    g_sharedProcessId = 0;
}

std::string NameOpenAs(int descriptor) {
    std::error_code error;
    const auto path =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return path.filename();
}

std::string SiblingWrittenBy(const std::function<void()>& save) {
    std::string sibling;
    const FsyncCheck check([&](int descriptor) {
        const std::string name = NameOpenAs(descriptor);
        if (sibling.empty() && name.ends_with(".tmp"))
            sibling = name;
        return 0;
    });
    save();
    return sibling;
}

std::string AnswerOfChild(const std::function<std::string()>& work) {
    int answer[2];
    if (pipe(answer) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const std::string text = work();
        [[maybe_unused]] const ssize_t written = write(answer[1], text.data(), text.size());
        std::_Exit(EXIT_SUCCESS);
    }
    close(answer[1]);
    std::string text;
    char buffer[256];
    for (ssize_t count = 0; (count = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    close(answer[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return text;
}

}  // namespace test
