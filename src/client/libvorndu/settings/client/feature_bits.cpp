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
      m_mainMask(ReadProfileInt(kMainSection, kMaskKey, 0, m_path)),
      m_subMask(ReadProfileInt(kSubSection, kMaskKey, 0, m_path)) {}

void CVersionsMgr::SaveVersionToFile() const {
    if (m_mainMask == 0) {
        DeleteFileW(m_path);
        return;
    }
    WriteProfileInt(kMainSection, kMaskKey, m_mainMask, m_path);
    WriteProfileInt(kSubSection, kMaskKey, m_subMask, m_path);
}
