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

struct FileContents {
    std::string Bytes;
    struct stat Status;  ///< From before the bytes were read.
};

/// All of a regular file.
std::optional<FileContents> ReadWholeFile(const std::filesystem::path& path);

/// Gives a file, which need not exist, these bytes: after a crash or a full disk it is the old file
/// or the new one. Its permissions stay, as does a symbolic link that leads to it.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Puts the file's entry in its folder on disk, as far as the file system allows.
void FlushFolderOf(const std::filesystem::path& path);

}  // namespace vornplatform
