/*
 * Checks where the displayed system name and the logo come from as INI files and images appear.
 * The tests write files on the client's drive and then ask the COMMONSYSNAME and COMMONLOGO
 * getters, so a step builds on the files and logins of the steps before it.
 */
#include "support/client.h"
#include "support/test.h"

namespace {

constexpr WCHAR kRunCopy[] = _T("C:\\Client\\logo.ini");

TEST(SystemName, ComesFromTheUsersCopyWhenTheInstallationHasNone) {
    test::WriteFile(kRunCopy, "[NAME]\nNAME=B\n[LOGO]\nLEFTRIGHT=2\n");
    test::StartClient();
    test::LogIn();
    EXPECT_EQ(COMMONSYSNAME_GetConfigPath(), CString(test::kUserFolder) + _T("\\logo.ini"));

    test::WriteFile(kRunCopy, "[NAME]\nNAME=A\n[LOGO]\nLEFTRIGHT=3\nNAME=own\n");
    test::LogIn();
    // The 1 goes to the user's copy, which stays hidden while the installation's copy has a name.
    // So the position still reads 3 here, and the 1 shows once NAME is emptied below.
    COMMONSYSNAME_SetLogoShowRect(1);
    EXPECT_EQ(COMMONSYSNAME_GetLogoText(), _T("A"));
    EXPECT_EQ(COMMONSYSNAME_IsUpdateLogoText(), 0);
    EXPECT_EQ(COMMONSYSNAME_GetLogoShowRect(), 3);
    EXPECT_EQ(COMMONSYSNAME_GetDefineLogoText(), _T("own"));

    // No login follows, so the getters have to notice the changed file themselves. B reached the
    // user's copy at the first login, and the second login did not replace it.
    test::WriteFile(kRunCopy, "[NAME]\nNAME=\n[LOGO]\nLEFTRIGHT=3\n");
    EXPECT_EQ(COMMONSYSNAME_GetLogoText(), _T("B"));
    EXPECT_EQ(COMMONSYSNAME_IsUpdateLogoText(), 1);
    EXPECT_EQ(COMMONSYSNAME_GetLogoShowRect(), 1);
}

TEST(Logo, PrefersTheUsersThenTheThemesThenTheServers) {
    test::StartClient();
    test::LogIn();
    const CString folder = CString(test::kUserFolder) + _T("\\logo\\");
    // The level tells which source the last COMMONLOGO_GetLogoFilePath chose, so it is 0 before
    // the first lookup and changes only after a new one.
    EXPECT_EQ(COMMONLOGO_GetLevel(), 0);
    EXPECT_EQ(COMMONLOGO_GetLogoFilePath(), folder + _T("svrlogo.png"));
    EXPECT_EQ(COMMONLOGO_GetLevel(), 3);
    EXPECT_EQ(COMMONLOGO_GetTmpLogoFile(), folder + _T("svrlogo.png.tmp"));

    // An empty file is enough, as the lookup goes by presence. The files stay, so each new one has
    // to win over those already there.
    test::WriteFile(COMMONLOGO_GetLocalLogoPath(), "");
    EXPECT_EQ(COMMONLOGO_GetLogoFilePath(), _T("C:\\Client\\Theme\\Logo\\logo_ex.png"));
    EXPECT_EQ(COMMONLOGO_GetLevel(), 2);

    test::WriteFile(COMMONLOGO_GetDefineLogoPath(), "");
    EXPECT_EQ(COMMONLOGO_GetLogoFilePath(), folder + _T("logo.png"));
    EXPECT_EQ(COMMONLOGO_GetLevel(), 1);
}

TEST(Logo, ThePositionBelongsToTheTheme) {
    const CString file = _T("C:\\Client\\Theme\\Logo\\logo.ini");
    test::WriteFile(file, "[LOGO]\nLEFTRIGHT=4\n");
    EXPECT_EQ(COMMONLOGO_GetLogoShowRect(), 4);
    COMMONLOGO_SetLogoShowRect(1);
    EXPECT_THAT(test::ReadFile(file), testing::HasSubstr("LEFTRIGHT=1"));
}

TEST(Logo, TheServersFilesHaveWebAddresses) {
    test::LogIn();
    EXPECT_EQ(COMMONLOGO_GetSvrLogoURL(), _T("http://10.0.0.1:0/product/vexa9/install/logo.png"));
    EXPECT_EQ(COMMONSYSNAME_GetSvrConfigURL(),
              _T("http://10.0.0.1:0/product/vexa9/install/logo.ini"));
}

}  // namespace
