#pragma once

#include <vornplatform/object.h>

/// What CFile throws, by pointer, when a read, a write or a flush fails, which has set the last
/// error. The catcher calls Delete.
class VORNPLATFORM_API CFileException : public CObject {
public:
    void Delete();
};

/// An unbuffered binary file.
///
/// As on Windows, a file that a CFile has open cannot be deleted: DeleteFileW fails with
/// ERROR_SHARING_VIOLATION until it is closed. Without shareDenyNone the file is this CFile's
/// alone, and an Open of it elsewhere fails the same way. Other programs are not bound by either.
class VORNPLATFORM_API CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0,
        modeWrite = 0x1,
        shareDenyNone = 0x40,
        modeCreate = 0x1000,  ///< Creates the file, or empties it.
    };

    CFile() = default;
    /// Takes over a handle that CreateFileW gave. As in the class library, the destructor then
    /// leaves it open: Close or Abort closes it, as CloseHandle does.
    explicit CFile(HANDLE file);
    /// Closes a file that Open opened, without reporting a failure.
    ~CFile() override;

    /// On failure GetLastError says why. A folder does not open, and for reading, nothing does that
    /// is not a regular file: a pipe or a device is refused at once with ERROR_ACCESS_DENIED. A
    /// file opened to read is never written: Write throws.
    BOOL Open(const WCHAR* path, UINT flags);
    /// Answers fewer bytes than were asked for only at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    /// Returns when what was written is on disk.
    void Flush();
    ULONGLONG GetLength() const;
    void Close();
    /// Closes the file, and reports nothing.
    void Abort();

private:
    int m_descriptor = -1;
    HANDLE m_handle = nullptr;  ///< A handle taken over, which owns the descriptor.
    bool m_closeOnDelete = true;
};
