#include "settings/branding/logo_manager.h"

#include <vorndu/client_folders.h>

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
    m_folder = userFolder + _T("\\logo\\");
    CheckVexaConfigPath(m_folder);
    m_userLogo = m_folder + kLogoPicture;
    m_downloadFile = m_folder + kServerPicture + _T(".tmp");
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
    return m_folder + kServerPicture;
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
