/*
 * Checks the texts of alarms that a device raises about itself, from its channels and storage to
 * durations, fuel and sensors. A test fills a few fields of an alarm record, and Show gives back
 * the text, a flag and the detail to compare. Where start and end share a detail,
 * ExpectStartAndEnd takes both types at once; where the end drops it, the end type is shown
 * separately. Channel names come from the device's registered information, so the detail depends
 * on that as well as on the record.
 */
#include <climits>

#include <vorndu/vorndu.h>

#include "alarm_texts_fixture.h"

namespace test {
namespace {

// AlarmParam is a mask with the first channel in bit 0: 5 is binary 101, so Front and Cab. -2 has
// all bits but the lowest set, and the bits beyond the device's channels add nothing.
TEST_F(AlarmTexts, ChannelAlarmsListTheChannelsThatTheDeviceHas) {
    ExpectStartAndEnd({.Type = 4, .AlarmParam = 5}, 54, "<31006>", "Front,Cab");
    ExpectStartAndEnd({.Type = 15, .AlarmParam = -2}, 65, "<31024>", "Rear,Cab");
    EXPECT_EQ(Show({.Type = 5, .AlarmParam = 2}), (Shown{"<31007> <31019>", 0, "Rear"}));
    EXPECT_EQ(Show({.Type = 55, .AlarmParam = 2}), (Shown{"<31007> <31020>", 1, ""}));

    // Without the device's information the alarm keeps its name and loses only the list of
    // channels.
    COMMONMGRDEV_FreeDevInfo();
    EXPECT_EQ(Show({.Type = 4, .AlarmParam = 5}), (Shown{"<31006> <31019>", 0, ""}));
}

// Param1 holds hundredths of a degree, so 2550 is 25.50 and 1 is 0.01 with its zeros. A sensor
// without a name leaves that part empty but keeps its label.
TEST_F(AlarmTexts, ATemperatureAlarmNamesItsSensor) {
    EXPECT_EQ(Show({.Type = 9, .AlarmParam = 1, .Param1 = 2550}),
              (Shown{"<31011> ", 0, "<63110>:25.50 <69202>,<63111>:Warm,<63112>:<63113>"}));
    EXPECT_EQ(Show({.Type = 9, .AlarmParam = 2, .Param1 = 1}).Detail,
              "<63110>:0.01 <69202>,<63111>:,<63112>:<63114>");
    EXPECT_EQ(Show({.Type = 59, .Param1 = 2550}), (Shown{"<31011> <31020>", 1, ""}));
}

TEST_F(AlarmTexts, StorageAlarmsNameTheKindOfStorageWhenItHasAName) {
    const std::pair<int, std::string> kinds[] = {{0, "<31146>(<63033>)"},
                                                 {1, "<31146>(<63033>)"},
                                                 {2, "<31146>(<63028>)"},
                                                 {3, "<31146>(<63034>)"},
                                                 {4, ""},
                                                 {-1, ""}};
    // A kind without a name does not remove its separator from type 162, whose detail then has two
    // commas in a row. AlarmParam counts from zero there, so 1 is shown as 2.
    for (const auto& [kind, text] : kinds) {
        ExpectStartAndEnd({.Type = 10, .AlarmParam = kind}, 60, "<31012>", text);
        ExpectStartAndEnd(
            {.Type = 162, .AlarmParam = 1, .Param1 = kind, .Param2 = 900, .Param3 = 40}, 163,
            "<31157>", "<63028>2," + text + ",<39799>(900MB),<39800>(40MB)");
    }
    ExpectStartAndEnd({.Type = 157, .AlarmParam = 1, .Param1 = 3, .Param2 = 16}, 158, "<31143>",
                      "<63028> 2 , <31146>(<63034>) <31147>(16 <63036>)");
    // Type 157 does drop the comma with the unnamed kind, and only the two spaces around it
    // remain.
    ExpectStartAndEnd({.Type = 157, .Param1 = 4, .Param2 = 16}, 158, "<31143>",
                      "<63028> 1  <31147>(16 <63036>)");
}

TEST_F(AlarmTexts, SubKindsAndCounts) {
    EXPECT_EQ(Show({.Type = 12, .Param1 = 3}),
              (Shown{"<31014> <31019>", 0, "<31114>, <31116>: 3"}));
    EXPECT_EQ(Show({.Type = 12, .AlarmParam = 2}).Detail, "<31115>, <31116>: 0");
    EXPECT_EQ(Show({.Type = 62, .Param1 = 3}), (Shown{"<31014> <31020>", 1, ""}));

    EXPECT_EQ(Show({.Type = 153, .Param1 = 3, .Param2 = 4}),
              (Shown{"<30049> ", 0, "<31113>(3<64008>),<30050>(4)"}));
    EXPECT_EQ(Show({.Type = 154, .Param1 = 3, .Param2 = 4}),
              (Shown{"<30049> <31020>", 1, "<31113>(3<64008>)"}));
    // A zero Param1 empties the whole detail, even though Param2 has a value to show.
    EXPECT_EQ(Show({.Type = 153, .Param2 = 4}).Detail, "");
    EXPECT_EQ(Show({.Type = 154, .Param2 = 4}).Detail, "");

    // Kinds 1 to 6 have the texts 63100 to 63105; 0 and 7 are the nearest values outside that
    // range.
    for (int kind = 0; kind <= 7; ++kind) {
        EXPECT_EQ(Show({.Type = 161, .AlarmParam = kind}),
                  (Shown{"<31156>", 0, kind >= 1 && kind <= 6 ? Id(63099 + kind) : ""}));
    }
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. Parts are not padded, hours do not turn into
// days, and zero or negative durations leave the brackets empty.
TEST_F(AlarmTexts, DurationsKeepTheZeroPartsAfterTheFirst) {
    const std::pair<int, std::string> durations[] = {
        {3725, "1:2:5"}, {3605, "1:0:5"}, {3600, "1:0:0"}, {360000, "100:0:0"}, {65, "1:5"},
        {60, "1:0"},     {59, "59"},      {0, ""},         {-3725, ""}};
    for (const auto& [seconds, text] : durations)
        EXPECT_EQ(Show({.Type = 14, .Param2 = seconds}).Detail, "<63005>(" + text + ") ");

    // With Param1 and Param2 at zero the duration comes from AlarmParam, 90 seconds being 1:30.
    // With both set, Param2 is the duration and Param1 fills the second part.
    ExpectStartAndEnd({.Type = 14, .AlarmParam = 90}, 64, "<31023>", "<63005>(1:30) ");
    ExpectStartAndEnd({.Type = 14, .AlarmParam = 90, .Param1 = 7, .Param2 = 8}, 64, "<31023>",
                      "<63005>(8) <63006>(7)");
}

TEST_F(AlarmTexts, FuelAmountsKeepTheirSign) {
    const std::string first = "<31070>:123.45 <39664>, <31068>:2.50 <39664>";
    EXPECT_EQ(Show({.Type = 46, .AlarmParam = 250, .Param1 = 12345}), (Shown{"<30046>", 0, first}));
    EXPECT_EQ(Show({.Type = 86, .AlarmParam = 250, .Param1 = 12345}), (Shown{"<30046>", 1, first}));

    // -5 hundredths must give -0.05: the whole part is zero and cannot carry the sign. INT_MIN has
    // no positive counterpart in an int, so negating it there would overflow.
    const std::string second = "<31070>:-21474836.48 <39664>, <31069>:-0.05 <39664>";
    EXPECT_EQ(Show({.Type = 47, .AlarmParam = -5, .Param1 = INT_MIN}),
              (Shown{"<30047>", 0, second}));
    EXPECT_EQ(Show({.Type = 87, .AlarmParam = -5, .Param1 = INT_MIN}),
              (Shown{"<30047>", 1, second}));
}

// The tens of Param4 choose the group and the units are the number: 13 is number 3 of the second
// group. Tens without a group show the whole value, as 27 does. -3 still has zero tens, so it
// stays in the first group.
TEST_F(AlarmTexts, SensorValuesEndWithTheSensorsGroupAndNumber) {
    const std::pair<int, std::string> sensors[] = {
        {4, "<63117>4"}, {13, "<63118>3"}, {27, "27"}, {-3, "<63117>-3"}, {-13, "-13"}};
    for (const auto& [state, text] : sensors) {
        ExpectStartAndEnd(
            {.Type = 168, .Param1 = -55, .Param2 = 82, .Param3 = 31, .Param4 = state}, 169,
            "<31166>", "<63110>(-5.5 <69202>),<63115>(8.2 P),<63116>(3.1 V),<63111>(" + text + ")");
    }
}

}  // namespace
}  // namespace test
