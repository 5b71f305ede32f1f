#include <map>
#include <set>

#include "alarm_texts_fixture.h"

namespace test {
namespace {

Shown ByNumber(int type) {
    return {"<31001>(" + std::to_string(type) + ")", 1};
}

std::set<int> Types(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> types;
    for (const auto& [first, last] : ranges) {
        for (int type = first; type <= last; ++type)
            types.insert(type);
    }
    return types;
}

TEST_F(AlarmTexts, TypesWithoutWordingAreShownByNumberOrNotAtAll) {
    const std::set<int> byNumber =
        Types({{-32768, -32768}, {-2, 0},    {35, 40},      {45, 45},   {48, 48},   {50, 50},
               {85, 85},         {88, 90},   {95, 98},      {100, 100}, {112, 113}, {117, 129},
               {131, 131},       {133, 150}, {164, 165},    {170, 199}, {220, 249}, {270, 299},
               {312, 349},       {362, 420}, {32767, 32767}});
    for (const int type : byNumber)
        EXPECT_EQ(Show({.Type = type}), ByNumber(type));
    for (const int type : Types({{101, 108}, {111, 111}, {114, 115}, {132, 132}}))
        EXPECT_EQ(Show({.Type = type, .Param1 = 1}), Shown{}) << type;
}

TEST_F(AlarmTexts, TheGenericFormNamesAFewTypesAndNumbersTheRest) {
    const std::map<int, int> names = {{17, 31016},  {67, 31017},  {35, 31037},
                                      {36, 31038},  {37, 31039},  {38, 31040},
                                      {121, 31123}, {122, 31124}, {123, 31122}};
    const std::set<int> fences = Types({{27, 34}, {77, 84}});
    for (int type = -1; type <= 362; ++type) {
        if (fences.contains(type))
            continue;
        const Shown expected = names.contains(type) ? Shown{Id(names.at(type)), 0} : ByNumber(type);
        EXPECT_EQ(Show({.Type = type}, kUnknownDevice), expected) << type;
    }
}

TEST_F(AlarmTexts, TheVehiclesMainDeviceDecidesTheFormAndGivesTheNames) {
    EXPECT_EQ(Show({.Type = 19}, kSecondDevice), (Shown{"In0 <31019>", 0}));
    EXPECT_EQ(Show({.Type = 19}, kGenericDevice), ByNumber(19));
}

TEST_F(AlarmTexts, ADetailFillsExactlyItsLength) {
    UseLanguage("63100=ab\U0001F697\n");
    const auto buffer = [](int length) {
        const _tagAlarmInfo alarm = Alarm{.Type = 161, .AlarmParam = 1}.Record();
        _tagAlarmText text{};
        std::u16string detail(7, u'#');
        EXPECT_EQ(PA_FormatAlarmString(&alarm, kMainDevice, &text, detail.data(), length), 0);
        return detail;
    };
    using namespace std::string_literals;
    EXPECT_EQ(buffer(6), u"ab\U0001F697\0\0#"s);
    EXPECT_EQ(buffer(4), u"ab\U0001F697###"s) << "no terminator";
    EXPECT_EQ(buffer(3), u"ab\0####"s) << "no half of a character";
    EXPECT_EQ(buffer(1), u"a######"s);
    EXPECT_EQ(buffer(0), u"#######"s);
    EXPECT_EQ(buffer(-1), u"#######"s);
}

TEST_F(AlarmTexts, ANullDetailBufferStillGetsTheText) {
    const _tagAlarmInfo alarm = Alarm{.Type = 11}.Record();
    _tagAlarmText text{};
    EXPECT_EQ(PA_FormatAlarmString(&alarm, kMainDevice, &text, nullptr, 100), 0);
    EXPECT_EQ(Utf8(text.Text), "<31067> <31019>");
}

TEST_F(AlarmTexts, ALongTextIsCutToItsField) {
    const std::string name(250, 'n');
    UseLanguage("31003=" + name + "\n31020=0123456789abcdef\n");
    EXPECT_EQ(Show({.Type = 51}), (Shown{name + " 01234567", 1}));
}

}  // namespace
}  // namespace test
