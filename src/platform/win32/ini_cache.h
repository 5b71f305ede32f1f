#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "win32/ini_document.h"

namespace vornplatform {

/// The INI files that have been read, parsed. One that has not changed costs one stat.
class IniCache {
public:
    /// Never destroyed: the libraries read and write their files while they are unloaded.
    static IniCache& Instance();

    /// The file as it is on disk now; null, with the last error set, when it cannot be read.
    std::shared_ptr<const IniDocument> Read(const WCHAR* path);

private:
    struct File {
        std::filesystem::path HostPath;
        struct stat Status;
        /// Whether every later change is sure to show in the status.
        bool IsSettled;
        std::shared_ptr<const IniDocument> Document;
    };

    std::mutex m_mutex;
    std::map<std::u16string, File, std::less<>> m_files;
};

}  // namespace vornplatform
