/*
 * Checks alarms whose text is a name with little or nothing beside it, mostly by walking tables
 * and ranges of types. Numbered texts are compared through Id, while input alarms take their names
 * from the device.
 */
#include "alarm_texts_fixture.h"

namespace test {
namespace {

TEST_F(AlarmTexts, NamedAlarmsShowTheirNameAndNoDetail) {
    // Start type, end type and text of the name. The end is listed because its distance varies: 1
    // ends as 51, but 151 as 152.
    constexpr int kRows[][3] = {
        {1, 51, 31003},    {2, 52, 31004},    {3, 53, 31005},    {6, 56, 31008},  {7, 57, 31009},
        {8, 58, 31010},    {13, 63, 31015},   {18, 68, 31025},   {49, 99, 31072}, {151, 152, 30048},
        {155, 156, 31142}, {159, 160, 31144}, {166, 167, 31159},
    };
    for (const auto& [start, end, name] : kRows)
        ExpectStartAndEnd({.Type = start, .AlarmParam = 1}, end, Id(name), kKept);
    for (int type = 201; type <= 219; ++type) {
        // 211 to 213 are left out because they have details, which the area alarms' tests cover.
        if (type <= 210 || type >= 214)
            ExpectStartAndEnd({.Type = type, .Param1 = 5}, type + 50, Id(84100 + type - 200),
                              kKept);
    }
}

TEST_F(AlarmTexts, FourTypesHaveAWholeTextOfTheirOwn) {
    EXPECT_EQ(Show({.Type = 16}), (Shown{"<31021>", 0}));
    EXPECT_EQ(Show({.Type = 66}), (Shown{"<31022>", 1}));
    EXPECT_EQ(Show({.Type = 17}), (Shown{"<31016>", 0}));
    EXPECT_EQ(Show({.Type = 67}), (Shown{"<31017>", 1}));
}

// Only the values 1 and 5 appear in the name, and only at the start.
TEST_F(AlarmTexts, TheStartOfType2ShowsTwoValuesOfItsParameter) {
    EXPECT_EQ(Show({.Type = 2, .Param1 = 1}), (Shown{"<31004>1<64008> <31019>", 0}));
    EXPECT_EQ(Show({.Type = 2, .Param1 = 5}), (Shown{"<31004>5<64008> <31019>", 0}));
    EXPECT_EQ(Show({.Type = 2, .Param1 = 3}), (Shown{"<31004> <31019>", 0}));
    EXPECT_EQ(Show({.Type = 52, .Param1 = 5}), (Shown{"<31004> <31020>", 1}));
}

TEST_F(AlarmTexts, InputAlarmsShowTheDevicesOwnNameOfTheInput) {
    for (int input = 0; input < 12; ++input) {
        // The types have a gap: inputs 0 to 7 are 19 to 26, and inputs 8 to 11 are 41 to 44.
        const int type = input < 8 ? 19 + input : 33 + input;
        ExpectStartAndEnd({.Type = type}, type + 50, "In" + std::to_string(input), kKept);
    }
}

}  // namespace
}  // namespace test
