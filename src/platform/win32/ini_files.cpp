#include <vornplatform/ini_files.h>

#include "win32/host_files.h"
#include "win32/ini_cache.h"
#include "win32/paths.h"
#include "win32/text.h"

using namespace vornplatform;

namespace {

/// Held from reading a file to replacing it, so that no write is lost. Readers do not wait for it.
constinit std::mutex g_writeMutex;

/// The key's value, which keeps its file alive; null when there is none.
std::shared_ptr<const std::u16string> FindValue(const WCHAR* section, const WCHAR* key,
                                                const WCHAR* path) {
    if (section == nullptr || key == nullptr)
        return nullptr;
    const auto document = IniCache::Instance().Read(path);
    return {document, document != nullptr ? document->Find(section, key) : nullptr};
}

std::u16string_view WithoutTrailingBlanks(const WCHAR* text) {
    const std::u16string_view view = text != nullptr ? text : u"";
    return view.substr(0, view.find_last_not_of(u' ') + 1);
}

UINT WrappedInteger(std::u16string_view text) {
    const bool isNegative = text.starts_with(u'-');
    if (isNegative || text.starts_with(u'+'))
        text.remove_prefix(1);

    UINT number = 0;
    for (; !text.empty() && text.front() >= u'0' && text.front() <= u'9'; text.remove_prefix(1))
        number = number * 10 + (text.front() - u'0');
    return isNegative ? 0 - number : number;
}

bool IsMissingFile(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

DWORD GetPrivateProfileStringW(const WCHAR* section, const WCHAR* key, const WCHAR* defaultText,
                               WCHAR* buffer, DWORD capacity, const WCHAR* path) {
    const auto value = FindValue(section, key, path);
    return CopyToBuffer(value != nullptr ? *value : WithoutTrailingBlanks(defaultText), buffer,
                        capacity);
}

UINT GetPrivateProfileIntW(const WCHAR* section, const WCHAR* key, int defaultValue,
                           const WCHAR* path) {
    const auto value = FindValue(section, key, path);
    return value != nullptr && !value->empty() ? WrappedInteger(*value) : defaultValue;
}

BOOL WritePrivateProfileStringW(const WCHAR* section, const WCHAR* key, const WCHAR* value,
                                const WCHAR* path) {
    if (section == nullptr || key == nullptr ||
        !IniDocument::CanHold(section, key, value != nullptr ? value : u""))
        return Fail(ERROR_INVALID_PARAMETER);

    const std::lock_guard lock(g_writeMutex);
    const DWORD earlierError = GetLastError();
    const auto existing = IniCache::Instance().Read(path);
    if (existing == nullptr && !IsMissingFile(GetLastError()))
        return FALSE;
    SetLastError(earlierError);

    const IniDocument empty("");
    const IniDocument& old = existing != nullptr ? *existing : empty;
    const std::string bytes =
        value != nullptr ? old.WithValue(section, key, value) : old.WithoutKey(section, key);
    if (existing != nullptr && bytes == old.Bytes())
        return TRUE;
    return ReplaceFile(host::HostPath(path), bytes);
}
