#include "settings/branding/system_name.h"

#include "foundation/folders.h"
#include "settings/branding/logo_file.h"
#include "settings/user/app_info.h"

namespace {

constexpr WCHAR kNameSection[] = _T("NAME");

CString RunCopy() {
    return CString(GetModuleDir()) + kLogoFileName;
}

CString ReadName(const WCHAR* section, const CString& file) {
    return ReadProfileText(section, _T("NAME"), _T(""), file, MAX_PATH);
}

}  // namespace

void CConfigSystemName::Init(const CString& userFolder, const CString& runFolder) {
    m_userCopy = PathInFolder(userFolder, CString(_T("\\")) + kLogoFileName);
    CopyFileIfMissing(runFolder + kLogoFileName, m_userCopy);
}

CString CConfigSystemName::GetLogoText() const {
    return ReadName(kNameSection, GetCopyInUse());
}

bool CConfigSystemName::IsUpdateLogoText() const {
    return ReadName(kNameSection, RunCopy()).IsEmpty();
}

int CConfigSystemName::GetLogoShowRect() const {
    return ReadLogoPosition(GetCopyInUse());
}

void CConfigSystemName::SetLogoShowRect(int position) const {
    WriteLogoPosition(m_userCopy, position);
}

CString CConfigSystemName::GetDefineLogoText() const {
    return ReadName(kLogoSection, RunCopy());
}

CString CConfigSystemName::GetSvrConfigURL() const {
    return g_appInfo.GetInstallFileUrl(kLogoFileName);
}

CString CConfigSystemName::GetCopyInUse() const {
    return IsUpdateLogoText() ? m_userCopy : RunCopy();
}
