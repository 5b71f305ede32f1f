#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <vornplatform/file_class.h>
#include <vornplatform/threads.h>

#include "win32/host_files.h"
#include "win32/paths.h"

using namespace vornplatform;

namespace {

/// Opens that find their file deleted before they hold it, and that then make it again.
constexpr int kCreateTries = 8;

/// The bits of the flags that choose how the file is shared, of which shareDenyNone is one value.
constexpr UINT kShareFlags = 0x70;

[[noreturn]] void ThrowFileException() {
    throw new CFileException;
}

/// As the class library asks of Windows, which shares a file only when told to.
Sharing SharingOf(UINT flags) {
    return (flags & kShareFlags) == CFile::shareDenyNone ? Sharing::WithOthers : Sharing::Exclusive;
}

}  // namespace

void CFileException::Delete() {
    delete this;
}

CFile::CFile(HANDLE file)
    : m_descriptor(DescriptorOf(file)), m_handle(file), m_closeOnDelete(false) {}

CFile::~CFile() {
    if (m_closeOnDelete)
        Close();
}

BOOL CFile::Open(const WCHAR* path, UINT flags) {
    Close();
    const std::filesystem::path file = host::HostPath(path);
    if ((flags & modeWrite) == 0) {
        struct stat status;
        m_descriptor = OpenForReading(file, status);
        if (m_descriptor < 0)
            return FALSE;
        const auto holder = HoldForReading(m_descriptor, file, SharingOf(flags));
        if (holder && *holder >= 0) {
            m_handle = HandleOf(m_descriptor, file, *holder);
            if (m_handle == nullptr)
                close(*holder);
        }
        if (!holder || (*holder >= 0 && m_handle == nullptr))
            Close();
        return m_descriptor >= 0;
    }

    const bool creating = (flags & modeCreate) != 0;
    if (creating)
        PrepareToCreate(file);
    const DWORD lastError = GetLastError();
    // A shared hold needs the file open for reading, where it is emulated with byte-range locks. A
    // file that its user may write but not read opens for writing alone, and is held as that
    // allows.
    const bool shared = SharingOf(flags) == Sharing::WithOthers;
    const int openFlags = (creating ? O_CREAT : 0) | O_CLOEXEC;
    for (int tries = 1;; ++tries) {
        m_descriptor = open(file.c_str(), (shared ? O_RDWR : O_WRONLY) | openFlags, DEFFILEMODE);
        if (m_descriptor < 0 && shared && errno == EACCES)
            m_descriptor = open(file.c_str(), O_WRONLY | openFlags, DEFFILEMODE);
        if (m_descriptor < 0)
            return FailOn(file, errno);
        struct stat status;
        if (fstat(m_descriptor, &status) == 0 && !S_ISREG(status.st_mode))
            return TRUE;  // A device is neither held nor emptied.
        if (Hold(m_descriptor, SharingOf(flags)) && StillNamed(m_descriptor, file))
            break;
        Close();
        if (!creating || GetLastError() != ERROR_FILE_NOT_FOUND || tries == kCreateTries)
            return FALSE;
    }
    // Only now: until it is held, the file may be another writer's.
    if (creating && ftruncate(m_descriptor, 0) != 0) {
        const int errorNumber = errno;
        Close();
        return FailOn(file, errorNumber);
    }
    SetLastError(lastError);
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    const auto done = ReadBytes(m_descriptor, buffer, count);
    if (!done)
        ThrowFileException();
    return static_cast<UINT>(*done);
}

void CFile::Write(const void* buffer, UINT count) {
    if (!WriteBytes(m_descriptor, buffer, count))
        ThrowFileException();
}

void CFile::Flush() {
    if (fsync(m_descriptor) != 0) {
        FailOn({}, errno);
        ThrowFileException();
    }
}

ULONGLONG CFile::GetLength() const {
    struct stat status;
    return fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
}

void CFile::Close() {
    if (m_handle != nullptr)
        CloseHandle(std::exchange(m_handle, nullptr));
    else if (m_descriptor >= 0)
        close(m_descriptor);
    m_descriptor = -1;
    m_closeOnDelete = true;
}

void CFile::Abort() {
    Close();
}
