#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <vornplatform/file_class.h>

#include "win32/host_files.h"
#include "win32/paths.h"

using namespace vornplatform;

namespace {

[[noreturn]] void ThrowFileException() {
    throw new CFileException;
}

}  // namespace

void CFileException::Delete() {
    delete this;
}

CFile::~CFile() {
    Close();
}

BOOL CFile::Open(const WCHAR* path, UINT flags) {
    Close();
    const std::filesystem::path file = host::HostPath(path);
    if ((flags & modeWrite) == 0) {
        struct stat status;
        m_descriptor = OpenForReading(file, status);
        return m_descriptor >= 0;
    }

    int access = O_WRONLY;
    if ((flags & modeCreate) != 0) {
        access |= O_CREAT | O_TRUNC;
        PrepareToCreate(file);
    }
    // A folder does not open for writing.
    m_descriptor = open(file.c_str(), access | O_CLOEXEC, DEFFILEMODE);
    return m_descriptor >= 0 ? TRUE : FailOn(file, errno);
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
    if (fsync(m_descriptor) != 0)
        ThrowFileException();
}

ULONGLONG CFile::GetLength() const {
    struct stat status;
    return fstat(m_descriptor, &status) == 0 ? status.st_size : 0;
}

void CFile::Close() {
    if (m_descriptor >= 0)
        close(std::exchange(m_descriptor, -1));
}
