#include "support/client.h"

namespace test {

void StartClient() {
    WriteIdLanguageFile(kLanguageFile);
    COMMONCONFIG_Initialize(CONFIG_PHASE_START);
    COMMONINI_Initialize();
}

void LogIn() {
    COMMONAPP_SetLoginInfo(_T("10.0.0.1"), 6605, _T("company"), _T("u1"), _T("secret"));
    COMMONCONFIG_Initialize(CONFIG_PHASE_LOGIN);
}

void SetServerUtf8(bool isUtf8) {
    _tagGPSAppInfo info = COMMONAPP_GetAppInfo();
    info.IsUTF8 = isUtf8;
    COMMONAPP_SetAppInfo(info);
}

}  // namespace test
