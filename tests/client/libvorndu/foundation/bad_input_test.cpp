#include "foundation/bad_input.h"

#include "support/test.h"

namespace {

TEST(BadInput, AFieldIsReadWithinItsWidth) {
    const struct { char Full[3], Short[3]; } record = {{'a', 'b', 'c'}, {'d', 0, 'f'}};
    EXPECT_EQ(FieldText(record.Full), "abc");
    EXPECT_EQ(FieldText(record.Short), "d");
}

TEST(BadInput, OutputIsCutAtAWholeCharacter) {
    WCHAR wide[4] = {u'#', u'#', u'#', u'#'};
    CopyText(wide, _T("ab🚌"));
    EXPECT_EQ(WideView(wide, 4), WideView(_T("ab\0#"), 4));

    const struct {
        UINT CodePage;
        std::string_view Text;
        std::size_t Room, Kept;
    } cases[] = {
        {CP_UTF8, "a\xE7\xB2\xA4z", 3, 1},
        {CP_UTF8, "a\xE7\xB2\xA4z", 4, 4},
        {CP_UTF8, "\xF0\x9F\x9A\x8C", 3, 0},
        {936, "\xD4\xC1\xD4\xC1\xD4\xC1", 5, 4},  // Each trail byte could be a lead byte.
        {936, "\xD4\xC1\xD4\xC1\xD4\xC1", 4, 4},
        {1252, "\xD4\xC1\xD4", 1, 1},
    };
    for (const auto& [codePage, text, room, kept] : cases)
        EXPECT_EQ(CutText(text, room, codePage).size(), kept) << codePage << " in " << room;
}

TEST(BadInput, ANameCannotLeaveItsFolder) {
    EXPECT_EQ(SafePathName(_T("..\\a/b:*?\"<>|\n粤 B")), _T(".._a_b________粤 B"));
}

}  // namespace
