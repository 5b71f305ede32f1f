#include "foundation/folders.h"

#include <array>

#include "foundation/bad_input.h"

void GetModuleFolder(HMODULE module, WCHAR* out) {
    WCHAR path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    GetLongPathNameW(path, path, MAX_PATH);

    const WideView file = FieldText(path);
    const std::size_t backslash = file.rfind(_T('\\'));
    CopyText({out, MAX_PATH}, file.substr(0, backslash == WideView::npos ? 0 : backslash + 1));
}

const WCHAR* GetModuleDir() {
    static const auto folder = [] {
        std::array<WCHAR, MAX_PATH> buffer{};
        GetModuleFolder(nullptr, buffer.data());
        return buffer;
    }();
    return folder.data();
}

BOOL GetAppDataFolder(WCHAR* out) {
    if (SHGetSpecialFolderPathW(nullptr, out, CSIDL_APPDATA, FALSE))
        return TRUE;
    out[0] = 0;  // The system does not say what a failure leaves there.
    return FALSE;
}

CString PathInFolder(const CString& folder, const WCHAR* rest) {
    return folder.IsEmpty() ? CString() : folder + rest;
}

bool CreateMultiDir(const WCHAR* path) {
    if (PathExists(path))
        return true;

    const CString folder(path);
    const int backslash = folder.ReverseFind(_T('\\'));
    if (backslash < 0)
        return false;
    CreateMultiDir(folder.Left(backslash));
    CreateDirectoryW(path, nullptr);
    return false;
}

void CopyFileIfMissing(const WCHAR* source, const WCHAR* target) {
    if (target == nullptr || *target == 0)
        return;
    if (!PathExists(target) && PathExists(source))
        CopyFileW(source, target, TRUE);
}

bool PathExists(const WCHAR* path) {
    return PathFileExistsW(path) != FALSE;
}
