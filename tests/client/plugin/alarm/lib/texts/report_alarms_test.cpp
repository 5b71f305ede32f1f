/*
 * Checks alarms that report files, stations and drivers, where much of the detail comes from the
 * record's own strings. For a driver alarm, formatting also has a lasting effect: it stores the
 * fields with the vehicle. StoredDriver reads them back through the vehicle manager, so those
 * tests compare both the shown detail and what was stored, and the order of the Show calls
 * matters.
 */
#include <vorndu/vorndu.h>

#include "alarm_texts_fixture.h"
#include "support/client.h"

namespace test {
namespace {

/// The name, organisation, id and licence that the vehicle holds, with bars between them.
std::string StoredDriver() {
    const long vehicle = COMMONMGRVEHI_FindVechicleFromDevID(kMainDevice);
    const auto text = [vehicle](int selector) {
        return Utf8(COMMONVEHICLE_GetDevStr(vehicle, selector, 0));
    };
    // This is the order of the fields in the alarm's Desc, so N1;O2;D3;L4 reads back as
    // N1|O2|D3|L4.
    return text(VEHISTR_DRIVER_NAME) + "|" + text(VEHISTR_ORG_NAME) + "|" +
           text(VEHISTR_DRIVER_ID) + "|" + text(VEHISTR_LICENSE);
}

// Both records describe the same file and must give the same detail. 1572864 bytes are 1.5 times
// 1024 times 1024, hence 1.500MB, and channel 2, counted from zero, is Cab.
TEST_F(AlarmTexts, TheTwoFileAlarmsReadDifferentFields) {
    const std::string detail = "<27064>:<27002>,<27022>:1.500MB,<10004>:Cab,<39772>:a.264";
    const std::pair<int, std::string> kinds[] = {{1, "<31040>"}, {2, "<31121>"}, {7, "<35212>"}};
    for (const auto& [kind, name] : kinds) {
        const Alarm first{.Type = 109,
                          .AlarmParam = kind,
                          .Param1 = 1572864,
                          .Param2 = 1,
                          .Param4 = 2,
                          .Desc = "a.264"};
        const Alarm second{.Type = 130,
                           .Param1 = 2,
                           .Param2 = 1572864,
                           .Param3 = 1,
                           .AlarmParam2 = kind,
                           .Desc2 = "a.264"};
        EXPECT_EQ(Show(first), (Shown{name, 0, detail}));
        EXPECT_EQ(Show(second), (Shown{name, 0, detail}));
    }
}

TEST_F(AlarmTexts, AStationAlarmIsShownOnlyWhenItsKindHasAName) {
    // The two strings appear in reverse: Desc2 comes first in the detail and Desc second. Param1,
    // the kind, starts at zero and is raised step by step below.
    Alarm alarm{
        .Type = 110, .AlarmParam = -3, .Param2 = 42, .Param3 = 1, .Desc = "B", .Desc2 = "A"};
    const std::string detail =
        "<31079>(A), <31098>(B), BSM(42), \t\t\t\t\t  <31093>, <31081>(<31094>), <31082>(-3)";
    EXPECT_EQ(Show(alarm), Shown{});
    for (const int name : {31085, 31086, 31096, 31097, 31099, 31100}) {
        ++alarm.Param1;
        EXPECT_EQ(Show(alarm), (Shown{Id(name), 0, detail}));
    }
    // Param1 is now 7, one past the last named kind, and nothing is shown again, as for 0.
    ++alarm.Param1;
    EXPECT_EQ(Show(alarm), Shown{});
}

TEST_F(AlarmTexts, TheRecordsTextsAreReadWithinTheirFieldsInTheThreadsCodePage) {
    SetServerUtf8(true);
    host::SetThreadCodePage(1252);
    // The strings are 256 and 320 bytes long and end in a byte outside ASCII, so a lost last byte
    // shows. In code page 1252 these bytes are é and ü; alone they are not valid UTF-8, although
    // the server is set to it.
    const std::string desc = std::string(255, 'd') + "\xE9";
    const std::string desc2 = std::string(319, 'e') + "\xFC";
    const Alarm alarm{
        .Type = 110, .Param1 = 1, .AlarmParam2 = 0x4141, .Desc = desc, .Desc2 = desc2};
    EXPECT_THAT(Show(alarm).Detail,
                testing::StartsWith("<31079>(" + std::string(319, 'e') + "ü), <31098>(" +
                                    std::string(255, 'd') + "é), BSM"));
}

// Desc gives name, organisation, id and licence, but the detail shows the organisation last. An
// empty field between semicolons is stored as empty, whereas nothing after the last semicolon
// counts as missing and leaves the old value. A fifth field is ignored.
TEST_F(AlarmTexts, DriverFieldsGoByPositionAndAMissingOneIsNotStored) {
    constexpr struct {
        const char* Desc;
        const char* Detail;
        const char* Stored;
    } kCases[] = {
        {"N1;O2;D3;L4", "<84209>(N1);<84210>(D3);<84211>(L4);<84212>(O2)", "N1|O2|D3|L4"},
        {"N1;O2;D3;L4;", "<84209>(N1);<84210>(D3);<84211>(L4);<84212>(O2)", "N1|O2|D3|L4"},
        {"N1;O2;D3;L4;X5", "<84209>(N1);<84210>(D3);<84211>(L4);<84212>(O2)", "N1|O2|D3|L4"},
        {"N1;;D3;L4", "<84209>(N1);<84210>(D3);<84211>(L4);<84212>()", "N1||D3|L4"},
        {"N1;O2;D3;", "<84209>(N1);<84210>(D3);<84211>();<84212>(O2)", "N1|O2|D3|l"},
        {"N1;O2", "<84209>(N1);<84210>();<84211>();<84212>(O2)", "N1|O2|d|l"},
        {"", "<84209>();<84210>();<84211>();<84212>()", "n|o|d|l"},
    };
    for (const auto& expected : kCases) {
        // Resets the stored driver before each case, so a lower-case letter in the result marks a
        // field that was not stored.
        Show({.Type = 116, .Desc = "n;o;d;l"});
        EXPECT_EQ(Show({.Type = 116, .Desc = expected.Desc}),
                  (Shown{"<84208>", 0, expected.Detail}));
        EXPECT_EQ(StoredDriver(), expected.Stored) << expected.Desc;
    }
}

TEST_F(AlarmTexts, DriverFieldsDoNotDependOnTheirLabels) {
    // Name and organisation share a label and the other two have none, so fields looked up by
    // label would be mixed up.
    UseLanguage("84209=Same\n84212=Same\n");
    EXPECT_EQ(Show({.Type = 116, .Desc = "N1;O2;D3;L4"}).Detail, "Same(N1);(D3);(L4);Same(O2)");
    EXPECT_EQ(StoredDriver(), "N1|O2|D3|L4");
}

}  // namespace
}  // namespace test
