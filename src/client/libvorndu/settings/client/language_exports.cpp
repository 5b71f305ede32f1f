#include <vorndu/languages.h>

#include "settings/client/language_manager.h"

void COMMONLANG_Initialize() {}

void COMMONLANG_ReadLanguage(CString& path) {
    g_languages.ReadLanguage(path);
}

void COMMONLANG_ReadLanguage(CString& path, int language) {
    g_languages.ReadLanguage(path, language);
}

CString COMMONLANG_GetCurrentLangFile() {
    return g_languages.GetCurrentLangFile();
}

int COMMONLANG_GetCurrentLangType() {
    return g_languages.GetCurrentLangType();
}

void COMMONLANG_SaveLang(int language) {
    g_languages.SaveLang(language);
}

int COMMONLANG_GetLangCount() {
    return g_languages.GetLangCount();
}

CString COMMONLANG_GetLangFileName(int language) {
    return g_languages.GetLangFileName(language);
}

void COMMONLANG_InitLangCmb(CComboBox& box) {
    g_languages.InitLangCmb(box);
}

void COMMONLANG_InitLangCmb(CComboBox& box, int inLanguage) {
    g_languages.InitLangCmb(box, inLanguage);
}

void COMMONLANG_InitLangListBox(CListBox& box, int inLanguage) {
    g_languages.InitLangListBox(box, inLanguage);
}

void COMMONLANG_UpdateLangText(int inLanguage, int language, const CString& name) {
    g_languages.UpdateLangText(inLanguage, language, name);
}

CString COMMONLANG_GetMDVRConfigLangPath(const WCHAR* subFolder) {
    return subFolder != nullptr ? g_languages.GetMDVRConfigLangPath(subFolder) : CString();
}

CString COMMONLANG_GetAlarmLangLangPath(const WCHAR* folder) {
    return folder != nullptr ? g_languages.GetAlarmLangLangPath(folder) : CString();
}

CString COMMONLANG_GetFullFilePath(const WCHAR* folder) {
    return folder != nullptr ? g_languages.GetFullFilePath(folder) : CString();
}
