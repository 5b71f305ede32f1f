#pragma once

#include <vornplatform/vornplatform.h>

#include "foundation/static_object.h"

/// The languages of "Lang.ini"; <vorndu/languages.h> says what each operation does.
class CLangMgr : public CStaticObject<CLangMgr> {
public:
    /// Makes the working copy when it is missing. The run folder ends in a backslash; the data
    /// folder does not. An empty data folder leaves no working copy: the choice and the file names
    /// read as their defaults, and the choice cannot be stored.
    void Init(const CString& dataFolder, const CString& runFolder);

    void ReadLanguage(CString& path);
    void ReadLanguage(CString& path, int language);
    const CString& GetCurrentLangFile() const { return m_currentFile; }

    /// Reads the file at each call.
    int GetCurrentLangType() const;
    void SaveLang(int language) const;
    int GetLangCount() const;
    CString GetLangFileName(int language) const;

    void InitLangCmb(CComboBox& box) const;
    void InitLangCmb(CComboBox& box, int inLanguage) const;
    void InitLangListBox(CListBox& box, int inLanguage) const;
    void UpdateLangText(int inLanguage, int language, const CString& name) const;

    CString GetMDVRConfigLangPath(const CString& subFolder) const;
    CString GetAlarmLangLangPath(const CString& folder) const;
    CString GetFullFilePath(CString folder) const;

private:
    CString ReadFileName(int language, const WCHAR* defaultName) const;
    CString ReadName(int inLanguage, int language, const WCHAR* defaultName) const;
    void InsertNames(const CWnd& box, UINT insertMessage, int inLanguage) const;

    CString m_workingCopy;
    CString m_currentFile;
    CString m_installCopy;
};

extern CLangMgr g_languages;
