/// Stand-ins for the C library's flock, fsync and readlink, which a test can make behave as on
/// other file systems and machines. A program that includes this links `file_calls`, and its
/// stand-ins take the place of the C library's for the whole process, the libraries included.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace test {

/// While it lives, flock behaves as where it is emulated with byte-range locks, as on NFS: a
/// shared hold needs a descriptor open for reading and an exclusive one a descriptor open for
/// writing, and without it flock fails with EBADF.
class EmulatedLocks {
public:
    EmulatedLocks();
    ~EmulatedLocks();
    EmulatedLocks(const EmulatedLocks&) = delete;
    EmulatedLocks& operator=(const EmulatedLocks&) = delete;
};

/// While it lives, every flock first calls `check` with its descriptor and operation; a nonzero
/// answer is the error number with which that flock fails, as ENOLCK where the lock service does
/// not answer.
class LockCheck {
public:
    explicit LockCheck(std::function<int(int descriptor, int operation)> check);
    ~LockCheck();
    LockCheck(const LockCheck&) = delete;
    LockCheck& operator=(const LockCheck&) = delete;
};

/// While it lives, every fsync first calls `check` with its descriptor; a nonzero answer is the
/// error number with which that fsync fails. `sync` false makes those that do not fail return at
/// once, without waiting for the disk.
class FsyncCheck {
public:
    explicit FsyncCheck(std::function<int(int descriptor)> check, bool sync = true);
    ~FsyncCheck();
    FsyncCheck(const FsyncCheck&) = delete;
    FsyncCheck& operator=(const FsyncCheck&) = delete;

    /// How many fsync calls there have been.
    int Calls() const;
};

/// While it lives, no link under /proc can be read, as in a minimal container or a chroot that has
/// no /proc: readlink fails there with ENOENT.
class NoProc {
public:
    NoProc();
    ~NoProc();
    NoProc(const NoProc&) = delete;
    NoProc& operator=(const NoProc&) = delete;
};

/// While it lives, getpid answers `id` in this process and in the children that it forks, as it
/// does for a process 1 and the first process of a PID namespace that it makes.
class SharedProcessId {
public:
    explicit SharedProcessId(pid_t id);
    ~SharedProcessId();
    SharedProcessId(const SharedProcessId&) = delete;
    SharedProcessId& operator=(const SharedProcessId&) = delete;
};

/// The name of the file that the descriptor has open, without its folder. Needs /proc.
std::string NameOpenAs(int descriptor);

/// The name of the first sibling, a file whose name ends with ".tmp", that the save flushed; empty
/// when it flushed none. Needs /proc.
std::string SiblingWrittenBy(const std::function<void()>& save);

/// What the work answers in the child of a fork.
std::string AnswerOfChild(const std::function<std::string()>& work);

}  // namespace test
