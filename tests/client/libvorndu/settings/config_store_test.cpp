/*
 * Exercises the settings store, which maps numeric key ids to a section and key in one of several
 * INI files and remembers what it has read. Most tests seed config.ini, start the client, go
 * through the COMMONINI calls and then look at the file itself with Stored. That separates memory
 * from disk: a Write call changes both, an Update call changes memory until
 * COMMONINI_SaveINIToFile, and COMMONINI_Initialize drops what is remembered so that the next read
 * goes to the file.
 */
#include <set>
#include <thread>

#include "support/client.h"
#include "support/test.h"

namespace {

// Ids whose value is the path of a file. The store works it out itself and refuses to have it
// written.
const std::set<int> kPathIds = {0, 1, 2, 3, 4, 5, 134, 143};
// Ids that hold a separate value for each index. For the others the Ex calls read the same value
// whatever the index.
const std::set<int> kIndexedIds = {121, 122, 123, 124, 125, 126, 129, 130, 131, 132, 148};

// A default that no test stores, which tells a missing key from one that is present but empty.
constexpr WCHAR kAbsent[] = _T("(absent)");

// Reads through the profile API instead of the store, so the answer is what the disk holds and not
// what the store remembers. Texts longer than 259 characters come back cut.
CString Stored(const WCHAR* section, const WCHAR* key, const CString& file = test::kConfigFile) {
    WCHAR text[MAX_PATH];
    GetPrivateProfileStringW(section, key, kAbsent, text, MAX_PATH, file);
    return text;
}

// The file has to be there before the client starts, because the start-up calls already read
// settings.
void StartWith(std::string_view config) {
    test::WriteFile(test::kConfigFile, config);
    test::StartClient();
}

TEST(ConfigStore, RefusesWhatIsNotAKey) {
    const auto expectRefused = [](int id) {
        EXPECT_EQ(COMMONINI_WriteIniInt(id, 5), 0) << id;
        EXPECT_EQ(COMMONINI_UpdateIniInt(id, 5), 0) << id;
        EXPECT_EQ(COMMONINI_ReadIniInt(id), 0) << id;
        EXPECT_EQ(COMMONINI_ReadIniStr(id), _T("")) << id;
    };
    // Before the client has started, even an id that is valid later is refused.
    expectRefused(INI_KEY_DIR_PORT);
    test::StartClient();
    // Ids run from 0 to 149, so -1 and 150 lie just outside at either end.
    for (const int id : {-1, 150, int{INI_KEY_TREE_INFO_FILE}, int{INI_KEY_ADDITIONAL_ENABLE}})
        expectRefused(id);
}

TEST(ConfigStore, EveryKeyHasAPlaceOfItsOwn) {
    test::StartClient();
    test::LogIn();
    // Gives each id a text of its own, such as C:\v9 for 9, so that two ids sharing one place
    // would show up as one overwriting the other. It looks like a path because some keys hold
    // folders, and a folder that cannot be made is replaced by a default.
    const auto valueOf = [](int id) { return _T("C:\\v") + CString(std::to_string(id).c_str()); };
    for (int id = 0; id < 150; ++id)
        EXPECT_EQ(COMMONINI_WriteIniStrEx(id, 3, valueOf(id)), !kPathIds.contains(id)) << id;

    // Forgets the values just written, so that the reads below must find them in the files.
    COMMONINI_Initialize();
    for (int id = 0; id < 150; ++id) {
        if (kPathIds.contains(id))
            continue;
        // These two can be written but still answer 10000. The table below shows that the text of
        // 107 did reach the file.
        const bool neverRead = id == 107 || id == 108;
        EXPECT_EQ(COMMONINI_ReadIniStrEx(id, 3), neverRead ? CString(_T("10000")) : valueOf(id));
        EXPECT_EQ(COMMONINI_ReadIniStrEx(id, 4) != COMMONINI_ReadIniStrEx(id, 3),
                  kIndexedIds.contains(id))
            << id;
    }

    const CString run = test::kRunFolder;
    const CString config = test::kConfigFile;
    // The index 3 ends up in different parts of a place: in the key name (tts3), as the whole key
    // (3 in EVENT) or in the section (ADDITIONAL_3, MAP_3).
    const std::tuple<int, CString, const WCHAR*, const WCHAR*> places[] = {
        {9, config, _T("MAP"), _T("MAPTYPE")},
        {24, config, _T("CONFIG"), _T("VIEWMODE")},
        {77, config, _T("CLIENT_LAYOUT"), _T("VIEWMODE")},
        {107, config, _T("CONFIG"), _T("DevListDelayTime")},
        {121, config, _T("TTS"), _T("tts3")},
        {125, config, _T("EVENT"), _T("3")},
        {130, config, _T("ADDITIONAL_3"), _T("LangID")},
        {37, run + _T("UIStyle.ini"), _T("CONFIG"), _T("UI_STYLE")},
        {117, run + _T("ver.ini"), _T("FILE_VERSION"), _T("VEXA9")},
        {119, run + _T("MapMarker.ini"), _T("MARKER"), _T("bMarker")},
        {120, run + _T("app.ini"), _T("NO_ALARM"), _T("NO_GPS")},
        {124, run + _T("MapType.ini"), _T("MAP_3"), _T("VALUE")},
        {145, run + _T("Platform.ini"), _T("CONFIG"), _T("PlatformName")},
        {129, CString(test::kUserFolder) + _T("\\TreeInfo\\TreeInfo.ini"), _T("ADDITIONAL_3"),
         _T("VehiID")},
    };
    for (const auto& [id, file, section, key] : places)
        EXPECT_EQ(Stored(section, key, file), valueOf(id));
}

TEST(ConfigStore, PathKeysNameTheFiles) {
    test::StartClient();
    EXPECT_EQ(COMMONINI_ReadIniStr(0), test::kConfigFile);
    const std::pair<int, const WCHAR*> inRunFolder[] = {
        {1, _T("MapType.ini")}, {2, _T("UIStyle.ini")}, {3, _T("MapMarker.ini")},
        {4, _T("ver.ini")},     {5, _T("app.ini")},     {143, _T("Platform.ini")}};
    for (const auto& [id, name] : inRunFolder) {
        // The refused update must leave no trace, which the read after it shows.
        EXPECT_EQ(COMMONINI_UpdateIniStr(id, _T("x")), 0);
        EXPECT_EQ(COMMONINI_ReadIniStr(id), CString(test::kRunFolder) + name);
    }

    test::LogIn();
    // The path of key 134 contains the user and the server, and follows new login data once the
    // login phase of COMMONCONFIG_Initialize has run.
    COMMONAPP_SetLoginInfo(_T("s"), 0, nullptr, _T("u2"), nullptr);
    COMMONCONFIG_Initialize(CONFIG_PHASE_LOGIN);
    EXPECT_EQ(COMMONINI_ReadIniStr(134), _T("C:\\AppData\\vexa9\\u2_s\\TreeInfo\\TreeInfo.ini"));
    // This empties the path again, so a login phase has to come after COMMONINI_Initialize and not
    // before it.
    COMMONINI_Initialize();
    EXPECT_EQ(COMMONINI_ReadIniStr(134), _T(""));
}

TEST(ConfigStore, ReadsNumbersWithinTheirRangesAndTextsAsTheyAre) {
    StartWith(
        "[CONFIG]\nInputTimeout=5000\nEventWndSize=60\nPOLLING=300\nDELAYMINSEC=2\nWebPort=-12ab\n"
        "DirSvr=77\nDevLostTime=\n");
    // Ranges apply to the number alone: key 19 holds 5000, which reads as 30000 but keeps its
    // text. Parsing stops at the first character that is no digit, so -12ab gives -12. Key 12
    // answers 0 as a number although its text is 77. The last four rows are keys missing from the
    // file, where the defaults show; that of 47 is 12030 as text and 0 as number.
    const std::tuple<int, int, const WCHAR*> cases[] = {{19, 30000, _T("5000")},
                                                        {139, 25, _T("60")},
                                                        {21, 300, _T("300")},
                                                        {27, 2, _T("2")},
                                                        {14, -12, _T("-12ab")},
                                                        {12, 0, _T("77")},
                                                        {67, 0, _T("")},
                                                        {13, 6605, _T("6605")},
                                                        {47, 0, _T("12030")},
                                                        {9, 0, _T("")},
                                                        {15, 0, _T("http://localhost")}};
    for (const auto& [id, number, text] : cases) {
        EXPECT_EQ(COMMONINI_ReadIniInt(id), number) << id;
        EXPECT_EQ(COMMONINI_ReadIniStr(id), text) << id;
    }
}

TEST(ConfigStore, CutsLongTexts) {
    const std::string text(3000, '7');
    StartWith("[CONFIG]\nDirSvr=" + text + "\n[SHIELD]\nLocalPrivilege=" + text);
    // The limit depends on the key: of 3000 digits, key 12 returns 259, which is MAX_PATH less the
    // terminating null, and key 128 returns 2599.
    EXPECT_EQ(COMMONINI_ReadIniStr(12).GetLength(), 259);
    EXPECT_EQ(COMMONINI_ReadIniStr(128).GetLength(), 2599);
}

TEST(ConfigStore, WritingTheDefaultNumberRemovesTheKey) {
    StartWith("[MAP]\nGPSFIX=0\n[CONFIG]\nDirSvr=a\nServerIP=b\n");
    // The default of key 10 is 1, so the stored 0 is not overwritten but its line removed, and the
    // read then answers from the default.
    EXPECT_EQ(COMMONINI_WriteIniInt(10, 1), 1);
    EXPECT_EQ(Stored(_T("MAP"), _T("GPSFIX")), kAbsent);
    EXPECT_EQ(COMMONINI_ReadIniInt(10), 1);

    // The text 0 counts as the default for key 12 and removes it, whereas a null text leaves key
    // 16 in the file with an empty value.
    COMMONINI_WriteIniStr(12, _T("0"));
    COMMONINI_WriteIniStr(16, nullptr);
    EXPECT_EQ(Stored(_T("CONFIG"), _T("DirSvr")), kAbsent);
    EXPECT_EQ(Stored(_T("CONFIG"), _T("ServerIP")), _T(""));
}

TEST(ConfigStore, AFailedWriteKeepsTheOldValue) {
    StartWith("[CONFIG]\nWebPort=81\n");
    EXPECT_EQ(COMMONINI_ReadIniInt(14), 81);
    int written = -1;
    {
        // The disk is full within this block only. The write has to report 0 and leave 81 in
        // memory as well as in the file, both of which are checked once there is room again.
        const test::FullDisk disk(4);
        written = COMMONINI_WriteIniInt(14, 82);
    }
    EXPECT_EQ(written, 0);
    EXPECT_EQ(COMMONINI_ReadIniInt(14), 81);
    EXPECT_EQ(Stored(_T("CONFIG"), _T("WebPort")), _T("81"));
}

TEST(ConfigStore, AFileThatCannotBeReadLosesNoSettingToASave) {
    const std::string stored = "[CONFIG]\nWebPort=81\nDirSvr=a\nDOWNPATH=C:\\Mine\\\n";
    test::MakeFolder(_T("C:\\Mine"));
    StartWith(stored);
    test::WriteFile(test::kConfigFile, stored);  // So that the next read must open it again.
    std::pair<int, CString> answered;
    {
        const test::NoFreeDescriptors none;
        // Forgets what start-up has read, so both reads below must open a file that cannot be
        // opened. They fall back to 80 and an empty text.
        COMMONINI_Initialize();
        answered = {COMMONINI_ReadIniInt(INI_KEY_WEB_PORT),
                    COMMONINI_ReadIniStr(INI_KEY_DIR_SERVER)};
        // This save cannot succeed either, so the update has to outlive it in memory and go out
        // with the next one.
        COMMONINI_UpdateIniInt(INI_KEY_DIR_PORT, 7);
        COMMONINI_SaveINIToFile(nullptr);
    }
    EXPECT_EQ(answered, std::pair(80, CString()));

    // Now the file opens. The save may add the updated DirPort but not the two fallbacks: had they
    // been remembered as values, they would replace 81 and a.
    COMMONINI_SaveINIToFile(nullptr);
    EXPECT_EQ(Stored(_T("CONFIG"), _T("WebPort")), _T("81"));
    EXPECT_EQ(Stored(_T("CONFIG"), _T("DirSvr")), _T("a"));
    EXPECT_EQ(Stored(_T("CONFIG"), _T("DOWNPATH")), _T("C:\\Mine\\"));
    EXPECT_EQ(Stored(_T("CONFIG"), _T("DirPort")), _T("7"));
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_WEB_PORT), 81);
    EXPECT_EQ(COMMONINI_ReadIniStr(INI_KEY_DIR_SERVER), _T("a"));
}

TEST(ConfigStore, AnUpdateStaysInMemoryAndYieldsToAFirstRead) {
    StartWith("[CONFIG]\nWebPort=81\n");
    // Key 14 has not been read yet, so its first read takes 81 from the file and drops the 90. Key
    // 13 is not in the file, so its 91 stays.
    EXPECT_EQ(COMMONINI_UpdateIniInt(14, 90), 1);
    EXPECT_EQ(COMMONINI_UpdateIniInt(13, 91), 1);
    EXPECT_EQ(COMMONINI_ReadIniInt(14), 81);
    EXPECT_EQ(COMMONINI_ReadIniInt(13), 91);

    // After that first read an update holds, until COMMONINI_Initialize throws it away. The file
    // never saw any of these numbers.
    COMMONINI_UpdateIniInt(14, 92);
    EXPECT_EQ(COMMONINI_ReadIniInt(14), 92);
    COMMONINI_Initialize();
    EXPECT_EQ(COMMONINI_ReadIniInt(14), 81);
    EXPECT_EQ(COMMONINI_ReadIniInt(13), 6605);
}

TEST(ConfigStore, SavesTouchedKeysOnly) {
    const std::string before =
        "[CONFIG]\nWebPort=81\nDirPort=7\nDirSvr=a\nDevLostTime=5\nDevListDelayTime=3\n";
    StartWith(before);
    // 6605 is the default of key 13, so saving removes DirPort. An empty text removes DirSvr too,
    // but stays in the file as an empty value for DevLostTime.
    COMMONINI_UpdateIniInt(13, 6605);
    COMMONINI_UpdateIniStr(12, _T(""));
    COMMONINI_UpdateIniStr(67, _T(""));
    COMMONINI_UpdateIniInt(120, 1);
    // Reading touches a key as well: LONGITUDE is missing from the file, and the save writes its
    // default there. Key 107 is the exception, whose stored 3 must survive although it was read.
    COMMONINI_ReadIniStr(39);
    COMMONINI_ReadIniInt(107);

    const CString other = _T("C:\\other.ini");
    test::WriteFile(other, before);
    // A named file receives even the key that otherwise lives in app.ini, and config.ini stays as
    // it was, with DirPort still 7.
    COMMONINI_SaveINIToFile(other);
    EXPECT_EQ(Stored(_T("NO_ALARM"), _T("NO_GPS"), other), _T("1"));
    EXPECT_EQ(Stored(_T("CONFIG"), _T("DirPort")), _T("7"));

    // With null, keys go to their own files. The first save did not use up the changes, so
    // config.ini ends up like the other file.
    COMMONINI_SaveINIToFile(nullptr);
    EXPECT_EQ(Stored(_T("NO_ALARM"), _T("NO_GPS"), _T("C:\\Client\\app.ini")), _T("1"));
    for (const CString& file : {other, CString(test::kConfigFile)}) {
        EXPECT_EQ(Stored(_T("CONFIG"), _T("WebPort"), file), _T("81"));
        EXPECT_EQ(Stored(_T("CONFIG"), _T("DevListDelayTime"), file), _T("3"));
        EXPECT_EQ(Stored(_T("CONFIG"), _T("DirPort"), file), kAbsent);
        EXPECT_EQ(Stored(_T("CONFIG"), _T("DirSvr"), file), kAbsent);
        EXPECT_EQ(Stored(_T("CONFIG"), _T("DevLostTime"), file), _T(""));
        EXPECT_EQ(Stored(_T("MAP"), _T("LONGITUDE"), file), _T("113.93428055555556"));
    }
}

TEST(ConfigStore, IndexedKeysAreRemovedByAnEmptyTextOnly) {
    test::StartClient();
    // A plain key such as 12 loses its line when 0 is written, but an indexed one stores it. An
    // empty text brings back the default, here 5000.
    COMMONINI_WriteIniStrEx(132, 2, _T("0"));
    EXPECT_EQ(COMMONINI_ReadIniStrEx(132, 2), _T("0"));
    COMMONINI_WriteIniStrEx(132, 2, _T(""));
    EXPECT_EQ(COMMONINI_ReadIniStrEx(132, 2), _T("5000"));
}

TEST(ConfigStore, MapCaptionsFollowTheLanguageOfTheLastInitialize) {
    test::WriteFile(_T("C:\\Client\\MapType.ini"), "[MAP_1]\nCaption_0=zero\nCaption_2=two\n");
    test::StartClient();
    COMMONLANG_SaveLang(2);
    // The number in the key is the language. The change to 2 came after start-up, so Caption_0 is
    // still used until the store is initialized again.
    EXPECT_EQ(COMMONINI_ReadIniStrEx(123, 1), _T("zero"));
    COMMONINI_Initialize();
    EXPECT_EQ(COMMONINI_ReadIniStrEx(123, 1), _T("two"));
}

TEST(ConfigStore, ReplacesOnlyAFolderThatCannotBeMade) {
    StartWith("[CONFIG]\nDOWNPATH=C:\\my\\files\\\nIMGPATH=Q:\\gone\\\n");
    // A missing folder that can be made is made, and the setting stays. The one on Q: cannot be,
    // so the default replaces it in config.ini itself.
    EXPECT_EQ(COMMONINI_ReadIniStr(22), _T("C:\\my\\files\\"));
    EXPECT_TRUE(PathFileExistsW(_T("C:\\my\\files")));
    EXPECT_EQ(Stored(_T("CONFIG"), _T("IMGPATH")), _T("C:\\GPS_DOWNLOAD\\CAPTURE_IMAGE\\"));
}

TEST(ConfigStore, IsReadWhileAnotherThreadChangesIt) {
    StartWith("[MAP]\nMAPTYPE=4\n");
    // The reader may see the 4 of the file or the 5 of an update, but not the 0 that key 9 gives
    // without a value, which would mean that it caught the store half cleared.
    std::jthread reader([](const std::stop_token& stop) {
        // A do loop reads at least once, even if the writer finishes before this thread gets
        // going. The destructor of the jthread requests the stop and joins.
        do
            ASSERT_THAT(COMMONINI_ReadIniInt(INI_KEY_MAP_TYPE), testing::AnyOf(4, 5));
        while (!stop.stop_requested());
    });
    for (int round = 0; round < 200; ++round) {
        COMMONINI_UpdateIniInt(INI_KEY_MAP_TYPE, 5);
        COMMONINI_Initialize();
    }
}

}  // namespace
