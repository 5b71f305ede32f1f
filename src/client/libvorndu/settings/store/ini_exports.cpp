#include <vorndu/ini.h>

#include "settings/client/language_manager.h"
#include "settings/store/config_store.h"
#include "settings/user/privilege_manager.h"

void COMMONINI_Initialize() {
    g_config.Initialize(g_languages.GetCurrentLangType());
    g_privileges.UpdateShieldPrivilege();
}

int COMMONINI_ReadIniInt(int id) {
    return g_config.ReadIniInt(id);
}

CString COMMONINI_ReadIniStr(int id) {
    return g_config.ReadIniStr(id);
}

int COMMONINI_WriteIniInt(int id, int value) {
    return g_config.WriteIniInt(id, value);
}

int COMMONINI_WriteIniStr(int id, const WCHAR* text) {
    return g_config.WriteIniStr(id, text);
}

CString COMMONINI_ReadIniStrEx(int id, int index) {
    return g_config.ReadIniStrEx(id, index);
}

int COMMONINI_WriteIniStrEx(int id, int index, const WCHAR* text) {
    return g_config.WriteIniStrEx(id, index, text);
}

int COMMONINI_UpdateIniInt(int id, int value) {
    return g_config.UpdateIniInt(id, value);
}

int COMMONINI_UpdateIniStr(int id, const WCHAR* text) {
    return g_config.UpdateIniStr(id, text);
}

void COMMONINI_SaveINIToFile(const WCHAR* path) {
    g_config.SaveINIToFile(path);
}
