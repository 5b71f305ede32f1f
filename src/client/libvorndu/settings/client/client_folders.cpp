#include "settings/client/client_folders.h"

#include <vorndu/client_folders.h>

#include "foundation/bad_input.h"
#include "foundation/folders.h"
#include "foundation/language.h"
#include "settings/branding/logo_manager.h"
#include "settings/branding/system_name.h"
#include "settings/client/language_manager.h"
#include "settings/store/config_store.h"
#include "settings/user/app_info.h"

namespace {

using Folders = CMgrConfig::Folders;

struct SubFolder {
    CString Folders::*Folder;
    CString Folders::*Parent;
    const WCHAR* Suffix;
};

constexpr SubFolder kFoldersOfALogin[] = {
    {&Folders::VideoPollGroups, &Folders::User, _T("\\VideoPollGroup\\")},
    {&Folders::Preview, &Folders::User, _T("\\Preview\\")},
    {&Folders::DeviceUserInfo, &Folders::User, _T("\\DevUserInfo\\")},
    {&Folders::AlarmActions, &Folders::User, _T("\\AlarmAction\\")},
    {&Folders::MarkerPictures, &Folders::User, _T("")},
    {&Folders::AlarmSounds, &Folders::Run, _T("AlarmWav\\")},
    {&Folders::TreeInfo, &Folders::User, _T("\\TreeInfo\\")},
};

/// Without an application-data folder the folders of the data folder are empty, and there is
/// nothing to make: an empty path would name the current folder.
void MakeFolder(const CString& folder) {
    if (!folder.IsEmpty())
        CMgrConfig::CheckVexaConfigPath(folder);
}

}  // namespace

CMgrConfig::CMgrConfig() {
    m_folders.Run = GetModuleDir();
    if (WCHAR appData[MAX_PATH] = {}; GetAppDataFolder(appData))
        m_folders.Data = CString(appData) + _T("\\vexa9");
    m_folders.User = m_folders.Data;
}

void CMgrConfig::Initialize(int phase) {
    if (phase == CONFIG_PHASE_START)
        StartClient();
    else
        StartUser();
}

int CMgrConfig::CheckVexaConfigPath(const CString& folder) {
    if (PathExists(folder))
        return 1;
    return static_cast<int>(CreateDirectoryW(folder, nullptr) ? ERROR_SUCCESS : GetLastError());
}

void CMgrConfig::StartClient() {
    MakeFolder(m_folders.User);
    g_config.Init(m_folders.User, m_folders.Run);
    g_languages.Init(m_folders.User, m_folders.Run);

    CString languageFile;
    g_languages.ReadLanguage(languageFile);
    CLanguage::GetInstance()->SetLanguageFile(languageFile);
}

void CMgrConfig::StartUser() {
    const CMgrAppInfo::Login& login = g_appInfo.GetLoginInfo();
    m_folders.User = PathInFolder(m_folders.Data, Formatted(_T("\\%s_%s"), SafePathName(login.User),
                                                            SafePathName(login.DirectoryServer)));
    MakeFolder(m_folders.User);
    g_logo.Init(m_folders.User);
    g_systemName.Init(m_folders.User, m_folders.Run);

    for (const SubFolder& sub : kFoldersOfALogin) {
        m_folders.*sub.Folder = PathInFolder(m_folders.*sub.Parent, sub.Suffix);
        MakeFolder(m_folders.*sub.Folder);
    }
    g_config.SetTreeInfoDir(m_folders.TreeInfo);
}
