/*
 * Exercises what the client knows about its user and server: the login and web address, the server
 * version, the privileges and the shielded alarm types. A shielded privilege is refused even to an
 * unrestricted user; shields come from the caller, the configuration file and feature bits. Alarm
 * types are shielded by a server list and by a local one in app.ini, which adding extends and
 * writing replaces. Failed reads and writes are provoked to show that stored lists survive them.
 */
#include <cstring>
#include <filesystem>

#include "support/client.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> IdsFrom(void (*get)(int**, int&)) {
    int* ids = nullptr;
    int count = -1;
    get(&ids, count);
    // The getter hands over an array that the caller must release, so the ids are copied out
    // first.
    std::vector<int> copy(ids, ids + count);
    LIBCOMMON_Release(ids);
    return copy;
}

// With restricted at 1 the list decides, and with 0 everything is granted. The list must fit into
// Privileges, as strcpy does not check.
void SetPrivileges(int restricted, const char* list) {
    _tagUserPrivilege record{restricted, {}};
    std::strcpy(record.Privileges, list);
    COMMONPRIVILEGE_SetUserPrivilege(record);
}

TEST(AppInfo, KeepsTheLogin) {
    test::LogIn();
    EXPECT_EQ(COMMONAPP_GetDirSvrIP(), _T("10.0.0.1"));
    EXPECT_EQ(COMMONAPP_GetDirSvrPort(), 6605);
    EXPECT_EQ(COMMONAPP_GetLoginCmp(), _T("company"));
    EXPECT_EQ(COMMONAPP_GetLoginUsr(), _T("u1"));
    EXPECT_EQ(COMMONAPP_GetLoginPwd(), _T("secret"));
}

TEST(AppInfo, BuildsTheWebAddress) {
    EXPECT_EQ(COMMONAPP_GetWebUrl(), _T("http://:0/"));
    test::LogIn();
    // WebHost stays empty here, so the address falls back to the server of the login, but with
    // WebPort and not the login's 6605.
    _tagGPSAppInfo info{};
    info.WebPort = 80;
    COMMONAPP_SetAppInfo(info);
    EXPECT_EQ(COMMONAPP_GetWebPort(), 80);
    EXPECT_EQ(COMMONAPP_GetWebUrl(), _T("http://10.0.0.1:80/"));

    // A lone E9 byte is not valid UTF-8 but is é in code page 1252, so the result shows that the
    // thread's code page decodes the host even with IsUTF8 set.
    host::SetThreadCodePage(1252);
    std::strcpy(info.WebHost, "caf\xE9");
    info.IsUTF8 = 1;
    COMMONAPP_SetAppInfo(info);
    EXPECT_EQ(COMMONAPP_GetWebUrl(), _T("http://caf\u00E9:80/"));
}

TEST(AppInfo, CutsAWebAddressToItsBuffer) {
    _tagGPSAppInfo info;
    // Leaves no terminator in any text field, so reading the host must stop at a bound of its own.
    std::memset(&info, 'h', sizeof info);
    COMMONAPP_SetAppInfo(info);

    std::u16string buffer(300, u'!');
    COMMONAPP_GetWebUrl(buffer.data());
    // 7 characters of scheme, 252 of host and the terminator make 260; the 40 behind them must
    // stay untouched. The port no longer fits.
    EXPECT_EQ(buffer, u"http://" + std::u16string(252, u'h') + u'\0' + std::u16string(40, u'!'));
    EXPECT_EQ(COMMONAPP_GetWebUrl(), buffer.c_str());
    COMMONAPP_GetWebUrl(nullptr);
}

TEST(ServerVersion, OnlyTwoIsV7) {
    EXPECT_EQ(COMMONSVRVER_IsSvrVer(0), 1);
    for (const int version : {1, 2, 3}) {
        COMMONSVRVER_SetSvrVer(version);
        EXPECT_EQ(COMMONSVRVER_IsSvrVer(3), version == 3);
        EXPECT_EQ(COMMONSVRVER_IsSvrVerV7(), version == 2);
        EXPECT_EQ(COMMONSVRVER_IsSvrVerV6(), version != 2);
    }
}

TEST(Privileges, AreGrantedByListOrAltogether) {
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(501), 0);
    // Empty, negative and non-numeric entries are dropped, while a leading blank and trailing
    // letters are tolerated. The ids come back sorted.
    SetPrivileges(1, "502,abc,,-3, 501x,");
    EXPECT_THAT(IdsFrom(COMMONPRIVILEGE_GetUserPrivilege), ElementsAre(501, 502));
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(501), 1);
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(503), 0);

    SetPrivileges(0, "501");
    EXPECT_THAT(IdsFrom(COMMONPRIVILEGE_GetUserPrivilege), IsEmpty());
    // Unlike the text form, the array form keeps a negative id; the duplicate 7 is still merged.
    // The null array after it changes nothing.
    int ids[] = {7, -1, 7};
    COMMONPRIVILEGE_SetUserPrivilege(ids, 3);
    COMMONPRIVILEGE_SetUserPrivilege(nullptr, 3);
    EXPECT_THAT(IdsFrom(COMMONPRIVILEGE_GetUserPrivilege), ElementsAre(-1, 7));
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(503), 1);
}

TEST(Privileges, AShieldedOneIsRefusedUntilTheNextRebuild) {
    test::WriteFile(test::kConfigFile, "[SHIELD]\nLocalPrivilege=901,0\n");
    test::StartClient();
    SetPrivileges(0, "");
    int further = 900;
    COMMONPRIVILEGE_SetShieldPrivilege(&further, 1);
    EXPECT_THAT(IdsFrom(COMMONPRIVILEGE_GetShieldPrivilege), ElementsAre(900, 901));
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(900), 0);

    // Rebuilds the shield from the file, so 901 stays and the 900 added by the caller is gone.
    COMMONINI_Initialize();
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(900), 1);
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(901), 0);
}

TEST(Privileges, AllAreRefusedWhileTheShieldedOnesCannotBeRead) {
    const std::string config = "[SHIELD]\nLocalPrivilege=901\n";
    test::WriteFile(test::kConfigFile, config);
    test::StartClient();
    SetPrivileges(0, "");
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(902),
              1);                                // The sanitizers check each export's first call.
    test::WriteFile(test::kConfigFile, config);  // So that the next read must open the file.
    std::vector<int> whileUnreadable;
    {
        const test::NoFreeDescriptors none;
        COMMONINI_Initialize();
        whileUnreadable = {COMMONPRIVILEGE_IsPrivilege(901), COMMONPRIVILEGE_IsPrivilege(902)};
    }
    EXPECT_THAT(whileUnreadable, ElementsAre(0, 0));
    // No new initialization is needed: with descriptors free again, the query itself recovers the
    // list, and 902 is granted once more.
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(901), 0);
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(902), 1);
    EXPECT_THAT(IdsFrom(COMMONPRIVILEGE_GetShieldPrivilege), ElementsAre(901));
}

TEST(Privileges, FeatureBitsShieldAndGrant) {
    const auto shieldedBy = [](int mainMask, int subMask) {
        COMMONVERSION_SetVersionValue(mainMask);
        COMMONVERSION_SetSubVersionValue(subMask);
        // Adds no ids of its own, but rebuilds the shield from the masks just set. Nothing of an
        // earlier combination remains.
        COMMONPRIVILEGE_SetShieldPrivilege(nullptr, 0);
        return IdsFrom(COMMONPRIVILEGE_GetShieldPrivilege);
    };
    EXPECT_THAT(shieldedBy(1, 1),
                ElementsAre(500, 503, 505, 507, 613, 625, 631, 652, 656, 657, 662));
    EXPECT_THAT(shieldedBy(1, 0), ElementsAre(500, 503, 505, 507, 613, 623, 624, 625, 631, 651, 652,
                                              653, 654, 655, 656, 657, 662));
    EXPECT_THAT(shieldedBy(1 << 17, 0),
                ElementsAre(500, 502, 505, 506, 623, 624, 626, 653, 656, 661, 662));
    EXPECT_THAT(shieldedBy(1 << 11, 0), ElementsAre(505, 641, 664));

    // Bit 13 shields nothing and grants 613, though no user privileges were set. Once bit 0
    // shields 613 as well, the shield wins.
    EXPECT_THAT(shieldedBy(1 << 13, 0), IsEmpty());
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(613), 1);
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(614), 0);
    shieldedBy(1 << 13 | 1, 0);
    EXPECT_EQ(COMMONPRIVILEGE_IsPrivilege(613), 0);
}

class AlarmShield : public testing::Test {
protected:
    AlarmShield() { test::WriteFile(kFile, "[Alarm]\nShield=12,abc,,5,-2,12\n"); }

    static std::vector<int> Shielded() {
        std::vector<int> types;
        // Starts at -2 to show that the negative entry in the file shields nothing.
        for (int type = -2; type < 400; ++type) {
            if (COMMONSHIELD_FindAlarmType(type) == 1)
                types.push_back(type);
        }
        return types;
    }

    static constexpr WCHAR kFile[] = _T("C:\\Client\\app.ini");
};

TEST_F(AlarmShield, JoinsTheServersListAndTheLocalOne) {
    test::StartClient();
    int types[] = {205, 5, 0};
    COMMONSHIELD_SetListAlarmShield(types, 3);
    EXPECT_THAT(Shielded(), ElementsAre(0, 5, 205));
    COMMONSHIELD_LoadLocalAlarmShield();
    EXPECT_THAT(Shielded(), ElementsAre(0, 5, 12, 205));
    // Replaces the local list, so 12 goes, while 5 stays because the server's list has it too.
    EXPECT_EQ(COMMONSHIELD_WriteAlarmShield(_T("7")), 1);
    EXPECT_THAT(Shielded(), ElementsAre(0, 5, 7, 205));
    COMMONSHIELD_SetListAlarmShield(types, 0);
    EXPECT_THAT(Shielded(), ElementsAre(7));
}

TEST_F(AlarmShield, AddingBeforeALoadKeepsTheStoredList) {
    COMMONSHIELD_LoadLocalAlarmShield();  // Too early to find anything.
    test::StartClient();
    // The early load does not count as done: the stored 5 and 12 are read first, then 9 is merged
    // in. The -1 is not stored.
    COMMONSHIELD_AddAlarmType(9, -1);
    EXPECT_THAT(test::ReadFile(kFile), testing::HasSubstr("Shield=5,9,12"));

    COMMONSHIELD_AddAlarmType(0, 9);
    EXPECT_EQ(COMMONINI_ReadIniStr(INI_KEY_ALARM_SHIELD), _T("0,5,9,12"));
    // The local 0 is stored but not shielded, unlike the 0 in a server list.
    EXPECT_THAT(Shielded(), ElementsAre(5, 9, 12));
}

TEST_F(AlarmShield, AListThatCannotBeReadIsNotReplaced) {
    test::StartClient();
    // A folder in the file's place for a moment: it is there, and cannot be read. (Without file
    // descriptors, the sanitizers could not check the calls.)
    const std::filesystem::path file = host::HostPath(kFile);
    std::filesystem::rename(file, file.string() + ".away");
    std::filesystem::create_directory(file);
    COMMONSHIELD_LoadLocalAlarmShield();
    COMMONSHIELD_AddAlarmType(8, -1);
    EXPECT_THAT(Shielded(), IsEmpty());
    // The folder has to go first, as a file cannot be renamed over it.
    std::filesystem::remove(file);
    std::filesystem::rename(file.string() + ".away", file);

    // This call reads the list again before it writes, so 5 and 12 survive and the refused 8 does
    // not reappear.
    COMMONSHIELD_AddAlarmType(9, -1);
    EXPECT_THAT(test::ReadFile(kFile), testing::HasSubstr("Shield=5,9,12"));
    EXPECT_THAT(Shielded(), ElementsAre(5, 9, 12));
}

TEST_F(AlarmShield, WhatCannotBeStoredIsNotShielded) {
    test::StartClient();
    int written = -1;
    {
        const test::FullDisk disk(4);
        written = COMMONSHIELD_WriteAlarmShield(_T("7"));
        COMMONSHIELD_AddAlarmType(8, 9);
    }
    EXPECT_EQ(written, 0);
    // The old list stays in force: none of 7, 8 and 9 is shielded, because none reached the file.
    EXPECT_THAT(Shielded(), ElementsAre(5, 12));
}

}  // namespace
