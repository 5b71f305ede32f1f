/*
 * Checks what the library does from loading to login: which folders it finds, which it makes, and
 * what a second process sees of the first. What is read at load cannot be arranged by a test that
 * is already running, so several tests run twice. Their first launch writes files and returns
 * test::Relaunch, where needed with other environment variables, and the second launch makes the
 * remaining checks. Start-up has an order of its own: COMMONCONFIG_Initialize comes before
 * COMMONINI_Initialize, and the login follows both.
 */
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <string>

#include "support/client.h"
#include "support/test.h"

namespace {

namespace fs = std::filesystem;

// host::HostPath turns a path of the client into one that std::filesystem can look up. A missing
// folder answers false.
bool IsFolder(const CString& path) {
    return fs::is_directory(host::HostPath(path));
}

/// Every file and folder beneath the host folder, by its path there.
std::set<std::string> Beneath(const fs::path& folder) {
    std::set<std::string> paths;
    // Names are kept relative to the folder, as in Client/app.ini, so that two listings can be
    // compared and read easily.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        paths.insert(entry.path().lexically_relative(folder));
    return paths;
}

/// The names in the host folder.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    // With an error code neither opening nor stepping throws. On an error the loop ends, and the
    // names found so far are the answer.
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        names.insert(entry->path().filename());
    return names;
}

TEST(StartUp, LoadingKnowsTheFoldersAndCreatesNothing) {
    // No start-up call has run, so loading alone must have found these paths. Until a login, the
    // user's folder is the data folder itself.
    EXPECT_EQ(COMMONCONFIG_GetAppPath(), _T("C:\\Client\\"));
    EXPECT_EQ(COMMONCONFIG_GetAppDataPath(), _T("C:\\AppData\\vexa9"));
    EXPECT_EQ(COMMONCONFIG_GetUserAppDataPath(), _T("C:\\AppData\\vexa9"));
    EXPECT_FALSE(IsFolder(test::kDataFolder));

    test::StartClient();
    // Starting is not enough for these: they stay empty until a user logs in.
    EXPECT_EQ(COMMONCONFIG_GetPreviewPath(), _T(""));
    EXPECT_EQ(COMMONCONFIG_GetAlarmWavPath(), _T(""));
    EXPECT_EQ(COMMONCONFIG_GetMarkerPicturFolder(), _T(""));
}

TEST(StartUp, LaysOutAnEmptyDrive) {
    LIBCOMMON_Initialize();
    COMMONCONFIG_Initialize(0);
    COMMONINI_Initialize();
    test::LogIn();

    const CString user = _T("C:\\AppData\\vexa9\\u1_10.0.0.1");
    // Each path must be answered as expected and exist as a folder. The user's folder is named
    // after user and server, the alarm sounds lie in the run folder and the downloads at the root
    // of the drive.
    const std::pair<CString, CString> folders[] = {
        {COMMONCONFIG_GetUserAppDataPath(), user},
        {COMMONCONFIG_GetMarkerPicturFolder(), user},
        {COMMONCONFIG_GetPreviewPath(), user + _T("\\Preview\\")},
        {COMMONCONFIG_GetArmActionPath(), user + _T("\\AlarmAction\\")},
        {COMMONCONFIG_GetDevUserInfoPath(), user + _T("\\DevUserInfo\\")},
        {COMMONLOGO_GetLogoFloderPath(), user + _T("\\logo\\")},
        {COMMONCONFIG_GetAlarmWavPath(), _T("C:\\Client\\AlarmWav\\")},
        {COMMONINI_ReadIniStr(22), _T("C:\\GPS_DOWNLOAD\\DOWNLOAD_FILE\\")},
        {COMMONINI_ReadIniStr(23), _T("C:\\GPS_DOWNLOAD\\CAPTURE_IMAGE\\")},
    };
    for (const auto& [answered, expected] : folders) {
        EXPECT_EQ(answered, expected);
        EXPECT_TRUE(IsFolder(expected)) << expected;
    }
    EXPECT_TRUE(IsFolder(user + _T("\\VideoPollGroup")));
    EXPECT_TRUE(IsFolder(user + _T("\\TreeInfo")));
    // The data folder is open to its owner and to nobody else.
    EXPECT_EQ(std::filesystem::status(host::HostPath(test::kDataFolder)).permissions(),
              std::filesystem::perms::owner_all);
    // The default folder is written to the file too, not just answered.
    EXPECT_THAT(test::ReadFile(test::kConfigFile),
                testing::HasSubstr("IMGPATH=C:\\GPS_DOWNLOAD\\CAPTURE_IMAGE\\"));
}

TEST(StartUp, ASecondProcessSeesTheSettingAndTheLanguageOfTheFirst) {
    if (test::Launch() == 1) {
        // There is no config.ini, just its backup, so the 81 read below shows that the settings
        // were taken from there.
        test::WriteFile(_T("C:\\Client\\config.ini.bak"), "[CONFIG]\nWebPort=81\nDirPort=7\n");
        test::WriteFile(_T("C:\\Client\\Lang.ini"), "[FILE_NAME]\nFILE0=english\nFILE1=dutch\n");
        test::WriteFile(_T("C:\\Client\\Language\\dutch"), "[STRING]\n10534=onbekend\n");
        test::StartClient();
        EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_WEB_PORT), 81);
        EXPECT_EQ(COMMONINI_WriteIniInt(INI_KEY_WEB_PORT, 8080), 1);
        // The choice is stored for the next process. This one keeps the texts it has loaded, so
        // the Dutch text does not show yet.
        COMMONLANG_SaveLang(1);
        EXPECT_EQ(GETErrorString(0), _T("<10534>"));
        return test::Relaunch();
    }
    test::StartClient();
    // 8080 proves that the write reached the disk, and the 7 below that the other setting from the
    // backup was kept.
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_WEB_PORT), 8080);
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_DIR_PORT), 7);
    EXPECT_EQ(GETErrorString(0), _T("onbekend"));

    // Unloads the texts, after which a lookup answers an empty text instead of failing.
    LIBCOMMON_UnInitialize();
    EXPECT_EQ(GETErrorString(0), _T(""));
}

TEST(StartUp, ALoginCannotLeaveTheDataFolder) {
    test::StartClient();
    // Separators and colons would make the folder name lead elsewhere. Each becomes an underscore,
    // so ..\../x turns into .._.._x and fe80::1 into fe80__1. The dots may stay, as they are now
    // part of a longer name.
    COMMONAPP_SetLoginInfo(_T("fe80::1"), 1, nullptr, _T("..\\../x"), nullptr);
    COMMONCONFIG_Initialize(7);

    EXPECT_EQ(COMMONCONFIG_GetUserAppDataPath(), _T("C:\\AppData\\vexa9\\.._.._x_fe80__1"));
    EXPECT_TRUE(IsFolder(COMMONCONFIG_GetPreviewPath()));
    // The replacement concerns the folder name; the login name is kept as given.
    EXPECT_EQ(COMMONAPP_GetLoginUsr(), _T("..\\../x"));
}

TEST(StartUp, WithoutADriveDownloadsGoBesideTheSettings) {
    // The second launch has drive C moved to another place, so the data folder no longer lies on
    // it.
    if (test::Launch() == 1)
        return test::Relaunch({"VORNDU_DRIVE_C=" + host::HostPath(_T("C:\\Other")).string()});

    COMMONINI_Initialize();  // Too early: there are no settings to go beside.
    // An empty settings path followed by \GPS_DOWNLOAD would name a folder at the root of the
    // machine.
    EXPECT_FALSE(IsFolder(_T("\\GPS_DOWNLOAD")));

    COMMONCONFIG_Initialize(0);
    COMMONINI_Initialize();
    const CString folder = COMMONINI_ReadIniStr(INI_KEY_DOWNLOAD_FOLDER);
    EXPECT_EQ(folder, COMMONCONFIG_GetAppDataPath() + _T("\\GPS_DOWNLOAD\\DOWNLOAD_FILE\\"));
    // A path that starts with a backslash has no drive letter, which shows that the folder lies
    // off the drive.
    EXPECT_EQ(folder.GetAt(0), _T('\\'));
    EXPECT_TRUE(IsFolder(folder));
}

TEST(StartUp, WithoutAHomeInTheEnvironmentFindsTheDataFolderInTheUsersHome) {
    // With both variables empty, the home folder has to come from the password database.
    if (test::Launch() == 1)
        return test::Relaunch({"HOME=", "XDG_CONFIG_HOME="});
    // Without an entry there is no expected path to compare with, so the test is skipped instead
    // of failed.
    const std::optional<fs::path> home = test::HomeInPasswordDatabase(getuid());
    if (!home)
        GTEST_SKIP() << "the user who runs the tests has no entry in the password database";

    const CString expected = test::OffTheDrive(*home / ".config" / "vexa9");
    // No start-up call: it would make the folders in the real home of whoever runs the tests.
    EXPECT_EQ(COMMONCONFIG_GetAppDataPath(), expected);
    EXPECT_EQ(COMMONCONFIG_GetUserAppDataPath(), expected);
}

TEST(StartUp, WithoutAnAppDataFolderMakesNothingAndTheDataFolderKeepsNoSetting) {
    if (test::Launch() == 1) {
        // The run folder gets values that differ from the defaults, so the checks below can tell
        // whether any of them was taken over without a data folder to copy it to: 81 against 80,
        // dutch against english, and 2 against 0.
        test::WriteFile(_T("C:\\Client\\config.ini.bak"), "[CONFIG]\nWebPort=81\n");
        test::WriteFile(_T("C:\\Client\\Lang.ini"), "[FILE_NAME]\nFILE0=dutch\n");
        test::WriteFile(_T("C:\\Client\\logo.ini"), "[LOGO]\nNAME=Acme\nLEFTRIGHT=2\n");
        test::WriteIdLanguageFile(test::kLanguageFile);
        // Longer than a path that the application-data folder can be given in.
        const std::string tooLong(100, 'x');
        // Three names of 100 characters already exceed MAX_PATH, which is 260.
        const fs::path folder = host::HostPath(_T("C:\\")) / tooLong / tooLong / tooLong;
        return test::Relaunch({"XDG_CONFIG_HOME=" + folder.string()});
    }
    // First: with these texts as "\vexa9", the start-up calls would make folders at the root of
    // the machine.
    const CString noPath;
    ASSERT_EQ(COMMONCONFIG_GetAppDataPath(), noPath);
    ASSERT_EQ(COMMONCONFIG_GetUserAppDataPath(), noPath);

    const fs::path drive = host::HostPath(_T("C:\\"));
    // Both listings are taken before the start-up calls, so whatever those make shows up as a
    // difference at the end.
    const std::set<std::string> onTheDrive = Beneath(drive);
    const std::set<std::string> atTheRoot = NamesIn("/");
    COMMONCONFIG_Initialize(CONFIG_PHASE_START);
    COMMONINI_Initialize();
    test::LogIn();

    const CString folders[] = {
        COMMONCONFIG_GetAppDataPath(),
        COMMONCONFIG_GetUserAppDataPath(),
        COMMONCONFIG_GetPreviewPath(),
        COMMONCONFIG_GetArmActionPath(),
        COMMONCONFIG_GetDevUserInfoPath(),
        COMMONCONFIG_GetMarkerPicturFolder(),
        COMMONLOGO_GetLogoFloderPath(),
        COMMONLOGO_GetDefineLogoPath(),
        COMMONLOGO_GetTmpLogoFile(),
        COMMONLOGO_GetLogoFilePath(),
        COMMONSYSNAME_GetConfigPath(),
        COMMONINI_ReadIniStr(INI_KEY_CONFIG_FILE),
        COMMONINI_ReadIniStr(INI_KEY_TREE_INFO_FILE),
    };
    EXPECT_THAT(folders, testing::Each(noPath));

    // The settings of the data folder keep their defaults: "config.ini", the language's working
    // copy with its file names, and the user's copy of "logo.ini".
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_WEB_PORT), 80);
    // The failed write reports 0 and must not stay in memory either, so the next read still gives
    // 80.
    EXPECT_EQ(COMMONINI_WriteIniInt(INI_KEY_WEB_PORT, 8080), 0);
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_WEB_PORT), 80);
    COMMONINI_SaveINIToFile(nullptr);
    EXPECT_EQ(COMMONLANG_GetCurrentLangFile(), _T("english"));
    // The choice has nowhere to be stored, so the type stays 0.
    COMMONLANG_SaveLang(1);
    EXPECT_EQ(COMMONLANG_GetCurrentLangType(), 0);
    COMMONSYSNAME_SetLogoShowRect(1);
    EXPECT_EQ(COMMONSYSNAME_GetLogoShowRect(), 0);

    // Those of the run folder work as ever.
    EXPECT_EQ(GETErrorString(0), _T("<10534>"));
    // This key lives in app.ini in the run folder, which is why it can be written while those of
    // config.ini cannot.
    EXPECT_EQ(COMMONINI_WriteIniInt(INI_KEY_NO_GPS, 1), 1);
    EXPECT_EQ(COMMONINI_ReadIniInt(INI_KEY_NO_GPS), 1);
    EXPECT_EQ(COMMONCONFIG_GetAlarmWavPath(), _T("C:\\Client\\AlarmWav\\"));
    EXPECT_EQ(COMMONSYSNAME_GetDefineLogoText(), _T("Acme"));

    // Nothing else has been made, in the current folder, which is the drive's root, nor in the
    // machine's. The download folders belong to the run folder's drive.
    std::set<std::string> made;
    const std::set<std::string> afterwards = Beneath(drive);
    // Needs sorted ranges, which the sets are, and leaves the names that were not there before.
    std::set_difference(afterwards.begin(), afterwards.end(), onTheDrive.begin(), onTheDrive.end(),
                        std::inserter(made, made.end()));
    EXPECT_THAT(made, testing::UnorderedElementsAre("Client/AlarmWav", "Client/app.ini",
                                                    "GPS_DOWNLOAD", "GPS_DOWNLOAD/DOWNLOAD_FILE",
                                                    "GPS_DOWNLOAD/CAPTURE_IMAGE"));
    EXPECT_EQ(NamesIn("/"), atTheRoot);
}

TEST(Folders, AreMadeOneLevelAtATime) {
    // A leftover error must not be mistaken for one of the calls below. They answer 0 for a folder
    // they made, 1 for one that was there, and otherwise the system's error code, here for a
    // missing parent.
    SetLastError(ERROR_DISK_FULL);
    EXPECT_EQ(COMMONCONFIG_CheckVexaConfigPath(_T("C:\\a")), 0);
    EXPECT_EQ(COMMONCONFIG_CheckVexaConfigPath(_T("C:\\a")), 1);
    EXPECT_EQ(COMMONCONFIG_CheckVexaConfigPath(_T("C:\\b\\c")), int{ERROR_PATH_NOT_FOUND});

    // This function answers the other way round: 1 if the folder is there afterwards, whether made
    // or found, and 0 on failure or null. It does not make missing parents either.
    EXPECT_EQ(CheckVexaConfigPath(_T("C:\\b\\c")), 0);
    EXPECT_EQ(CheckVexaConfigPath(_T("C:\\b")), 1);
    EXPECT_EQ(CheckVexaConfigPath(_T("C:\\b")), 1);
    EXPECT_TRUE(IsFolder(_T("C:\\b")));
    EXPECT_EQ(CheckVexaConfigPath(nullptr), 0);
}

TEST(Folders, OnlyAFileHasALength) {
    test::WriteFile(_T("C:\\a\\file"), "12345");
    const std::tuple<const WCHAR*, int, unsigned long> cases[] = {
        {_T("C:\\a\\file"), 1, 5}, {_T("C:\\a"), 1, 0}, {_T("C:\\none"), 0, 0}, {nullptr, 0, 0}};
    for (const auto& [path, exists, expectedLength] : cases) {
        // Starts at a value that no case expects, so a length left unset would show. A folder
        // counts as existing but has length 0.
        unsigned long length = 99;
        EXPECT_EQ(IsFileEixt(path, length), exists);
        EXPECT_EQ(length, expectedLength);
    }
}

TEST(FeatureBits, AreReadAtLoadAndStoredOnRequest) {
    const CString file = _T("C:\\Client\\Versions.ini");
    if (test::Launch() == 1) {
        // There was no file at load, so no bit is set. The value below sets bits 11 and 31, and
        // the top bit makes it negative as an int.
        EXPECT_EQ(COMMONVERSION_IsVersions(11), 0);
        COMMONVERSION_SetVersionValue(static_cast<int>(0x80000800));
        COMMONVERSION_SetSubVersionValue(2);
        COMMONVERSION_SaveVersionToFile();
        EXPECT_EQ(GetPrivateProfileIntW(_T("VERSIONS"), _T("Client"), 0, file), 0x80000800);
        EXPECT_EQ(GetPrivateProfileIntW(_T("VERSIONS_SUB"), _T("Client"), 0, file), 2U);
        return test::Relaunch();
    }
    // Bit numbers wrap at 32: 43 is 32 + 11 and so asks for bit 11, and -1 asks for bit 31.
    for (const int bit : {11, 43, 31, -1})
        EXPECT_EQ(COMMONVERSION_IsVersions(bit), 1) << bit;
    EXPECT_EQ(COMMONVERSION_IsVersions(1), 0);
    EXPECT_EQ(COMMONVERSION_IsSubVersions(1), 1);
    EXPECT_EQ(COMMONVERSION_IsVersions(11, 1), 1);
    EXPECT_EQ(COMMONVERSION_IsVersions(11, 0), 0);
    EXPECT_EQ(COMMONVERSION_IsVersions(1, 1), 0);

    // Saving a main value of 0 removes the file, although the sub-value is still 2.
    COMMONVERSION_SetVersionValue(0);
    COMMONVERSION_SaveVersionToFile();
    EXPECT_FALSE(PathFileExistsW(file));
}

TEST(FeatureBits, ThatCouldNotBeReadAreNotSavedOverTheFile) {
    const CString file = _T("C:\\Client\\Versions.ini");
    const std::filesystem::path hostFile = host::HostPath(file);
    if (test::Launch() == 1) {
        // A folder in the file's place: it is there, and cannot be read, as the library loads.
        std::filesystem::create_directories(hostFile);
        return test::Relaunch();
    }
    // A readable file takes the folder's place after loading, so the file now says 5 and 3 while
    // memory still has no bits.
    std::filesystem::remove(hostFile);
    test::WriteFile(file, "[VERSIONS]\nClient=5\n[VERSIONS_SUB]\nClient=3\n");
    EXPECT_EQ(COMMONVERSION_IsVersions(0), 0);

    // Nothing has been set since the failed read, so this save must leave the file alone. Saving
    // the 0 in memory would remove it.
    COMMONVERSION_SaveVersionToFile();
    EXPECT_TRUE(PathFileExistsW(file));
    // Just the value that was set is saved: the sub-value becomes 1, and the 5 that was never read
    // stays.
    COMMONVERSION_SetSubVersionValue(1);
    COMMONVERSION_SaveVersionToFile();
    EXPECT_EQ(test::ReadFile(file), "[VERSIONS]\nClient=5\n[VERSIONS_SUB]\nClient=1\n");
}

}  // namespace
