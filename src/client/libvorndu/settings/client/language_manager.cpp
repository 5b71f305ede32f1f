#include "settings/client/language_manager.h"

#include <vorndu/languages.h>

#include "foundation/folders.h"
#include "foundation/ini_access.h"

namespace {

constexpr WCHAR kLanguageSection[] = _T("LANGUAGE");
constexpr WCHAR kChoiceKey[] = _T("CUR_LANG");
constexpr WCHAR kFallbackFile[] = _T("english");

CString NameSection(int inLanguage) {
    return Formatted(_T("LANG%d"), inLanguage);
}

CString NameKey(int language) {
    return Formatted(_T("NAME%d"), language);
}

void SendText(const CWnd& box, UINT message, int position, const CString& text) {
    SendMessageW(box.m_hWnd, message, position, reinterpret_cast<LPARAM>(text.GetString()));
}

}  // namespace

void CLangMgr::Init(const CString& dataFolder, const CString& runFolder) {
    m_workingCopy = PathInFolder(dataFolder, _T("\\Lang.ini"));
    m_installCopy = runFolder + _T("Lang.ini");
    CopyFileIfMissing(m_installCopy, m_workingCopy);
}

void CLangMgr::ReadLanguage(CString& path) {
    ReadLanguage(path, GetCurrentLangType());
}

void CLangMgr::ReadLanguage(CString& path, int language) {
    const bool onlyEnglish = ReadProfileInt(_T("CONFIG"), _T("OnlyEnglish"), 0, m_installCopy) != 0;
    m_currentFile = onlyEnglish ? CString(kFallbackFile) : ReadFileName(language, kFallbackFile);
    path.Format(_T("%sLanguage\\%s"), GetModuleDir(), m_currentFile);
}

int CLangMgr::GetCurrentLangType() const {
    return ReadProfileInt(kLanguageSection, kChoiceKey, 0, m_workingCopy);
}

void CLangMgr::SaveLang(int language) const {
    WriteProfileInt(kLanguageSection, kChoiceKey, language, m_workingCopy);
}

int CLangMgr::GetLangCount() const {
    return ReadProfileCount(kLanguageSection, _T("COUNT"), 1, m_installCopy);
}

CString CLangMgr::GetLangFileName(int language) const {
    return ReadFileName(language, _T(""));
}

void CLangMgr::InitLangCmb(CComboBox& box) const {
    SendMessageW(box.m_hWnd, CB_RESETCONTENT, 0, 0);
    const int chosen = GetCurrentLangType();
    const int count = GetLangCount();
    for (int language = 0; language < count; ++language)
        SendText(box, CB_ADDSTRING, 0, ReadName(chosen, language, _T("")));
    SendMessageW(box.m_hWnd, CB_SETCURSEL, chosen, 0);
}

void CLangMgr::InitLangCmb(CComboBox& box, int inLanguage) const {
    SendMessageW(box.m_hWnd, CB_RESETCONTENT, 0, 0);
    InsertNames(box, CB_INSERTSTRING, inLanguage);
}

void CLangMgr::InitLangListBox(CListBox& box, int inLanguage) const {
    SendMessageW(box.m_hWnd, LB_RESETCONTENT, 0, 0);
    InsertNames(box, LB_INSERTSTRING, inLanguage);
}

void CLangMgr::UpdateLangText(int inLanguage, int language, const CString& name) const {
    WritePrivateProfileStringW(NameSection(inLanguage), NameKey(language),
                               name.IsEmpty() ? nullptr : name.GetString(), m_installCopy);
}

CString CLangMgr::GetMDVRConfigLangPath(const CString& subFolder) const {
    return Formatted(_T("%sMDVRConfig\\%s\\%s"), GetModuleDir(), subFolder, m_currentFile);
}

CString CLangMgr::GetAlarmLangLangPath(const CString& folder) const {
    return folder + _T('\\') + m_currentFile;
}

CString CLangMgr::GetFullFilePath(CString folder) const {
    const WideView text = ViewOf(folder);
    if (!text.ends_with(_T('\\')) && !text.ends_with(_T('/')))
        folder += _T('\\');
    const CString path = folder + m_currentFile;
    return PathExists(path) ? path : folder + kFallbackFile;
}

CString CLangMgr::ReadFileName(int language, const WCHAR* defaultName) const {
    return ReadProfileText(_T("FILE_NAME"), Formatted(_T("FILE%d"), language), defaultName,
                           m_workingCopy);
}

CString CLangMgr::ReadName(int inLanguage, int language, const WCHAR* defaultName) const {
    return ReadProfileText(NameSection(inLanguage), NameKey(language), defaultName, m_installCopy);
}

void CLangMgr::InsertNames(const CWnd& box, UINT insertMessage, int inLanguage) const {
    const int count = GetLangCount();
    for (int language = 0; language < count; ++language) {
        const int namedIn = inLanguage == LANG_EACH_IN_ITSELF ? language : inLanguage;
        SendText(box, insertMessage, language, ReadName(namedIn, language, _T("(null)")));
    }
}
