#include <vector>

#include <vornplatform/ini_files.h>

#include "win32/host_files.h"
#include "win32/ini_cache.h"
#include "win32/paths.h"
#include "win32/text.h"

using namespace vornplatform;

namespace {

/// Held from reading a file to replacing it, so that no write is lost. Readers do not wait for it.
constinit std::mutex g_writeMutex;

/// The key's value, which keeps its file alive; null, with the last error set, when there is none.
std::shared_ptr<const std::u16string> FindValue(const WCHAR* section, const WCHAR* key,
                                                const WCHAR* path) {
    const auto document = IniCache::Instance().Read(path);
    if (document == nullptr)
        return nullptr;
    const std::u16string* value = document->Find(section, key);
    if (value == nullptr)
        SetLastError(ERROR_FILE_NOT_FOUND);
    return {document, value};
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

/// A name too long to be given cannot be there either.
bool IsMissingFile(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
           error == ERROR_FILENAME_EXCED_RANGE;
}

/// Each name and its terminator, then one more terminator. A list too long for the buffer ends
/// with two terminators after as much as fits, and the answer is the capacity less two.
DWORD CopyListToBuffer(const std::vector<std::u16string>& names, WCHAR* buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0)
        return 0;
    std::u16string list;
    for (const std::u16string& name : names)
        list.append(name).push_back(0);

    if (list.size() < capacity) {
        std::char_traits<WCHAR>::copy(buffer, list.data(), list.size());
        buffer[list.size()] = 0;
        if (list.empty() && capacity > 1)
            buffer[1] = 0;  // An empty list, too, ends with two terminators.
        return static_cast<DWORD>(list.size());
    }
    if (capacity < 2) {
        buffer[0] = 0;
        return 0;
    }
    const DWORD kept = capacity - 2;
    // Cut at a whole character: a lone half of a pair becomes a third terminator.
    CopyToBuffer(list.substr(0, kept + 1), buffer, kept + 1);
    buffer[kept] = 0;
    buffer[kept + 1] = 0;
    return kept;
}

/// The names of the sections, or of the keys of one, as a list.
DWORD GetNames(const WCHAR* section, const WCHAR* defaultText, WCHAR* buffer, DWORD capacity,
               const WCHAR* path) {
    const auto document = IniCache::Instance().Read(path);
    if (section == nullptr)
        return CopyListToBuffer(
            document != nullptr ? document->SectionNames() : std::vector<std::u16string>{}, buffer,
            capacity);

    const auto* keys = document != nullptr ? document->KeyNames(section) : nullptr;
    if (keys != nullptr && !keys->empty())
        return CopyListToBuffer(*keys, buffer, capacity);
    // A section without keys gives the default, as a missing key does.
    if (document != nullptr)
        SetLastError(ERROR_FILE_NOT_FOUND);
    return CopyToBuffer(WithoutTrailingBlanks(defaultText), buffer, capacity);
}

}  // namespace

DWORD GetPrivateProfileStringW(const WCHAR* section, const WCHAR* key, const WCHAR* defaultText,
                               WCHAR* buffer, DWORD capacity, const WCHAR* path) {
    if (section == nullptr || key == nullptr)
        return GetNames(section, defaultText, buffer, capacity, path);
    const auto value = FindValue(section, key, path);
    return CopyToBuffer(value != nullptr ? *value : WithoutTrailingBlanks(defaultText), buffer,
                        capacity);
}

UINT GetPrivateProfileIntW(const WCHAR* section, const WCHAR* key, int defaultValue,
                           const WCHAR* path) {
    if (section == nullptr || key == nullptr)
        return defaultValue;
    const auto value = FindValue(section, key, path);
    return value != nullptr && !value->empty() ? WrappedInteger(*value) : defaultValue;
}

BOOL WritePrivateProfileStringW(const WCHAR* section, const WCHAR* key, const WCHAR* value,
                                const WCHAR* path) {
    // Writes reach the disk at once, so there is no cache to flush.
    if (section == nullptr && key == nullptr && value == nullptr)
        return TRUE;
    const bool isDeletion = key == nullptr || value == nullptr;
    if (section == nullptr ||
        !IniDocument::CanHold(section, key != nullptr ? key : u"", isDeletion ? u"" : value))
        return Fail(ERROR_INVALID_PARAMETER);

    const std::lock_guard lock(g_writeMutex);
    const DWORD earlierError = GetLastError();
    const auto existing = IniCache::Instance().Read(path);
    const DWORD readError = GetLastError();
    if (existing == nullptr && !IsMissingFile(readError))
        return FALSE;
    // There is nothing to delete from a file that does not exist, and nothing to create; but a
    // missing folder fails, as a write there does.
    if (existing == nullptr && isDeletion && readError != ERROR_FILE_NOT_FOUND)
        return FALSE;
    SetLastError(earlierError);
    if (existing == nullptr && isDeletion)
        return TRUE;

    const IniDocument empty("");
    const IniDocument& old = existing != nullptr ? *existing : empty;
    const std::string bytes = key == nullptr     ? old.WithoutSection(section)
                              : value == nullptr ? old.WithoutKey(section, key)
                                                 : old.WithValue(section, key, value);
    if (existing != nullptr && bytes == old.Bytes())
        return TRUE;
    return ReplaceFile(host::HostPath(path), bytes);
}
