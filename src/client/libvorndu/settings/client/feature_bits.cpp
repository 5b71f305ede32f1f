#include "settings/client/feature_bits.h"

#include "foundation/folders.h"
#include "foundation/ini_access.h"

namespace {

constexpr WCHAR kMainSection[] = _T("VERSIONS");
constexpr WCHAR kSubSection[] = _T("VERSIONS_SUB");
constexpr WCHAR kMaskKey[] = _T("Client");

}  // namespace

CVersionsMgr::CVersionsMgr()
    : m_path(CString(GetModuleDir()) + _T("Versions.ini")),
      m_mainMask(ReadMask(kMainSection, m_path)),
      m_subMask(ReadMask(kSubSection, m_path)) {}

CVersionsMgr::Mask CVersionsMgr::ReadMask(const WCHAR* section, const CString& path) {
    SetLastError(ERROR_SUCCESS);
    const int bits = ReadProfileInt(section, kMaskKey, 0, path);
    return {bits, !ProfileReadFailed()};
}

void CVersionsMgr::SaveVersionToFile() const {
    // A mask that could not be read says nothing of what the file holds.
    if (m_mainMask.IsKnown && m_mainMask.Bits == 0) {
        DeleteFileW(m_path);
        return;
    }
    if (m_mainMask.IsKnown)
        WriteProfileInt(kMainSection, kMaskKey, m_mainMask.Bits, m_path);
    if (m_subMask.IsKnown)
        WriteProfileInt(kSubSection, kMaskKey, m_subMask.Bits, m_path);
}
