/*
 * Converts text between UTF-16 and several code pages, whole, damaged and unconvertible, through
 * two helpers that wrap the Windows calls. The last test runs in two launches, because it compares
 * the default code page with one set by the environment.
 */
#include <thread>

#include "support/test.h"

namespace {

constexpr UINT kGbk = 936;
constexpr UINT kWestern = 1252;
constexpr UINT kVietnamese = 1258;

// Asks for the length first, then converts into a buffer of that size; ReleaseBuffer takes the
// count, since converting a counted length adds no terminator.
CString Decode(UINT codePage, std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    CString text;
    text.ReleaseBuffer(
        MultiByteToWideChar(codePage, 0, bytes.data(), size, text.GetBuffer(length), length));
    return text;
}

// The buffer is fixed: the longest case, 300 times 10 bytes, needs 3000 of its 4096.
std::string Encode(UINT codePage, const CString& text, BOOL* lossy = nullptr) {
    std::string bytes(4096, '\0');
    bytes.resize(WideCharToMultiByte(codePage, 0, text, text.GetLength(), bytes.data(),
                                     static_cast<int>(bytes.size()), nullptr, lossy));
    return bytes;
}

TEST(CodePages, ConvertBothWays) {
    const struct {
        UINT CodePage;
        std::string Bytes;
        CString Text;
    } cases[] = {
        {CP_UTF8, "a\xC3\xA9\xE7\xB2\xA4\xF0\x9F\x9A\x8C", _T("aé粤🚌")},
        {kGbk, "\xD4\xC1-1", _T("粤-1")},
        {kWestern, "\x80\xE9", _T("€é")},
        {kVietnamese, "\xE9z", _T("éz")},
    };
    for (const auto& [codePage, bytes, text] : cases) {
        std::string longBytes;
        CString longText;
        for (int count = 0; count < 300; ++count) {
            longBytes += bytes;
            longText += text;
        }
        EXPECT_EQ(Decode(codePage, longBytes), longText) << codePage;
        EXPECT_EQ(Encode(codePage, longText), longBytes) << codePage;
    }
}

TEST(CodePages, MarkWhatDoesNotConvertAndGoOn) {
    // The cut-off first character gives one mark; after the dash come 2 for C0 AF, 3 for ED A0 80
    // and 1 for the cut-off end.
    EXPECT_EQ(Decode(CP_UTF8, "\xE7\xB2-\xC0\xAF\xED\xA0\x80\xF0\x9F"), _T("�-������"));
    EXPECT_EQ(Decode(kGbk, "\xFF-\xD4"), _T("�-�"));

    BOOL lossy = FALSE;
    EXPECT_EQ(Encode(kWestern, _T("é粤🚌z"), &lossy), "\xE9??z");
    EXPECT_TRUE(lossy);

    const WCHAR halfPair[] = {0xD83D, u'z', 0xD83D, 0};
    EXPECT_EQ(Encode(CP_UTF8, halfPair), "\xEF\xBF\xBDz\xEF\xBF\xBD");
    EXPECT_EQ(Encode(kGbk, halfPair), "?z?");
}

TEST(CodePages, FollowTheSystemsSettingUnlessAThreadHasItsOwn) {
    if (test::Launch() == 1) {
        EXPECT_EQ(CString("\xC3\xA9"), _T("é"));
        return test::Relaunch({"VORNDU_ACP=936"});
    }
    host::SetThreadCodePage(kWestern);
    EXPECT_EQ(CString("\xD4\xC1"), _T("ÔÁ"));
    // CP_ACP stays the system's page, whatever page the thread has for itself.
    EXPECT_EQ(Decode(CP_ACP, "\xD4\xC1"), _T("粤"));
    std::thread([] { EXPECT_EQ(CString("\xD4\xC1"), _T("粤")); }).join();
}

}  // namespace
