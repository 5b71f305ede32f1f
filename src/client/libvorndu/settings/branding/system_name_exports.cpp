#include <vorndu/system_name.h>

#include "settings/branding/system_name.h"

CString COMMONSYSNAME_GetLogoText() {
    return g_systemName.GetLogoText();
}

int COMMONSYSNAME_IsUpdateLogoText() {
    return g_systemName.IsUpdateLogoText();
}

int COMMONSYSNAME_GetLogoShowRect() {
    return g_systemName.GetLogoShowRect();
}

void COMMONSYSNAME_SetLogoShowRect(int position) {
    g_systemName.SetLogoShowRect(position);
}

CString COMMONSYSNAME_GetDefineLogoText() {
    return g_systemName.GetDefineLogoText();
}

CString COMMONSYSNAME_GetConfigPath() {
    return g_systemName.GetConfigPath();
}

CString COMMONSYSNAME_GetSvrConfigURL() {
    return g_systemName.GetSvrConfigURL();
}
