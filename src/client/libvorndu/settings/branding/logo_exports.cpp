#include <vorndu/logo.h>

#include "settings/branding/logo_manager.h"

CString COMMONLOGO_GetLogoFilePath() {
    return g_logo.GetLogoFilePath();
}

int COMMONLOGO_GetLevel() {
    return g_logo.GetLevel();
}

CString COMMONLOGO_GetLogoFloderPath() {
    return g_logo.GetLogoFloderPath();
}

CString COMMONLOGO_GetDefineLogoPath() {
    return g_logo.GetDefineLogoPath();
}

CString COMMONLOGO_GetLocalLogoPath() {
    return g_logo.GetLocalLogoPath();
}

CString COMMONLOGO_GetSvrLogoURL() {
    return g_logo.GetSvrLogoURL();
}

CString COMMONLOGO_GetTmpLogoFile() {
    return g_logo.GetTmpLogoFile();
}

int COMMONLOGO_GetLogoShowRect() {
    return g_logo.GetLogoShowRect();
}

void COMMONLOGO_SetLogoShowRect(int position) {
    g_logo.SetLogoShowRect(position);
}
