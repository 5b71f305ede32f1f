#include "support/client.h"
#include "support/test.h"

namespace {

using Names = std::initializer_list<std::pair<int, const char*>>;

void ExpectNames(CString (*nameOf)(int), Names names) {
    test::StartClient();
    for (const auto& [number, name] : names)
        EXPECT_EQ(test::Utf8(nameOf(number)), name) << number;
}

TEST(AlarmTypes, PairStartsWithEnds) {
    int starts = 0;
    int ends = 0;
    for (int type = -1; type < 1000; ++type) {
        const int start = StartTypeOf(type);
        if (start == ALARM_TYPE_NONE)
            continue;
        ++(start == type ? starts : ends);
        EXPECT_TRUE(start == type || EndTypeOf(start) == type) << type;
    }
    EXPECT_EQ(starts, 109);
    EXPECT_EQ(ends, 82);

    const std::pair<int, int> pairs[] = {{16, 66},   {17, -1},   {39, -1}, {44, 94},
                                         {45, 85},   {49, 99},   {67, -1}, {161, -1},
                                         {168, 169}, {311, 361}, {51, -1}};
    for (const auto& [start, end] : pairs)
        EXPECT_EQ(EndTypeOf(start), end) << start;
}

TEST(AlarmTypes, HaveNames) {
    ExpectNames(GetAlarmType, {{4, "<31006>"},        {6, "<31008>"},   {11, "<31013>"},
                               {15, "<31024>"},       {18, "<31025>"},  {19, "IO_1 <19993>"},
                               {26, "IO_8 <19993>"},  {34, "<31034>"},  {41, "IO_9 <19993>"},
                               {44, "IO_12 <19993>"}, {47, "<31069>"},  {48, "<31004>(5)<64008>"},
                               {49, "<31072>"},       {153, "<30049>"}, {159, "<31144>"},
                               {164, "<30999>"},      {215, "<84115>"}, {216, "<30051>"},
                               {219, "<84119>"},      {307, "<31155>"}, {308, "<31164>"},
                               {310, "<31163>"},      {311, "<31165>"}});
    for (const int type : {-1, 0, 1, 5, 8, 17, 35, 40, 45, 51, 67, 152, 168, 220, 400})
        EXPECT_EQ(GetAlarmType(type), _T("<27002>")) << type;
}

TEST(ErrorCodes, HaveMessages) {
    ExpectNames(GETErrorString, {{4, "<10529>"},
                                 {5, "<10531>"},
                                 {7, "<10530>"},
                                 {22, "<10545>"},
                                 {26, "<10556>"},
                                 {28, "<39925>"},
                                 {34, "<40007>"},
                                 {39, "<39930>"},
                                 {41, "<10572>"},
                                 {64, "<10564>"},
                                 {82, "<10114>"},
                                 {101, "<50007>"},
                                 {104, "<40010>"},
                                 {107, "<40009>"},
                                 {108, "<40009>"},
                                 {110, "<31061>"}});
    for (const int code : {0, 6, 8, 27, 111})
        EXPECT_EQ(GETErrorString(code), _T("<10534>")) << code;
}

}  // namespace
