/// Stand-ins for the C library's flock, fsync and readlink, which a test can make behave as on
/// other file systems and machines. A program that includes this links `file_calls`, and its
/// stand-ins take the place of the C library's for the whole process, the libraries included.
#pragma once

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

/// The name of the file that the descriptor has open, without its folder. Needs /proc.
std::string NameOpenAs(int descriptor);

}  // namespace test
