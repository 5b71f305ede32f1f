#include "win32/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <vector>

#include "win32/text.h"
#include "win32/utf8.h"

namespace fs = std::filesystem;

namespace vornplatform {
namespace {

fs::path EnvironmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

/// The home folder that the password database gives the process's user, as the desktop
/// conventions take it when HOME says nothing; empty when the user has no entry there.
fs::path HomeOfUser() {
    // The system's suggestion for the buffer, which may be none; an entry that needs more makes the
    // lookup answer ERANGE, and the buffer grows up to what no entry needs.
    constexpr std::size_t kUsualEntrySize = 1024;
    constexpr std::size_t kLargestEntrySize = std::size_t{1} << 20;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : kUsualEntrySize);

    passwd entry{};
    passwd* found = nullptr;
    int error;
    while ((error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
           buffer.size() < kLargestEntrySize)
        buffer.resize(buffer.size() * 2);
    return error == 0 && found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "";
}

bool Exists(const fs::path& path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

/// The one spelling of a path: absolute, without symbolic links and without a trailing slash.
fs::path Canonical(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path resolved = fs::weakly_canonical(absolute, error);
    const fs::path& result = error ? absolute : resolved;
    return result.has_filename() ? result : result.parent_path();
}

/// What follows `folder` in `path`, if it lies there. Both are canonical.
std::optional<fs::path> PartWithin(const fs::path& folder, const fs::path& path) {
    const fs::path rest = path.lexically_relative(folder);
    if (rest.empty() || *rest.begin() == "..")
        return std::nullopt;
    return rest == "." ? fs::path() : rest;
}

/// The folder's entry with this name, in whichever case it has; else the name as it is.
fs::path FindEntry(const fs::path& folder, const fs::path& name) {
    if (name.empty() || Exists(folder / name))
        return name;

    const std::u16string wanted = DecodeUtf8(name.native());
    std::error_code error;
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        fs::path candidate = entry->path().filename();
        if (EqualIgnoringCase(DecodeUtf8(candidate.native()), wanted))
            return candidate;
    }
    return name;
}

fs::path FindBeneath(fs::path folder, const fs::path& names) {
    if (fs::path asWritten = folder / names; Exists(asWritten))
        return asWritten;
    for (const fs::path& name : names)
        folder /= FindEntry(folder, name);
    return folder;
}

/// The names that lead from a root to the path. As on Windows, ".." stops at the root, and undoes a
/// name whether or not that exists.
fs::path NamesFromRoot(const std::string& path) {
    return fs::path("/" + path).lexically_normal().relative_path();
}

void MakePrivateFolders(const fs::path& folder) {
    if (!folder.has_relative_path() || Exists(folder))
        return;
    MakePrivateFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
}

}  // namespace

std::u16string WindowsPath(const fs::path& path) {
    std::string text = Canonical(path);
    if (const fs::path drive = EnvironmentPath("VORNDU_DRIVE_C"); !drive.empty()) {
        if (const auto rest = PartWithin(Canonical(drive), text))
            text = "C:/" + rest->native();
    }
    std::replace(text.begin(), text.end(), '/', '\\');
    return DecodeUtf8(text);
}

fs::path AppDataFolder() {
    if (const fs::path folder = EnvironmentPath("XDG_CONFIG_HOME"); folder.is_absolute())
        return Canonical(folder);
    // A relative home would put the folder wherever the process happens to be.
    fs::path home = EnvironmentPath("HOME");
    if (!home.is_absolute())
        home = HomeOfUser();
    return home.is_absolute() ? Canonical(home / ".config") : fs::path();
}

bool IsInAppData(const fs::path& path) {
    const fs::path folder = AppDataFolder();
    return !folder.empty() && !path.empty() && PartWithin(folder, Canonical(path));
}

void PrepareToCreate(const fs::path& target) {
    if (!IsInAppData(target))
        return;
    const fs::path folder = AppDataFolder();
    MakePrivateFolders(Canonical(target) == folder ? folder.parent_path() : folder);
}

}  // namespace vornplatform

fs::path host::HostPath(const WCHAR* path) {
    using namespace vornplatform;

    std::string text = EncodeUtf8(path != nullptr ? path : u"");
    std::replace(text.begin(), text.end(), '\\', '/');
    if (text.empty() || text.starts_with("//"))  // There are no network shares here.
        return {};
    if (text.starts_with('/'))
        return FindBeneath("/", NamesFromRoot(text));
    if (text.find(':') != 1)
        return FindBeneath({}, fs::path(text).lexically_normal());

    const fs::path drive = EnvironmentPath("VORNDU_DRIVE_C");
    if (drive.empty() || (text[0] != 'C' && text[0] != 'c'))
        return {};
    return FindBeneath(drive, NamesFromRoot(text.substr(2)));
}
