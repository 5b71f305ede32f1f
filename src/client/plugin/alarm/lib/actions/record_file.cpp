#include "actions/record_file.h"

namespace {

/// One fixed name, so that the next save clears away what a crash has left.
constexpr WCHAR kSiblingSuffix[] = _T(".tmp");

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
    const CString sibling = path + kSiblingSuffix;
    if (WriteRecords(sibling, records, recordSize) &&
        MoveFileExW(sibling, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;

    DeleteFileW(sibling);
    return false;
}
