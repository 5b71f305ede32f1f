/*
 * Checks how the chosen language selects a file, fills boxes with language names and picks files
 * in other folders. The fixture writes the installation's Lang.ini before the client starts, and
 * choices made afterwards go to a working copy, so that the installation's file stays as written.
 */
#include "support/client.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;

constexpr WCHAR kInstallCopy[] = _T("C:\\Client\\Lang.ini");
// COUNT promises three languages, but FILE2, the section LANG2 and NAME2 of LANG1 are missing, so
// the tests run into gaps.
constexpr char kLanguages[] =
    "[LANGUAGE]\nCOUNT=3\nCUR_LANG=1\n[FILE_NAME]\nFILE0=english\nFILE1=dutch\n"
    "[LANG0]\nNAME0=English\nNAME1=Dutch\nNAME2=Welsh\n[LANG1]\nNAME0=Engels\nNAME1=Nederlands\n";

class Languages : public testing::Test {
protected:
    Languages() {
        test::WriteFile(kInstallCopy, kLanguages);
        test::StartClient();
    }

    static std::vector<CString> Texts(const CWnd& box) {
        std::vector<CString> texts;
        for (const host::ListItem& item : host::ListItems(box))
            texts.push_back(item.Text);
        return texts;
    }
};

TEST_F(Languages, TheChoiceNamesTheFile) {
    CString path;
    COMMONLANG_ReadLanguage(path);
    EXPECT_EQ(path, _T("C:\\Client\\Language\\dutch"));

    // Language 2 has no file name. The choice is stored at once, but the current file stays dutch
    // until COMMONLANG_ReadLanguage runs and falls back to english.
    COMMONLANG_SaveLang(2);
    EXPECT_EQ(COMMONLANG_GetCurrentLangType(), 2);
    EXPECT_EQ(test::ReadFile(kInstallCopy), kLanguages);
    EXPECT_EQ(COMMONLANG_GetCurrentLangFile(), _T("dutch"));
    COMMONLANG_ReadLanguage(path);
    EXPECT_EQ(COMMONLANG_GetCurrentLangFile(), _T("english"));
    EXPECT_EQ(COMMONLANG_GetLangFileName(2), _T(""));

    // The argument overrules the saved choice of 2.
    COMMONLANG_ReadLanguage(path, 1);
    EXPECT_EQ(COMMONLANG_GetCurrentLangFile(), _T("dutch"));

    // OnlyEnglish beats even the explicit 1 and lowers the count to 1, while file names still come
    // from the working copy.
    test::WriteFile(kInstallCopy, "[CONFIG]\nOnlyEnglish=1\n");
    COMMONLANG_ReadLanguage(path, 1);
    EXPECT_EQ(path, _T("C:\\Client\\Language\\english"));
    EXPECT_EQ(COMMONLANG_GetLangFileName(1), _T("dutch"));
    EXPECT_EQ(COMMONLANG_GetLangCount(), 1);
}

TEST_F(Languages, RefillBoxes) {
    CComboBox combo;
    host::CreateControl(combo);
    COMMONLANG_InitLangCmb(combo, 0);
    // Refilling must not append. Without an index the names come from the current language, 1,
    // whose missing third name gives an empty item.
    COMMONLANG_InitLangCmb(combo);
    EXPECT_THAT(Texts(combo), ElementsAre(_T("Engels"), _T("Nederlands"), _T("")));
    EXPECT_EQ(host::SelectedItem(combo), 1);

    // With -1 each language is named in its own words: item 0 from LANG0, item 1 from LANG1. Item
    // 2 has no section to take a name from, and nothing is selected.
    COMMONLANG_InitLangCmb(combo, -1);
    EXPECT_THAT(Texts(combo), ElementsAre(_T("English"), _T("Nederlands"), _T("(null)")));
    EXPECT_EQ(host::SelectedItem(combo), -1);

    CListBox list;
    host::CreateControl(list);
    COMMONLANG_InitLangListBox(list, 1);
    // A name set to an empty text shows as (null) at the next fill.
    COMMONLANG_UpdateLangText(0, 1, _T(""));
    COMMONLANG_UpdateLangText(0, 2, _T("Cymraeg"));
    COMMONLANG_InitLangListBox(list, 0);
    EXPECT_THAT(Texts(list), ElementsAre(_T("English"), _T("(null)"), _T("Cymraeg")));
}

TEST_F(Languages, ADamagedCountDoesNotFillTheMemory) {
    test::WriteFile(kInstallCopy, "[LANGUAGE]\nCOUNT=2147483647\n");
    // An assertion, so that the box below is not filled two thousand million times if the cap of
    // 256 is gone.
    ASSERT_EQ(COMMONLANG_GetLangCount(), 256);

    CComboBox combo;
    host::CreateControl(combo);
    COMMONLANG_InitLangCmb(combo);
    EXPECT_EQ(Texts(combo).size(), 256U);
}

TEST_F(Languages, NameFilesInOtherFolders) {
    EXPECT_EQ(COMMONLANG_GetMDVRConfigLangPath(_T("x")), _T("C:\\Client\\MDVRConfig\\x\\dutch"));
    EXPECT_EQ(COMMONLANG_GetAlarmLangLangPath(_T("C:\\a")), _T("C:\\a\\dutch"));

    // The file of the current language is preferred if it exists; english is the answer otherwise,
    // without being there itself.
    EXPECT_EQ(COMMONLANG_GetFullFilePath(_T("C:\\Help")), _T("C:\\Help\\english"));
    test::WriteFile(_T("C:\\Help\\dutch"), "");
    EXPECT_EQ(COMMONLANG_GetFullFilePath(_T("C:\\Help")), _T("C:\\Help\\dutch"));
    // A closing separator of either kind is not doubled.
    EXPECT_EQ(COMMONLANG_GetFullFilePath(_T("C:\\Help\\")), _T("C:\\Help\\dutch"));
    EXPECT_EQ(COMMONLANG_GetFullFilePath(_T("C:\\Help/")), _T("C:\\Help/dutch"));
    EXPECT_EQ(COMMONLANG_GetFullFilePath(nullptr), _T(""));
}

}  // namespace
