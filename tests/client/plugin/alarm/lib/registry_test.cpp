// The plug-in's start-up, its language and its registry of alarm types.

#include <map>
#include <vector>

#include "support/alarm_plugin.h"
#include "support/test.h"

namespace {

using test::AlarmOfType;
using test::StartAlarmPlugin;

CString NameOf(int type) {
    _tagAlarmTypeInfo info{};
    EXPECT_EQ(PA_FindAlarmShield(type, &info), 1);
    return info.Name;
}

std::string Describe(const _tagAlarmTypeInfo& info) {
    return std::to_string(info.StartType) + " " + std::to_string(info.EndType) + " " +
           test::Utf8(info.Name);
}

std::vector<std::string> RegisteredRows() {
    std::vector<std::string> rows;
    const auto collect = [](void* user, const _tagAlarmTypeInfo* info) CALLBACK {
        static_cast<std::vector<std::string>*>(user)->push_back(Describe(*info));
    };
    EXPECT_EQ(PA_GetAlarmShield(&rows, collect), 0);
    return rows;
}

/// Every row as Describe gives it, by its start type.
std::map<int, std::string> ExpectedRows() {
    constexpr int kNoEnd = -1;
    const struct {
        int First, Last, FirstEnd, FirstText;
    } ranges[] = {
        {1, 13, 51, 31003},        {14, 14, 64, 31023},       {15, 15, 65, 31024},
        {17, 17, kNoEnd, 31016},   {18, 18, 68, 31025},       {27, 27, 77, 31035},
        {28, 28, 78, 31036},       {29, 34, 79, 31029},       {35, 38, kNoEnd, 31037},
        {39, 39, kNoEnd, 30042},   {40, 40, kNoEnd, 30041},   {45, 45, 85, 30052},
        {46, 46, 86, 30046},       {47, 47, 87, 30047},       {49, 49, 99, 31072},
        {67, 67, kNoEnd, 31017},   {151, 151, 152, 30048},    {153, 153, 154, 30049},
        {155, 155, 156, 31142},    {157, 157, 158, 31143},    {159, 159, 160, 31144},
        {161, 161, kNoEnd, 31156}, {162, 162, 163, 31157},    {166, 166, 167, 31159},
        {168, 168, 169, 31166},    {200, 212, 250, 84100},    {213, 213, 263, 84154},
        {214, 219, 264, 84114},    {300, 307, 350, 31148},    {308, 308, 358, 31164},
        {309, 309, 359, 31162},    {310, 310, 360, 31163},    {311, 311, 361, 31165},
        {130, 130, kNoEnd, 31122}, {109, 109, kNoEnd, 31122}, {116, 116, kNoEnd, 84208},
    };
    std::map<int, std::string> rows;
    const auto add = [&](int start, int end, const std::string& name) {
        rows[start] = std::to_string(start) + " " + std::to_string(end) + " " + name;
    };
    for (const auto& [first, last, end, text] : ranges) {
        for (int n = 0; first + n <= last; ++n)
            add(first + n, end == kNoEnd ? end : end + n, "<" + std::to_string(text + n) + ">");
    }
    for (int input = 1; input <= 12; ++input) {
        const int start = input + (input <= 8 ? 18 : 32);
        add(start, start + 50, "IO_" + std::to_string(input));
    }
    for (const int type :
         {48, 101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 114, 115, 127, 129})
        add(type, kNoEnd, "");
    add(16, 66, "ACC");
    add(164, 165, "");
    return rows;
}

TEST(Registry, ListsEveryRowOnceInAscendingOrderHoweverOftenItIsBuilt) {
    EXPECT_THAT(RegisteredRows(), testing::IsEmpty());
    std::vector<std::string> expected;
    for (const auto& [type, row] : ExpectedRows())
        expected.push_back(row);
    ASSERT_EQ(expected.size(), 109u);

    StartAlarmPlugin();
    EXPECT_EQ(RegisteredRows(), expected);
    EXPECT_EQ(PA_Initialize(), 0);
    EXPECT_EQ(PA_UnInitialize(), 0);
    EXPECT_EQ(RegisteredRows(), expected);
}

TEST(Registry, FindsAndShowsStartAndEndTypesAndNoOthers) {
    StartAlarmPlugin();
    const std::map<int, std::string> rows = ExpectedRows();
    int found = 0;
    for (int type = -2; type < 400; ++type) {
        SCOPED_TRACE(type);
        _tagAlarmTypeInfo info{-7, -7, {}};
        const int answer = PA_FindAlarmShield(type, &info);
        const _tagAlarmInfo alarm = AlarmOfType(type);
        EXPECT_EQ(PA_IsShowAlarm(&alarm), answer);
        EXPECT_EQ(PA_FindAlarmShield(type, nullptr), answer);
        EXPECT_EQ(Describe(info), answer == 1 ? rows.at(info.StartType) : "-7 -7 ");
        EXPECT_EQ(answer, type == info.StartType || type == info.EndType);
        found += answer;
    }
    EXPECT_EQ(found, 191);
}

TEST(Registry, NeedsAUserAndOutlivesACallbackThatRebuildsIt) {
    StartAlarmPlugin();
    static int calls = 0;
    const auto rebuild = [](void*, const _tagAlarmTypeInfo* info) CALLBACK {
        PA_Initialize();
        calls += info->StartType > 0;
    };
    EXPECT_EQ(PA_GetAlarmShield(nullptr, rebuild), 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PA_GetAlarmShield(&calls, rebuild), 0);
    EXPECT_EQ(calls, 109);
}

TEST(PluginLanguage, NeedsAModuleAndNamesTheTypesAtTheNextInitialize) {
    test::WriteFile(_T("C:\\Client\\language\\dutch"), "[STRING]\n31004=nood\n");
    EXPECT_EQ(PA_SetLangPath(_T("dutch")), 1);
    int noModule = 0;
    EXPECT_EQ(PA_SetModule(reinterpret_cast<HMODULE>(&noModule)), 0);
    EXPECT_EQ(PA_SetLangPath(_T("dutch")), 1);

    PA_SetModule(GetModuleHandleW(nullptr));
    PA_Initialize();
    EXPECT_EQ(PA_SetLangPath(_T("dutch")), 0);
    EXPECT_EQ(NameOf(2), _T(""));
    PA_Initialize();
    EXPECT_EQ(NameOf(2), _T("nood"));
}

TEST(PluginLanguage, FallsBackToEnglishAndElseStays) {
    StartAlarmPlugin();
    EXPECT_EQ(PA_SetLangPath(_T("missing")), 0);
    PA_Initialize();
    EXPECT_EQ(NameOf(2), _T("<31004>"));

    test::WriteFile(_T("C:\\Client\\language\\english"), "[STRING]\n31004=panic\n");
    EXPECT_EQ(PA_SetLangPath(_T("missing")), 0);
    PA_Initialize();
    EXPECT_EQ(NameOf(2), _T("panic"));
}

TEST(PluginExports, AcceptMessagesZeroToSix) {
    EXPECT_EQ(PA_SendMsg(0, 1, 2), 0);
    EXPECT_EQ(PA_SendMsg(6, 0, 0), 0);
    EXPECT_EQ(PA_SendMsg(7, 0, 0), 1);
    EXPECT_EQ(PA_SendMsg(-1, 0, 0), 1);
}

TEST(PluginExports, RefuseNullPointers) {
    StartAlarmPlugin();
    const _tagAlarmInfo alarm = AlarmOfType(2);
    _tagAlarmText text{};
    EXPECT_EQ(PA_SetLangPath(nullptr), 1);
    EXPECT_EQ(PA_SetAlarmActionFilePath(nullptr), 1);
    EXPECT_EQ(PA_FormatAlarmString(nullptr, 1, &text, nullptr, 0), 1);
    EXPECT_EQ(PA_FormatAlarmString(&alarm, 1, nullptr, nullptr, 0), 1);
    for (const auto call : {PA_GetDevAction, PA_GetDefultAction, PA_UpdateAction})
        EXPECT_EQ(call(nullptr), 1);
    EXPECT_EQ(PA_SetDevAction(1, nullptr), 1);
    EXPECT_EQ(PA_SetDefultAction(nullptr), 1);

    EXPECT_EQ(PA_IsShowAlarm(nullptr), 0);
    EXPECT_EQ(PA_GetAlarmHandle(nullptr), 0);
    EXPECT_EQ(PA_GetAlarmShield(&text, nullptr), 0);
}

}  // namespace
