#include "settings/branding/logo_manager.h"

#include <vorndu/client_folders.h>

#include "foundation/folders.h"
#include "settings/branding/logo_file.h"
#include "settings/theme/path_manager.h"
#include "settings/user/app_info.h"

namespace {

constexpr WCHAR kLogoPicture[] = _T("logo.png");
constexpr WCHAR kServerPicture[] = _T("svrlogo.png");

CString ThemeCopy() {
    return g_themePaths.GetLogoThemePath() + kLogoFileName;
}

}  // namespace

void CMgrLogo::Init(const CString& userFolder) {
    m_folder = PathInFolder(userFolder, _T("\\logo\\"));
    m_hasNoFolder = m_folder.IsEmpty();
    if (!m_hasNoFolder)
        CheckVexaConfigPath(m_folder);
    m_userLogo = PathInFolder(m_folder, kLogoPicture);
    m_downloadFile = PathInFolder(m_folder, CString(kServerPicture) + _T(".tmp"));
}

CString CMgrLogo::GetLogoFilePath() {
    if (PathExists(m_userLogo)) {
        m_level = LOGO_LEVEL_USER;
        return m_userLogo;
    }
    if (CString themeLogo = GetLocalLogoPath(); PathExists(themeLogo)) {
        m_level = LOGO_LEVEL_THEME;
        return themeLogo;
    }
    m_level = LOGO_LEVEL_SERVER;
    // Before a login the folder is not yet known, and the name stands alone, as it always has.
    return m_hasNoFolder ? CString() : m_folder + kServerPicture;
}

CString CMgrLogo::GetLocalLogoPath() const {
    return g_themePaths.GetLogoThemePath() + _T("logo_ex.png");
}

CString CMgrLogo::GetSvrLogoURL() const {
    return g_appInfo.GetInstallFileUrl(kLogoPicture);
}

int CMgrLogo::GetLogoShowRect() const {
    return ReadLogoPosition(ThemeCopy());
}

void CMgrLogo::SetLogoShowRect(int position) const {
    WriteLogoPosition(ThemeCopy(), position);
}
