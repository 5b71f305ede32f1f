/*
 * Covers the table of interface colours: loading a set from color_config.ini, reading and setting
 * single ids, saving, and listing the style names. The stored style selects the set, the file
 * replaces its defaults, and feature bits can override both. Colours that a set does not read keep
 * their values in memory. Saving leaves out colours whose stored values could not be read, so that
 * a failed load does not destroy the user's file.
 */
#include <filesystem>
#include <limits>

#include "support/client.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;

constexpr WCHAR kFolder[] = _T("C:\\Client\\Theme\\Own\\");
constexpr WCHAR kFile[] = _T("C:\\Client\\Theme\\Own\\color_config.ini");

std::vector<COLORREF> Colors(std::initializer_list<int> ids) {
    std::vector<COLORREF> colors;
    for (const int id : ids)
        colors.push_back(COMMONUI_GetUIColor(id));
    return colors;
}

/// Red 10, green 20 and the blue of `blue`, behind as many zeros as make the text `length` long.
std::string LongColor(const std::string& blue, std::size_t length) {
    const std::string redAndGreen = "10,20,";
    // The length must be at least that of both texts, or the unsigned subtraction wraps. For "35"
    // and 259 it leaves 251 zeros.
    return redAndGreen + std::string(length - redAndGreen.size() - blue.size(), '0') + blue;
}

class UiColors : public testing::Test {
protected:
    UiColors() { test::StartClient(); }

    static void Load(int style) {
        // The style has to be stored first, since it decides which set the initialization loads.
        COMMONINI_WriteIniInt(INI_KEY_UI_STYLE, style);
        COMMONUI_Initialize(kFolder);
    }

    /// Gives each colour its id as its value.
    static void NumberTheColors() {
        // Ids fit in the low byte, which is red, so colour 102 is saved as 102,0,0.
        for (int id = 100; id <= 165; ++id)
            COMMONUI_SetUIColor(id, id);
    }
};

TEST_F(UiColors, EachSetHasItsDefaultsAndLeavesSomeColoursAlone) {
    EXPECT_EQ(COMMONUI_GetUIColor(101), 0U);
    EXPECT_EQ(COMMONUI_GetVideoInterval(), 0);
    test::WriteFile(kFile, "[COLOR]\nm_dwListHead[2]=1,0,0\nm_dwListItem[3]=2,0,0\n");
    // Numbered before loading, so that a colour the set leaves alone is recognised by still
    // holding its own id.
    NumberTheColors();

    Load(2);
    EXPECT_THAT(Colors({100, 101, 155, 163, 165}),
                ElementsAre(0xFCE1C6, 0x8B4C0F, 0xEFE9E6, 0, 0xA76F16));
    EXPECT_THAT(Colors({156, 157, 158, 159, 160, 161, 162}),
                ElementsAre(156, 157, 158, 159, 160, 161, 162));
    EXPECT_EQ(COMMONUI_GetVideoInterval(), 8);

    Load(1);
    // This set reads 156 from the file as 1, but leaves 162 alone although the file has a value
    // for it.
    EXPECT_THAT(Colors({100, 101, 156, 161, 162}),
                ElementsAre(0xF9F5F2, 0x7F7F7F, 1, 0xFFF2DE, 162));
}

TEST_F(UiColors, AreReadLeniently) {
    // Numbers are cut to their low byte, so 256 becomes 0 and -1 becomes 255; unreadable or absent
    // parts are 0 and a fourth is ignored. Text beyond 259 characters is dropped: the 260 of the
    // last case lose their final 0, and 350 becomes 35.
    const std::pair<std::string, COLORREF> cases[] = {
        {"10,20,30,40", RGB(10, 20, 30)},
        {" 10 , 20 , 30 ", RGB(10, 20, 30)},
        {"256,257,-1", RGB(0, 1, 255)},
        {"x,,30", RGB(0, 0, 30)},
        {"10", RGB(10, 0, 0)},
        {"", 0},
        {LongColor("35", 259), RGB(10, 20, 35)},
        {LongColor("350", 260), RGB(10, 20, 35)},
    };
    for (const auto& [text, color] : cases) {
        test::WriteFile(kFile, "[SIZE]\nm_nSizeVideoInterval=3\n[COLOR]\nm_dwRGBVEXADlg=" + text);
        Load(1);
        EXPECT_EQ(COMMONUI_GetUIColor(101), color) << text;
    }
    COMMONUI_Initialize(nullptr);
    EXPECT_EQ(COMMONUI_GetVideoInterval(), 3);
}

TEST_F(UiColors, FeatureBitsOverrideTheFile) {
    test::WriteFile(kFile, "[COLOR]\nm_dwRGBPlaybackSilderCtrl[0]=1\nm_dwRGBRecSearch=2\n");
    // Bit 18 goes before bit 12: with both, id 147 keeps the file's 2 instead of the 0xF0F0F0 that
    // bit 12 alone gives. The sub mask by itself leaves the file's 1 and 2 in place.
    const struct {
        int Main, Sub;
        std::vector<COLORREF> Expected;
    } cases[] = {
        {1 << 18, 1, {0x8A8A8A, 0xFFFFFF, 0x2A75E1, 2}},
        {1 << 18 | 1 << 12, 0, {0xCD914F, 0xFFFFFF, 0xBB7528, 2}},
        {1 << 12, 1, {0xD15A6F, 0x6B5C59, 0x00FAFF, 0xF0F0F0}},
        {0, 1, {1, 0x313030, 0xCD7418, 2}},
    };
    for (const auto& [main, sub, expected] : cases) {
        COMMONVERSION_SetVersionValue(main);
        COMMONVERSION_SetSubVersionValue(sub);
        Load(1);
        EXPECT_EQ(Colors({150, 151, 152, 147}), expected) << main;
    }
}

TEST_F(UiColors, ShortIdsOnlyRead) {
    NumberTheColors();
    // Short id 13 reads colour 154, yet setting it changes nothing, as the reads below show. 99
    // and 166 lie just outside the range that can be set.
    for (const int id : {-1, 0, 13, 99, 166})
        COMMONUI_SetUIColor(id, 0xABCDEF);

    EXPECT_THAT(Colors({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                ElementsAre(100, 118, 147, 139, 140, 141, 142, 147, 150, 151));
    EXPECT_THAT(Colors({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                ElementsAre(152, 153, 154, 155, 156, 157, 159, 160, 161, 158));
    EXPECT_THAT(Colors({-1, 0, 21, 99, 166}), testing::Each(0));
}

TEST_F(UiColors, AreSavedInTheOrderOfTheirIdsAndLoadedAgain) {
    NumberTheColors();
    // Gives one colour three different parts, to fix their order in the file, while its red stays
    // the id for the loop at the end.
    COMMONUI_SetUIColor(101, RGB(101, 2, 3));
    test::MakeFolder(kFolder);
    COMMONUI_SavaUIColorToFile(kFile);

    const std::string saved = test::ReadFile(kFile);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '='), 66);
    EXPECT_THAT(saved, testing::StartsWith("[COLOR]\r\nm_dwRGBTreeCtrlBK=100,0,0\r\n"
                                           "m_dwRGBVEXADlg=101,2,3\r\nm_dwRGBDlgTopTag[0]=102,"));
    EXPECT_THAT(saved, testing::HasSubstr("m_dwListItem[3]=162,0,0\r\nm_dwRGBTreeCtrlText=163,"));

    Load(1);
    for (int id = 100; id <= 165; ++id)
        EXPECT_EQ(GetRValue(COMMONUI_GetUIColor(id)), id);
}

TEST_F(UiColors, ThoseThatCouldNotBeReadAreNotSavedOverTheFile) {
    test::WriteFile(kFile, "[COLOR]\nm_dwRGBVEXADlg=1,2,3\nm_dwRGBTreeCtrlBK=4,5,6\n");
    Load(1);  // The first call of each export is checked by the sanitizers, which need a pipe.
    // Written again so that the load below has to open the file, which fails while no descriptor
    // is free.
    test::WriteFile(kFile, "[COLOR]\nm_dwRGBVEXADlg=1,2,3\nm_dwRGBTreeCtrlBK=4,5,6\n;\n");
    COLORREF whileUnreadable = 0;
    {
        const test::NoFreeDescriptors none;
        COMMONUI_Initialize(kFolder);
        whileUnreadable = COMMONUI_GetUIColor(UI_COLOR_VEXA_DLG);
    }
    EXPECT_EQ(whileUnreadable, RGB(127, 127, 127));

    // Setting a colour makes its value known again, so its line is replaced, while the unread VEXA
    // colour keeps the line it had.
    COMMONUI_SetUIColor(UI_COLOR_TREE_CTRL_BK, RGB(7, 8, 9));
    COMMONUI_SavaUIColorToFile(kFile);
    const std::string saved = test::ReadFile(kFile);
    EXPECT_THAT(saved, testing::HasSubstr("m_dwRGBVEXADlg=1,2,3\n"));
    EXPECT_THAT(saved, testing::HasSubstr("m_dwRGBTreeCtrlBK=7,8,9\n"));
    // And the one colour that the grey set does not read, which it could not have lost.
    EXPECT_THAT(saved, testing::HasSubstr("m_dwListItem[3]=0,0,0"));
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '='), 3);
    Load(1);
    EXPECT_EQ(COMMONUI_GetUIColor(UI_COLOR_VEXA_DLG), RGB(1, 2, 3));
}

TEST_F(UiColors, TheDefaultsOfASetThatMayNotBeTheUsersAreNotSaved) {
    test::WriteFile(kFile, "[COLOR]\nm_dwRGBVEXADlg=1,2,3\n");
    // A folder in the place of the file of the style: which set is the user's is not known.
    const std::filesystem::path style = host::HostPath(_T("C:\\Client\\UIStyle.ini"));
    std::filesystem::create_directories(style);
    // Called directly, because Load would first write a style.
    COMMONUI_Initialize(kFolder);
    std::filesystem::remove(style);

    COMMONUI_SavaUIColorToFile(kFile);
    EXPECT_EQ(test::ReadFile(kFile), "[COLOR]\nm_dwRGBVEXADlg=1,2,3\nm_dwListItem[3]=0,0,0\n");
}

TEST_F(UiColors, StyleNamesAreAppendedInTheCurrentLanguage) {
    CComboBox box;
    host::CreateControl(box);
    COMMONUI_InitUICombx(box);

    test::WriteFile(_T("C:\\Client\\UIStyle.ini"),
                    "[CONFIG]\nUI_COUNT=3\n[STYLE1]\nNAME1=Grey\nNAME2=Gris\n[STYLE3]\nNAME2=Bleu");
    COMMONLANG_SaveLang(1);
    COMMONUI_InitUICombx(box);

    // The first call, made before the file exists, adds one nameless item. The second adds three,
    // and the numbers run on, so STYLE3 gets 4. Language 1 selects NAME2, and the absent STYLE2
    // has an empty name.
    const std::vector<host::ListItem> expected = {
        {_T(""), 1}, {_T("Gris"), 2}, {_T(""), 3}, {_T("Bleu"), 4}};
    EXPECT_EQ(host::ListItems(box), expected);
    EXPECT_EQ(host::SelectedItem(box), -1);
}

TEST_F(UiColors, StyleNamesSurviveADamagedCountAndLanguage) {
    CComboBox box;
    host::CreateControl(box);
    test::WriteFile(_T("C:\\Client\\UIStyle.ini"), "[CONFIG]\nUI_COUNT=100000\n");
    // The name key is one above the language, which would overflow here. The count is capped at
    // 256 items.
    COMMONLANG_SaveLang(std::numeric_limits<int>::max());
    COMMONUI_InitUICombx(box);
    EXPECT_EQ(host::ListItems(box).size(), 256U);
}

}  // namespace
