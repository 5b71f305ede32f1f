#include <vorndu/client_folders.h>

#include "foundation/folders.h"
#include "settings/client/client_folders.h"

void COMMONCONFIG_Initialize(int phase) {
    g_clientFolders.Initialize(phase);
}

CString COMMONCONFIG_GetAppPath() {
    return g_clientFolders.GetFolders().Run;
}

CString COMMONCONFIG_GetAppDataPath() {
    return g_clientFolders.GetFolders().Data;
}

CString COMMONCONFIG_GetUserAppDataPath() {
    return g_clientFolders.GetFolders().User;
}

CString COMMONCONFIG_GetPreviewPath() {
    return g_clientFolders.GetFolders().Preview;
}

CString COMMONCONFIG_GetArmActionPath() {
    return g_clientFolders.GetFolders().AlarmActions;
}

CString COMMONCONFIG_GetDevUserInfoPath() {
    return g_clientFolders.GetFolders().DeviceUserInfo;
}

CString COMMONCONFIG_GetAlarmWavPath() {
    return g_clientFolders.GetFolders().AlarmSounds;
}

CString COMMONCONFIG_GetMarkerPicturFolder() {
    return g_clientFolders.GetFolders().MarkerPictures;
}

int COMMONCONFIG_CheckVexaConfigPath(CString folder) {
    return CMgrConfig::CheckVexaConfigPath(folder);
}

int CheckVexaConfigPath(const WCHAR* folder) {
    return folder != nullptr && (PathExists(folder) || CreateDirectoryW(folder, nullptr));
}

int IsFileEixt(const WCHAR* path, unsigned long& length) {
    length = 0;
    if (path == nullptr || !PathExists(path))
        return 0;
    if (CFile file; file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        length = static_cast<DWORD>(file.GetLength());
    return 1;
}
