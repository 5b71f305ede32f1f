#include "foundation/debug_print.h"
#include "foundation/encodings.h"
#include "foundation/folders.h"
#include "foundation/split_string.h"
#include "foundation/time_spans.h"
#include "support/test.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Encodings, CountTheTerminatorAndRefuseWhatDoesNotFit) {
    WCHAR wide[3];
    EXPECT_EQ(UTF8ToUnicode("", wide, 3), 1);
    EXPECT_EQ(UTF8ToUnicode("\xE7\xB2\xA4z", wide, 3), 3);
    EXPECT_EQ(CString(wide), _T("粤z"));
    EXPECT_EQ(UTF8ToUnicode("abc", wide, 3), 0);
    EXPECT_EQ(UTF8ToUnicode("abc", wide, 0), 0);
    EXPECT_EQ(UTF8ToUnicode(nullptr, wide, 3), 0);
}

TEST(Encodings, WriteTheSystemsCodePageNotTheThreads) {
    if (test::Launch() == 1)
        return test::Relaunch({"VORNDU_ACP=936"});
    host::SetThreadCodePage(1252);
    char narrow[4096];
    EXPECT_EQ(UTF8ToAnsi("\xE7\xB2\xA4", narrow, 3), 3);
    EXPECT_STREQ(narrow, "\xD4\xC1");
    EXPECT_EQ(UnicodeToUTF8(_T("粤"), narrow, 4), 4);
    EXPECT_STREQ(narrow, "\xE7\xB2\xA4");
    EXPECT_EQ(UTF8ToAnsi(std::string(2047, 'x').c_str(), narrow, 4096), 2048);
    EXPECT_EQ(UTF8ToAnsi(std::string(2048, 'x').c_str(), narrow, 4096), 0);
}

TEST(DebugPrint, WritesTheCutTextAndThenALineFeed) {
    std::vector<CString> heard;
    host::SetDebugListener([&heard](const WCHAR* text) { heard.emplace_back(text); });
    const CString longText(std::string(600, 'x').c_str());
    DebugPrint(_T("%d%s"), 1, longText);
    host::SetDebugListener({});
    EXPECT_THAT(heard, ElementsAre(_T("1") + longText.Left(510), CString(_T("\n"))));
}

TEST(Folders, AreThoseOfTheExecutableAndTheUser) {
    EXPECT_EQ(CString(GetModuleDir()), _T("C:\\Client\\"));
    WCHAR folder[MAX_PATH];
    EXPECT_TRUE(GetAppDataFolder(folder));
    EXPECT_EQ(CString(folder), _T("C:\\AppData"));
}

TEST(Folders, AreMadeWithTheirParents) {
    EXPECT_FALSE(CreateMultiDir(_T("C:\\one\\two\\three\\")));
    EXPECT_TRUE(CreateMultiDir(_T("C:\\one\\two\\three")));
    EXPECT_FALSE(CreateMultiDir(_T("bare")));
    EXPECT_FALSE(PathExists(_T("bare")));
}

TEST(TimeSpans, ATimeOutHoldsAcrossTheWrap) {
    host::StopClocks();
    host::AdvanceClocks(std::chrono::milliseconds(DWORD{16} - GetTickCount()));
    const DWORD start = 0xFFFFFF00;
    EXPECT_TRUE(IsTickTimeOut(&start, 271));
    EXPECT_FALSE(IsTickTimeOut(&start, 272));
}

TEST(TimeSpans, DifferencesAreTruncatedTowardZero) {
    const SYSTEMTIME earlier{2023, 12, 0, 31, 23, 59, 59, 0};
    const SYSTEMTIME later{2024, 1, 0, 1, 0, 0, 0, 500};
    EXPECT_EQ(DiffSystemTimeSecond(&later, &earlier), 1);
    EXPECT_EQ(DiffSystemTimeSecond(&earlier, &later), -1);
}

TEST(TimeSpans, LocalTimeIsReadAsStandardTime) {
    if (test::Launch() == 1)
        return test::Relaunch({"TZ=CET-1CEST,M3.5.0,M10.5.0/3"});
    constexpr __time64_t kSummer2040 = 2'224'756'800;  // 1 July, noon UTC; beyond 31 bits.
    const SYSTEMTIME local = TimeToSystemTime(kSummer2040);
    EXPECT_THAT((std::array{local.wYear, local.wMonth, local.wDay, local.wHour}),
                ElementsAre(2040, 7, 1, 14));
    EXPECT_EQ(SystemTimeToTime(local), kSummer2040 + 3600);
    EXPECT_EQ(TimeToSystemTime(-1).wYear, 0);
}

TEST(SplitString, OnlyTheWideFormDropsAnEmptyLastItem) {
    std::vector<std::string> narrow;
    SplitStringA("a,,b,", ',', narrow);
    SplitStringA("", ',', narrow);
    EXPECT_THAT(narrow, ElementsAre("a", "", "b", "", ""));

    std::vector<WideString> wide;
    SplitStringW(_T("a,,b,"), _T(','), wide);
    SplitStringW(_T(""), _T(','), wide);
    EXPECT_THAT(wide, ElementsAre(_T("a"), _T(""), _T("b")));
}

}  // namespace
