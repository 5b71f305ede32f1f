// The plug-in as a client's loader sees it. This program is not linked to it.

#include <vornalarm/vornalarm.h>

#include "support/calling_convention.h"
#include "support/client.h"
#include "support/test.h"

namespace {

constexpr WCHAR kPluginFile[] = _T("C:\\Plugins\\libvornalarm.so");

/// An export of the loaded plug-in, with the type that the header gives it.
#define ENTRY(module, name) reinterpret_cast<decltype(&name)>(GetProcAddress(module, #name))

class PluginLoading : public testing::Test {
protected:
    PluginLoading() {
        test::StartClient();
        test::WriteFile(_T("C:\\Plugins\\language\\dutch"), "[STRING]\n31004=nood\n");
        std::filesystem::copy_file(VORNALARM_FILE, host::HostPath(kPluginFile));
    }

    static HMODULE Load() {
        return LoadLibraryExW(kPluginFile, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    }

    /// The registry's name of type 2, built anew.
    static CString InitializedName(HMODULE plugin) {
        _tagAlarmTypeInfo info{};
        EXPECT_EQ(ENTRY(plugin, PA_Initialize)(), 0);
        EXPECT_EQ(ENTRY(plugin, PA_FindAlarmShield)(2, &info), 1);
        return info.Name;
    }
};

TEST_F(PluginLoading, FindsEveryExportByItsPlainName) {
    const HMODULE plugin = Load();
    ASSERT_NE(plugin, nullptr);
    for (const char* name :
         {"PA_SetModule", "PA_SetLangPath", "PA_SetAlarmActionFilePath", "PA_Initialize",
          "PA_UnInitialize", "PA_SendMsg", "PA_IsShowAlarm", "PA_FormatAlarmString",
          "PA_GetAlarmShield", "PA_FindAlarmShield", "PA_GetAlarmLinkInfo", "PA_GetAlarmHandle",
          "PA_GetDevAction", "PA_SetDevAction", "PA_GetDefultAction", "PA_SetDefultAction",
          "PA_UpdateAction", "PA_ReloadAlarmAction"})
        EXPECT_NE(GetProcAddress(plugin, name), nullptr) << name;
    FreeLibrary(plugin);
}

#if defined(__i386__)
TEST_F(PluginLoading, ExportsTakeTheirArgumentsOffTheStackAsStdcallDoes) {
    const HMODULE plugin = Load();
    ASSERT_NE(plugin, nullptr);
    // All arguments are 0, which each of these refuses or takes for no change.
    const std::pair<const char*, std::uint32_t> exports[] = {
        {"PA_SetModule", 1},       {"PA_SetLangPath", 1},     {"PA_SetAlarmActionFilePath", 1},
        {"PA_SendMsg", 3},         {"PA_IsShowAlarm", 1},     {"PA_FormatAlarmString", 5},
        {"PA_GetAlarmShield", 2},  {"PA_FindAlarmShield", 2}, {"PA_GetAlarmLinkInfo", 3},
        {"PA_GetAlarmHandle", 1},  {"PA_GetDevAction", 1},    {"PA_SetDevAction", 2},
        {"PA_GetDefultAction", 1}, {"PA_SetDefultAction", 1}, {"PA_UpdateAction", 1},
    };
    for (const auto& [name, count] : exports) {
        const auto entry = reinterpret_cast<const void*>(GetProcAddress(plugin, name));
        EXPECT_EQ(test::StackBytesTakenBy(entry, {}), 4 * count) << name;
    }
    FreeLibrary(plugin);
}
#endif

TEST_F(PluginLoading, HasALanguageOfItsOwnAndIsFreshAfterAnUnload) {
    HMODULE plugin = Load();
    ASSERT_NE(plugin, nullptr);
    ENTRY(plugin, PA_SetModule)(plugin);
    EXPECT_EQ(ENTRY(plugin, PA_SetLangPath)(_T("dutch")), 0);
    ENTRY(plugin, PA_SetAlarmActionFilePath)(_T("C:\\Plugins\\"));
    EXPECT_EQ(InitializedName(plugin), _T("nood"));
    EXPECT_EQ(GetAlarmType(2), _T("<31004>"));

    _tagAlarmAction action{};
    action.AlarmType = 2;
    action.ArmEnd = 60;
    EXPECT_EQ(ENTRY(plugin, PA_SetDefultAction)(&action), 0);
    ENTRY(plugin, PA_UnInitialize)();
    ASSERT_TRUE(FreeLibrary(plugin));
    EXPECT_EQ(GetModuleHandleW(kPluginFile), nullptr);
    EXPECT_EQ(GetAlarmType(3), _T("<31005>")) << "the other library keeps its text table";

    plugin = Load();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(ENTRY(plugin, PA_SetLangPath)(_T("dutch")), 1);
    EXPECT_EQ(ENTRY(plugin, PA_FindAlarmShield)(2, nullptr), 0);
    EXPECT_EQ(ENTRY(plugin, PA_ReloadAlarmAction)(), 1);
    EXPECT_EQ(InitializedName(plugin), _T(""));
    ENTRY(plugin, PA_GetDefultAction)(&action);
    EXPECT_EQ(action.ArmEnd, 86399) << "the prefix is gone";

    ENTRY(plugin, PA_SetAlarmActionFilePath)(_T("C:\\Plugins\\"));
    ENTRY(plugin, PA_ReloadAlarmAction)();
    ENTRY(plugin, PA_GetDefultAction)(&action);
    EXPECT_EQ(action.ArmEnd, 60);
    FreeLibrary(plugin);
}

}  // namespace
