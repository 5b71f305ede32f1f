#include <vorndu/app_info.h>

#include "foundation/bad_input.h"
#include "settings/user/app_info.h"
#include "settings/user/server_version.h"

void COMMONAPP_SetLoginInfo(const WCHAR* directoryServer, unsigned short port, const WCHAR* company,
                            const WCHAR* user, const WCHAR* password) {
    g_appInfo.SetLoginInfo({directoryServer, port, company, user, password});
}

CString COMMONAPP_GetDirSvrIP() {
    return g_appInfo.GetLoginInfo().DirectoryServer;
}

unsigned short COMMONAPP_GetDirSvrPort() {
    return g_appInfo.GetLoginInfo().Port;
}

CString COMMONAPP_GetLoginCmp() {
    return g_appInfo.GetLoginInfo().Company;
}

CString COMMONAPP_GetLoginUsr() {
    return g_appInfo.GetLoginInfo().User;
}

CString COMMONAPP_GetLoginPwd() {
    return g_appInfo.GetLoginInfo().Password;
}

void COMMONAPP_SetAppInfo(const _tagGPSAppInfo& info) {
    g_appInfo.SetAppInfo(info);
}

_tagGPSAppInfo COMMONAPP_GetAppInfo() {
    return g_appInfo.GetAppInfo();
}

int COMMONAPP_GetWebPort() {
    return g_appInfo.GetAppInfo().WebPort;
}

CString COMMONAPP_GetWebUrl() {
    return g_appInfo.GetWebUrl();
}

void COMMONAPP_GetWebUrl(WCHAR* out) {
    if (out != nullptr)
        CopyText({out, MAX_PATH}, ViewOf(g_appInfo.GetWebUrl()));
}

void COMMONAPP_GetUpgradeUrl(WCHAR* /*out*/) {}

void COMMONSVRVER_SetSvrVer(int version) {
    g_serverVersion.SetSvrVer(version);
}

int COMMONSVRVER_IsSvrVer(int version) {
    return g_serverVersion.IsSvrVer(version);
}

int COMMONSVRVER_IsSvrVerV6() {
    return g_serverVersion.IsSvrVerV6();
}

int COMMONSVRVER_IsSvrVerV7() {
    return g_serverVersion.IsSvrVerV7();
}
