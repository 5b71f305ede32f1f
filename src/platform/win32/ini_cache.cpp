#include "win32/ini_cache.h"

#include <chrono>

#include "win32/host_files.h"
#include "win32/paths.h"

namespace vornplatform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::system_clock;

/// A client has about a dozen files. A caller that has many more must not fill the memory.
constexpr std::size_t kMostFiles = 64;

/// More than one step of a file system's time stamps, where they have fractions and where not.
constexpr std::chrono::milliseconds kFineTick = 30ms;
constexpr std::chrono::milliseconds kCoarseTick = 2100ms;

std::chrono::nanoseconds SinceEpoch(const timespec& time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

bool IsUnchanged(const std::filesystem::path& path, const struct stat& before) {
    struct stat now;
    return stat(path.c_str(), &now) == 0 && now.st_dev == before.st_dev &&
           now.st_ino == before.st_ino && now.st_size == before.st_size &&
           SinceEpoch(now.st_mtim) == SinceEpoch(before.st_mtim) &&
           SinceEpoch(now.st_ctim) == SinceEpoch(before.st_ctim);
}

/// A second change within the tick of the first gets the same time stamp. So a status vouches for
/// the bytes only when they were read in another tick; until then each call compares the bytes.
bool IsSettled(const struct stat& status, Clock::time_point readAt) {
    const auto age = readAt.time_since_epoch() - SinceEpoch(status.st_ctim);
    return std::chrono::abs(age) > (status.st_ctim.tv_nsec != 0 ? kFineTick : kCoarseTick);
}

}  // namespace

IniCache& IniCache::Instance() {
    static auto* const cache = new IniCache;
    return *cache;
}

std::shared_ptr<const IniDocument> IniCache::Read(const WCHAR* path) {
    const std::u16string_view name = path != nullptr ? path : u"";
    const std::lock_guard lock(m_mutex);

    std::shared_ptr<const IniDocument> document;
    if (const auto known = m_files.find(name); known != m_files.end()) {
        const File& file = known->second;
        if (file.IsSettled && IsUnchanged(file.HostPath, file.Status))
            return file.Document;
        document = file.Document;
        m_files.erase(known);
    }

    std::filesystem::path hostPath = host::HostPath(path);
    const Clock::time_point readAt = Clock::now();
    auto contents = ReadWholeFile(hostPath);
    if (!contents)
        return nullptr;
    if (document == nullptr || document->Bytes() != contents->Bytes)
        document = std::make_shared<const IniDocument>(std::move(contents->Bytes));

    if (m_files.size() >= kMostFiles)
        m_files.clear();
    m_files.emplace(name, File{std::move(hostPath), contents->Status,
                               IsSettled(contents->Status, readAt), document});
    return document;
}

}  // namespace vornplatform
