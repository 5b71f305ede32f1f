#include "actions/record_file.h"

#include <algorithm>
#include <atomic>

namespace {

/// A save is written into a sibling of its file, "<file>.<process id>-<serial>.tmp", then renamed.
/// No two writers that run at once have the same name, and a writer knows the siblings of its file
/// by their names, whoever wrote them.
constexpr WCHAR kSiblingEnd[] = _T(".tmp");

/// A save begins again with a new sibling when another writer has the name, or has deleted the
/// sibling between its writing and its renaming, taking it for a crashed writer's. Either is rare,
/// and the second means that another save has succeeded meanwhile.
constexpr int kSaveTries = 8;

CString NewSiblingPath(const CString& path) {
    static std::atomic<unsigned> serial{0};
    CString sibling;
    sibling.Format(_T("%s.%u-%u%s"), path, GetCurrentProcessId(), ++serial, kSiblingEnd);
    return sibling;
}

bool IsNumber(const CString& text) {
    for (int index = 0; index < text.GetLength(); ++index) {
        if (text.GetAt(index) < _T('0') || text.GetAt(index) > _T('9'))
            return false;
    }
    return !text.IsEmpty();
}

/// Whether `name` is that of a sibling of the file `fileName`. Case is ignored, as in the search.
bool IsSiblingName(CString name, CString fileName) {
    name.MakeLower();
    fileName.MakeLower();
    const int endLength = CString(kSiblingEnd).GetLength();
    const int start = fileName.GetLength() + 1;
    const int dash = name.Find(_T('-'), start);
    return name.Left(start) == fileName + _T('.') && dash > start &&
           name.Mid(name.GetLength() - endLength) == kSiblingEnd &&
           IsNumber(name.Mid(start, dash - start)) &&
           IsNumber(name.Mid(dash + 1, name.GetLength() - endLength - dash - 1));
}

/// Deletes the siblings that crashed writers left. Those of live writers are open, and stay.
void RemoveLeftSiblings(const CString& path) {
    const int nameStart = std::max(path.ReverseFind(_T('\\')), path.ReverseFind(_T('/'))) + 1;
    const CString folder = path.Left(nameStart);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(path + _T(".*-*") + kSiblingEnd, &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (IsSiblingName(found.cFileName, path.Mid(nameStart)))
            DeleteFileW(folder + found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

/// The file stays open, so that no other writer deletes it, until it is written and on disk.
/// Between its closing and its renaming another writer may still take it for a crashed one's; the
/// save then begins again.
bool WriteRecords(const CString& path, const std::vector<const void*>& records, UINT recordSize) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return false;
    try {
        for (const void* record : records)
            file.Write(record, recordSize);
        file.Flush();
        file.Close();
    } catch (CFileException* error) {
        error->Delete();
        return false;
    }
    return true;
}

}  // namespace

ReadResult detail::ReadRecords(const CString& path, void* buffer, UINT recordSize,
                               const std::function<void()>& take) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone)) {
        const DWORD error = GetLastError();
        const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
        return missing ? ReadResult::Missing : ReadResult::Failed;
    }
    try {
        while (file.Read(buffer, recordSize) == recordSize)
            take();
    } catch (CFileException* error) {
        error->Delete();
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

bool detail::ReplaceRecords(const CString& path, const std::vector<const void*>& records,
                            UINT recordSize) {
    for (int tries = 0; tries < kSaveTries; ++tries) {
        const CString sibling = NewSiblingPath(path);
        if (!WriteRecords(sibling, records, recordSize)) {
            if (GetLastError() == ERROR_SHARING_VIOLATION)
                continue;  // A writer of the same name, in a process elsewhere.
            DeleteFileW(sibling);
            return false;
        }
        if (MoveFileExW(sibling, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            RemoveLeftSiblings(path);
            return true;
        }
        const bool lost = GetLastError() == ERROR_FILE_NOT_FOUND;
        DeleteFileW(sibling);
        if (!lost)
            return false;
    }
    return false;
}
