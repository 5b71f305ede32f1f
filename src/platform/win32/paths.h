/// Between Windows paths and the host's.
#pragma once

#include <filesystem>
#include <string>

#include <vornplatform/host.h>

namespace vornplatform {

/// The absolute Windows path of a host path, with symbolic links resolved.
std::u16string WindowsPath(const std::filesystem::path& path);

/// Where the application-data folder is, or will be: XDG_CONFIG_HOME when it is absolute, else
/// ".config" in the home folder, which HOME names when it is absolute and the password database
/// otherwise. Empty when the user has no home.
std::filesystem::path AppDataFolder();

/// Whether the path is the application-data folder or lies beneath it.
bool IsInAppData(const std::filesystem::path& path);

/// Makes the application-data folder, for its owner only, if `target` is about to be made beneath.
void PrepareToCreate(const std::filesystem::path& target);

}  // namespace vornplatform
