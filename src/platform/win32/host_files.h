/// Files by their host paths. A function that fails has set the thread's last error.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "win32/failure.h"

namespace vornplatform {

/// Fail, for the error number of a call on `path`.
BOOL FailOn(const std::filesystem::path& path, int errorNumber);

/// Reads until `count` bytes have come or the file ends, and answers how many came.
std::optional<std::size_t> ReadBytes(int descriptor, void* buffer, std::size_t count);
bool WriteBytes(int descriptor, const void* buffer, std::size_t count);

/// Opens a regular file to be read, and answers its descriptor, or -1. Anything else that has the
/// name, such as a pipe or a device, is refused at once as ERROR_ACCESS_DENIED: it is there, and
/// cannot be read. Nothing waits for a pipe's writer, or reads a device without end.
int OpenForReading(const std::filesystem::path& path, struct stat& status);

/// How an open file is shared. Either way it is held, so that DeleteFileW leaves it alone, as on
/// Windows a file that is open is not deleted.
enum class Sharing {
    WithOthers,
    Exclusive,  ///< No other holds the file while this one does.
};

/// Holds an open file until its descriptor is closed. Fails with ERROR_SHARING_VIOLATION when
/// another holds it in a way that excludes this one. On a file system without the means, the file
/// goes unheld and nothing fails.
bool Hold(int descriptor, Sharing sharing);

/// Whether `path` still names the open file: a DeleteFileW may have come between opening it and
/// holding it. Fails with ERROR_FILE_NOT_FOUND when it does not.
bool StillNamed(int descriptor, const std::filesystem::path& path);

/// DeleteFileW: a file that is held fails with ERROR_SHARING_VIOLATION. A symbolic link is deleted
/// itself.
BOOL DeleteUnlessHeld(const std::filesystem::path& path);

struct FileContents {
    std::string Bytes;
    struct stat Status;  ///< From before the bytes were read.
};

/// All of a regular file.
std::optional<FileContents> ReadWholeFile(const std::filesystem::path& path);

/// Gives a file, which need not exist, these bytes: after a crash or a full disk it is the old file
/// or the new one. Its permissions stay, as does a symbolic link that leads to it.
///
/// The bytes go first into a sibling of the file, "<name>.<process id>-<serial>.tmp", which no
/// other writer has and which the writer holds until it has been renamed. A save that succeeds
/// deletes the file's other siblings that nobody holds: those that crashed writers left.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Puts the file's entry in its folder on disk, as far as the file system allows.
void FlushFolderOf(const std::filesystem::path& path);

}  // namespace vornplatform
