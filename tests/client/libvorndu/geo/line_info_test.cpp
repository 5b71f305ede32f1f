#include <cstring>
#include <string>

#include <vorndu/vorndu.h>

#include "support/test.h"

namespace {

using testing::ElementsAre;

_tagQXLineBaseInfo Line(const std::string& firstName, const std::string& secondName) {
    _tagQXLineBaseInfo info{};
    firstName.copy(info.FirstName, sizeof info.FirstName);
    secondName.copy(info.SecondName, sizeof info.SecondName);
    return info;
}

TEST(LineInfo, ALineIsKnownByItsTwoNamesAndKeepsItsFirstRecord) {
    _tagQXLineBaseInfo first = Line("A", "B");
    first.SecondName[103] = 'x';
    const _tagQXLineBaseInfo again = Line("A", "B");
    EXPECT_EQ(COMMONLINEINFO_FindLine(&first), 0);
    EXPECT_EQ(COMMONLINEINFO_AddLineBase(&first), 1);
    EXPECT_EQ(COMMONLINEINFO_AddLineBase(&again), 0);
    EXPECT_EQ(COMMONLINEINFO_FindLine(&again), 1);
    EXPECT_EQ(COMMONLINEINFO_GetLine("B", "A"), nullptr);

    const CLineInfo* line = COMMONLINEINFO_GetLine("A", "B");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::memcmp(&line->GetBaseInfo(), &first, sizeof first), 0);
    EXPECT_TRUE(line->GetRecords().empty());

    std::map<CString, CLineInfo*> all;
    COMMONLINEINFO_GetAllLine(all);
    EXPECT_TRUE(all.empty());
}

TEST(LineInfo, MissingAndUnterminatedNames) {
    EXPECT_EQ(COMMONLINEINFO_AddLineBase(nullptr), 0);
    EXPECT_EQ(COMMONLINEINFO_FindLine(nullptr), 0);

    const std::string firstName(64, 'a');
    const std::string secondName(104, 'b');
    for (const _tagQXLineBaseInfo& info : {Line("A", ""), Line(firstName, secondName)})
        EXPECT_EQ(COMMONLINEINFO_AddLineBase(&info), 1);
    EXPECT_NE(COMMONLINEINFO_GetLine("A", nullptr), nullptr);
    EXPECT_NE(COMMONLINEINFO_GetLine(firstName.c_str(), secondName.c_str()), nullptr);
}

TEST(LineInfo, PointsAreHandedOutInTheOrderAdded) {
    host::SetThreadCodePage(1252);
    for (const char* name : {"Gare du Nord, sortie \xE9st", "", static_cast<const char*>(nullptr)})
        COMMONLINEINFO_AddLineStartPoint(name);

    CString unchanged;
    CString* names = &unchanged;
    int count = -1;
    COMMONLINEINFO_GetAllLineEndPoint(&names, count);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names, &unchanged);

    COMMONLINEINFO_GetAllLineStartPoint(&names, count);
    EXPECT_THAT(std::vector(names, names + count),
                ElementsAre(u"Gare du Nord, sortie \u00E9st", u"", u""));
    LIBCOMMON_Release(names);

    COMMONLINEINFO_AddLineEndPoint("Depot");
    COMMONLINEINFO_GetAllLineEndPoint(&names, count);
    EXPECT_THAT(std::vector(names, names + count), ElementsAre(u"Depot"));
    LIBCOMMON_Release(names);
}

// More lines than a 32-bit address space has room for stacks, should ended workers keep theirs.
TEST(LineInfo, EachOfManyLinesGetsItsWorker) {
    host::SetDebugListener([](const WCHAR* text) { ADD_FAILURE() << CString(text); });
    constexpr int kLines = sizeof(void*) == 4 ? 5000 : 500;
    for (int i = 0; i < kLines; ++i) {
        const _tagQXLineBaseInfo info = Line("Line", std::to_string(i));
        ASSERT_EQ(COMMONLINEINFO_AddLineBase(&info), 1);
    }
    host::SetDebugListener({});
}

}  // namespace
