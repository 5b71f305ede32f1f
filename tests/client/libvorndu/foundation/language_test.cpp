#include "foundation/language.h"

#include <latch>
#include <thread>

#include "support/test.h"

namespace {

constexpr WCHAR kEnglish[] = _T("C:\\english.ini");
constexpr WCHAR kFrench[] = _T("C:\\french.ini");

class Language : public testing::Test {
protected:
    ~Language() override { CLanguage::ReleaseInstance(); }

    static int Use(const WCHAR* file) { return CLanguage::GetInstance()->SetLanguageFile(file); }
};

TEST_F(Language, KeepsWhatItFoundUntilTheFileIsChanged) {
    test::WriteFile(kEnglish, "[STRING]\n1=one\n2=\n");
    test::WriteFile(kFrench, "[STRING]\n1=un\n");
    EXPECT_EQ(LoadText(1), _T(""));
    EXPECT_EQ(Use(kEnglish), 1);
    EXPECT_EQ(LoadText(1), _T("one"));

    CString text = _T("kept");
    EXPECT_EQ(CLanguage::GetInstance()->GetText(2, text), 0);
    EXPECT_EQ(text, _T("kept"));

    test::WriteFile(kEnglish, "[STRING]\n1=ONE\n2=two\n");
    EXPECT_EQ(Use(kEnglish), 0);
    EXPECT_EQ(Use(_T("C:\\missing.ini")), 0);
    EXPECT_EQ(LoadText(1) + LoadText(2), _T("onetwo"));

    EXPECT_EQ(Use(kFrench), 1);
    EXPECT_EQ(LoadText(1) + LoadText(2), _T("un"));

    CLanguage::ReleaseInstance();
    EXPECT_EQ(LoadText(1), _T(""));
}

TEST_F(Language, CutsALongText) {
    test::WriteFile(kEnglish, "[STRING]\n1=" + std::string(300, 'x'));
    Use(kEnglish);
    EXPECT_EQ(LoadText(1).GetLength(), 258);
}

TEST_F(Language, IsOneTableWhenTwoThreadsAskFirst) {
    for (int round = 0; round < 200; ++round) {
        std::latch together(2);
        CLanguage* theirs = nullptr;
        std::thread other([&] {
            together.arrive_and_wait();
            theirs = CLanguage::GetInstance();
        });
        together.arrive_and_wait();
        const CLanguage* const ours = CLanguage::GetInstance();
        other.join();
        ASSERT_EQ(ours, theirs);
        CLanguage::ReleaseInstance();
    }
}

}  // namespace
