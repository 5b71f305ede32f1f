#include <dlfcn.h>
#include <link.h>

#include <vector>

#include <vornplatform/modules.h>

#include "win32/failure.h"
#include "win32/paths.h"
#include "win32/text.h"
#include "win32/utf8.h"

namespace fs = std::filesystem;
using namespace vornplatform;

// A module's handle is the dynamic loader's.

namespace {

struct Module {
    HMODULE Handle;
    fs::path File;
};

fs::path ExecutableFile() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored);
}

/// The handle of a library that is loaded, or of the executable for null, without a reference.
HMODULE BorrowHandle(const char* file) {
    void* handle = dlopen(file, RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr)
        dlclose(handle);
    return static_cast<HMODULE>(handle);
}

std::vector<Module> LoadedModules() {
    // The names come first: nothing may be opened while the loader is listing.
    std::vector<std::string> files;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &files);

    std::vector<Module> modules{{BorrowHandle(nullptr), ExecutableFile()}};
    for (const std::string& file : files) {
        if (HMODULE handle = file.empty() ? nullptr : BorrowHandle(file.c_str()))
            modules.push_back({handle, file});
    }
    return modules;
}

/// Empty for a handle that belongs to no loaded module.
fs::path FileOf(HMODULE handle) {
    for (const Module& module : LoadedModules()) {
        if (module.Handle == handle)
            return module.File;
    }
    return {};
}

bool IsBareName(std::u16string_view path) {
    return path.find_first_of(u"\\/:") == std::u16string_view::npos;
}

/// "libx.so" names "libx.so.1" too.
bool HasFileName(const Module& module, std::u16string_view name) {
    const std::u16string own = DecodeUtf8(module.File.filename().native());
    const std::size_t version = own.find(u".so.");
    return EqualIgnoringCase(own, name) ||
           (version != std::u16string::npos &&
            EqualIgnoringCase(own.substr(0, version) + u".so", name));
}

/// A bare name is looked for beside the executable, and then left to the dynamic loader.
fs::path LibraryFile(const WCHAR* path) {
    std::error_code ignored;
    if (!IsBareName(path))
        return fs::absolute(host::HostPath(path), ignored);
    const std::u16string beside = WindowsPath(ExecutableFile().parent_path()) + u'\\' + path;
    const fs::path file = host::HostPath(beside.c_str());
    return fs::exists(file, ignored) ? file : fs::path(EncodeUtf8(path));
}

}  // namespace

HMODULE LoadLibraryExW(const WCHAR* path, HANDLE /*file*/, DWORD /*flags*/) {
    const fs::path library = path != nullptr ? LibraryFile(path) : fs::path();
    // Loading reads the file: a pipe or a device in its place would make it wait, or read for ever.
    std::error_code error;
    const fs::file_status status = fs::status(library, error);
    const bool isUnreadable = fs::exists(status) && !fs::is_regular_file(status);
    void* handle =
        library.empty() || isUnreadable ? nullptr : dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        SetLastError(ERROR_MOD_NOT_FOUND);
    return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    void* address = module != nullptr && name != nullptr ? dlsym(module, name) : nullptr;
    if (address == nullptr)
        SetLastError(ERROR_PROC_NOT_FOUND);
    return reinterpret_cast<FARPROC>(address);
}

BOOL FreeLibrary(HMODULE module) {
    return module != nullptr && dlclose(module) == 0 ? TRUE : Fail(ERROR_INVALID_HANDLE);
}

DWORD GetModuleFileNameW(HMODULE module, WCHAR* path, DWORD capacity) {
    const fs::path file = module == nullptr ? ExecutableFile() : FileOf(module);
    if (file.empty())
        return Fail(ERROR_MOD_NOT_FOUND);

    const std::u16string text = WindowsPath(file);
    const DWORD length = CopyToBuffer(text, path, capacity);
    if (length == text.size())
        return length;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return path != nullptr ? capacity : 0;
}

HMODULE GetModuleHandleW(const WCHAR* name) {
    if (name == nullptr)
        return BorrowHandle(nullptr);

    std::error_code ignored;
    for (const Module& module : LoadedModules()) {
        if (IsBareName(name) ? HasFileName(module, name)
                             : fs::equivalent(module.File, host::HostPath(name), ignored))
            return module.Handle;
    }
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}
