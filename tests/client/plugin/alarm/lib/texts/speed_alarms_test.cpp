/*
 * Checks the alarms that show speeds, and the fence alarms with and without them. The same record
 * gives different texts depending on the speed unit in the settings, the map object it names, the
 * device asked about and the loaded language, so the tests vary these around a few records.
 */
#include <vorndu/vorndu.h>

#include "alarm_texts_fixture.h"

namespace test {
namespace {

// AlarmParam 0 and 1 have names; 2 has none, and then the start suffix is missing too, though the
// detail stays.
TEST_F(AlarmTexts, ASpeedAlarmIsNamedByItsParameterAndItsEndClearsTheDetail) {
    const std::string detail = "<31110>:123.4 km/h";  // In single precision, 123.45 lies below.
    EXPECT_EQ(Show({.Type = 11, .Param1 = 12345}), (Shown{"<31067> <31019>", 0, detail}));
    EXPECT_EQ(Show({.Type = 11, .AlarmParam = 2, .Param1 = 12345}), (Shown{"", 0, detail}));
    EXPECT_EQ(Show({.Type = 61, .AlarmParam = 1, .Param1 = 12345}),
              (Shown{"<31026> <31020>", 1, ""}));
}

TEST_F(AlarmTexts, SpeedsFollowTheChosenUnit) {
    AddMapObject(5, 2, "Depot");
    constexpr struct {
        int Unit;
        const char* Overspeed;
        const char* Fence;
    } kCases[] = {
        {0, "<31110>:100.0 km/h",
         "<31052>Depot <31110>:85.30 km/h, <31111>:80.00 km/h, <31112>:30.00 km/h"},
        {1, "<31110>:62.1 mp/h",
         "<31052>Depot <31110>:53.00 mp/h, <31111>:49.71 mp/h, <31112>:18.64 mp/h"},
        {2, "<31110>:54.0 kn", "<31052>Depot <31110>:46.06 kn, <31111>:43.20 kn, <31112>:16.20 kn"},
    };
    // Fence speeds are in tenths, whereas type 11 has hundredths. The measured speed is in the low
    // 14 bits of SpeedFuel: the bits above are all set here and must not alter 853, which is 85.30
    // km/h.
    const Alarm fence{
        .Type = 30, .Param1 = 5, .Param2 = 800, .Param3 = 300, .SpeedFuel = 0xFFFFC000 | 853};
    for (const auto& expected : kCases) {
        COMMONINI_UpdateIniInt(INI_KEY_SPEED_UNIT, expected.Unit);
        EXPECT_EQ(Show({.Type = 11, .Param1 = 10000}).Detail, expected.Overspeed);
        EXPECT_EQ(Show(fence).Detail, expected.Fence);
    }
}

TEST_F(AlarmTexts, AFenceAlarmsFlagAndDetailFollowItsKindAndTheForm) {
    AddMapObject(5, 2, "Depot");
    const std::string speeds =
        "<31052>Depot <31110>:0.00 km/h, <31111>:0.00 km/h, <31112>:0.00 km/h";
    for (int start = 27; start <= 34; ++start) {
        const bool withSpeeds = start >= 29 && start <= 32;
        for (const int type : {start, start + 50}) {
            const std::string text = Id(31000 + start) + (type == start ? "<31019>" : "<31020>");
            const Alarm alarm{.Type = type, .Param1 = 5};
            // For the main device the flag is 0 with speeds and 1 without, at start and end alike.
            // For an unknown device it is 1 in both cases.
            EXPECT_EQ(Show(alarm),
                      withSpeeds ? (Shown{text, 0, speeds}) : (Shown{text, 1, "<31052>Depot"}));
            EXPECT_EQ(Show(alarm, kUnknownDevice), (Shown{text, 1, withSpeeds ? speeds : kKept}));
        }
    }
    EXPECT_EQ(Show({.Type = 33, .Param1 = 6}).Detail, "") << "an unknown marker";
}

// With only text 31001 loaded, the alarm's name and the end suffix are both empty, so the general
// name replaces them and the flag is 0.
TEST_F(AlarmTexts, AGenericFenceAlarmWithoutWordsGetsTheGeneralName) {
    UseLanguage("31001=Alarm\n");
    EXPECT_EQ(Show({.Type = 77}, kUnknownDevice), (Shown{"Alarm", 0}));
}

}  // namespace
}  // namespace test
