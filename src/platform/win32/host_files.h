/// Files by their host paths. A function that fails has set the thread's last error.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <vornplatform/clock.h>

#include "win32/failure.h"

namespace vornplatform {

/// Fail, for the error number of a call on `path`.
BOOL FailOn(const std::filesystem::path& path, int errorNumber);

/// Reads until `count` bytes have come or the file ends, and answers how many came.
std::optional<std::size_t> ReadBytes(int descriptor, void* buffer, std::size_t count);
bool WriteBytes(int descriptor, const void* buffer, std::size_t count);

/// How an open file is shared. Either way it is held, so that DeleteFileW leaves it alone, as on
/// Windows a file that is open is not deleted.
enum class Sharing {
    WithOthers,
    Exclusive,  ///< No other holds the file while this one does.
};

/// Opens a regular file to be read, and answers its descriptor, or -1. Anything else that has the
/// name, such as a pipe or a device, is refused at once as ERROR_ACCESS_DENIED: it is there, and
/// cannot be read. Nothing waits for a pipe's writer, or reads a device without end.
int OpenForReading(const std::filesystem::path& path, struct stat& status);

/// Holds an open file until its descriptor is closed. Fails with ERROR_SHARING_VIOLATION when
/// another holds it in a way that excludes this one. Where holds are emulated with byte-range
/// locks, a descriptor without the access that the hold needs goes unheld: one open for writing
/// alone asked for a shared hold, or one open for reading alone asked for an exclusive one, which
/// HoldForReading holds instead. A file system that has no locks, or whose lock service does not
/// answer, leaves the file unheld without a failure.
bool Hold(int descriptor, Sharing sharing);

/// Holds a file that `descriptor` has open for reading alone. Where holds are emulated with
/// byte-range locks, an exclusive hold needs a descriptor open for writing: one is opened beside
/// it, where its user may write the file, and holds the file until it is closed; nothing is ever
/// written through it. Answers that descriptor, -1 when none was needed, or none, having failed as
/// Hold does. A file that its user may only read is held shared there, which keeps out those that
/// would have the file to themselves.
std::optional<int> HoldForReading(int descriptor, const std::filesystem::path& path,
                                  Sharing sharing);

/// Creates a regular file that did not exist, open for reading and writing, and holds it from the
/// start: no other writer has it, and no DeleteFileW takes it. Fails with ERROR_FILE_EXISTS when
/// the name is taken, and with ERROR_SHARING_VIOLATION when another process took the new file
/// before it could be held, as a cleaner of leftovers may.
int CreateHeldFile(const std::filesystem::path& path, mode_t mode, Sharing sharing);

/// Gives the file that the handle has open a new name, and puts the name on disk. The file is
/// found by the name that it was created at, or was last given through the handle; it fails with
/// ERROR_FILE_NOT_FOUND when that no longer names it, and with ERROR_ALREADY_EXISTS when the
/// target is there and is not to be replaced.
bool RenameOpenFile(HANDLE file, const std::filesystem::path& target, bool replace);

/// A handle for a file that is open at `path`, which owns the descriptor, and the one that holds
/// the file for it if there is one; CloseHandle closes them. Null, with ERROR_NOT_ENOUGH_MEMORY,
/// when no handle can be had: the descriptors are then still the caller's.
HANDLE HandleOf(int descriptor, const std::filesystem::path& path, int holder = -1);
/// The descriptor of a file's handle, or -1 with ERROR_INVALID_HANDLE when no open handle of a file
/// is this one. The handle still owns it.
int DescriptorOf(HANDLE file);

/// Whether `path` still names the open file: a DeleteFileW may have come between opening it and
/// holding it. Fails with ERROR_FILE_NOT_FOUND when it does not.
bool StillNamed(int descriptor, const std::filesystem::path& path);

/// What DeleteUnlessHeld does with a file whose holds cannot be told: because the lock service does
/// not answer, because the file opens neither to write nor to read, or because it opens only to
/// read where holds are emulated with byte-range locks, which then show only exclusive holders.
enum class Untold {
    Delete,        ///< As DeleteFileW does: nobody is known to hold it.
    LeaveIfYoung,  ///< As a cleaner of leftovers does: a live writer may have it.
};

/// A time on disk, as Windows counts it.
FILETIME FileTimeOf(const timespec& time);

/// DeleteFileW: a file that is held fails with ERROR_SHARING_VIOLATION, and so does one whose holds
/// cannot be told and that was written within the last minutes when `untold` says to leave it. One
/// that cannot be opened for want of a descriptor fails with ERROR_TOO_MANY_OPEN_FILES. A symbolic
/// link is deleted itself.
BOOL DeleteUnlessHeld(const std::filesystem::path& path, Untold untold);

struct FileContents {
    std::string Bytes;
    struct stat Status;  ///< From before the bytes were read.
};

/// All of a regular file.
std::optional<FileContents> ReadWholeFile(const std::filesystem::path& path);

/// Gives a file, which need not exist, these bytes: after a crash or a full disk it is the old file
/// or the new one. Its permissions stay, as does a symbolic link that leads to it.
///
/// The bytes go first into a sibling of the file, "<name>.<process id>-<token>-<serial>.tmp", which
/// is created new and held from its creation until it has been renamed. A name too long to take
/// that end gives its sibling a cut of itself and a hash of the whole in its place. The first save
/// of a file in a process deletes the file's other siblings that nobody holds: those that crashed
/// writers left. Where holds cannot be told, it leaves those written within the last minutes.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Puts the file's entry in its folder on disk, as far as the file system allows.
void FlushFolderOf(const std::filesystem::path& path);

}  // namespace vornplatform
