#include <climits>
#include <cmath>
#include <cstdio>
#include <random>

#include "support/test.h"

namespace {

template <class... Arguments>
CString Format(const WCHAR* format, const Arguments&... arguments) {
    CString text;
    text.Format(format, arguments...);
    return text;
}

template <class Number>
void ExpectAsPrintf(const char* format, Number number) {
    char expected[512];
    std::snprintf(expected, sizeof(expected), format, number);
    EXPECT_EQ(Format(CString(format), number), CString(expected)) << format;
}

TEST(Format, PrintsIntegersAsPrintfDoes) {
    for (const char* format :
         {"%d", "%02d", "%04d", "%5d", "%-5d|", "%.3d", "%u", "%02X", "%x%%"}) {
        for (const int number : {0, 7, -7, 255, 123456, INT_MAX, INT_MIN})
            ExpectAsPrintf(format, number);
    }
    ExpectAsPrintf("%lld", LLONG_MIN);
    ExpectAsPrintf("%llu", ULLONG_MAX);
    EXPECT_EQ(Format(_T("%d"), DWORD{0xFFFFFFFF}), _T("-1"));
}

TEST(Format, PrintsRealsAsPrintfDoes) {
    std::vector<double> numbers = {0, -0.0, -0.004, 0.125, 0.375, 2.5, 123.45f, 1e300, HUGE_VAL};
    std::mt19937 random(1);
    for (int count = 0; count < 2000; ++count)
        numbers.push_back(static_cast<int>(random()) / 1000.0);
    for (const char* format : {"%f", "%lf", "%0.1f", "%0.2f", "%.3f", "%.0f", "%9.2f"}) {
        for (const double number : numbers)
            ExpectAsPrintf(format, number);
    }
    EXPECT_EQ(Format(_T("%0.1f"), 123.45f), _T("123.4"));
}

// Most reals are printed from their exact product with a power of ten, and the rest as before. The
// two must agree with printf on either side of every limit between them, and on exact ties.
TEST(Format, PrintsRealsAsPrintfDoesAtTheLimitsOfEachWayOfPrintingThem) {
    std::vector<double> numbers = {
        // Exact ties.
        0.5, 1.5, 0.0625, 1.0 / 1024, 0x1p-16, 0x1p-18, 0x1p-19, 0x1.8p-18,
        // Neither exact nor ties.
        0.1, 0.7, 1e15 + 0.3,
        // Small: the shifts on either side of 128 bits, and the widest product.
        5e-324, 1e-300, 1e-18, 4.9e-19, 5.000001e-19, 0x1p-75, 0x1p-76, 0x1.fffffffffffffp-10,
        // Large: either side of 64 bits for the digits, at several precisions.
        9.2e18, 1.8e19, 1e22, 0x1p52, 0x1p53 + 2, 0x1p55 - 64, 0x1p59, 0x1p62, 0x1p63, 0x1p64,
        // Rounded up to a new digit.
        0x1.fffffffffffffp-1};
    std::mt19937_64 random(2);
    std::uniform_int_distribution<int> exponents(-70, 70);
    for (int count = 0; count < 3000; ++count) {
        const double mantissa = static_cast<double>(random() >> 11) / 0x1p53;
        numbers.push_back(std::ldexp(count % 2 == 0 ? mantissa : -mantissa, exponents(random)));
    }
    for (const char* format :
         {"%.0f", "%.1f", "%.2f", "%.3f", "%.9f", "%.15f", "%.17f", "%.18f", "%.19f"}) {
        for (const double number : numbers)
            ExpectAsPrintf(format, number);
    }
}

TEST(Format, ReadsNothingThatItWasNotGiven) {
    EXPECT_EQ(Format(_T("%s|%d|%s|%"), 5, _T("text")), _T("|||"));
    EXPECT_EQ(Format(_T("%s%c"), static_cast<const WCHAR*>(nullptr), _T('x')), _T("x"));
    EXPECT_EQ(Format(_T("%s"), _T("%s%d")), _T("%s%d"));
}

TEST(Format, TakesItsOwnTextAsAnArgumentWhateverItsLength) {
    CString text = _T("ab");
    CString expected = text;
    for (int round = 0; round < 7; ++round) {
        text.AppendFormat(_T("<%s>%s"), text, text);
        expected += _T("<") + expected + _T(">") + expected;
        ASSERT_EQ(text, expected);
    }
}

TEST(CString, HoldsIndexesToItsText) {
    const CString text = _T("a,b,c");
    EXPECT_EQ(text.Left(-1) + text.Left(2) + text.Left(9), _T("a,a,b,c"));
    EXPECT_EQ(text.Mid(-3, 1) + text.Mid(2, INT_MAX) + text.Mid(9), _T("ab,c"));
    EXPECT_EQ(text.Find(_T(','), 2), 3);
    EXPECT_EQ(text.Find(_T(","), 9), -1);
    EXPECT_EQ(text.ReverseFind(_T(';')), -1);
}

TEST(CString, TakesANullTextAsEmptyWhateverItsLength) {
    CString text(static_cast<const WCHAR*>(nullptr), 3);
    text.Append(nullptr, 3);
    text.Append(_T("abc"), -1);
    text.Append(_T("abc"), 2);
    EXPECT_EQ(text, _T("ab"));
}

TEST(CString, LowersTheLettersOfEveryAlphabet) {
    EXPECT_EQ(CString(_T("Bus É Автобус 粤🚌")).MakeLower(), _T("bus é автобус 粤🚌"));
}

TEST(TextConversions, ReadTheLeadingNumber) {
    const std::pair<const WCHAR*, int> integers[] = {
        {_T(" \t-12x"), -12},
        {_T("+7"), 7},
        {_T("x1"), 0},
        {_T("--1"), 0},
        {_T("2147483648"), INT_MAX},
        {_T("-99999999999999999999999"), INT_MIN},
    };
    for (const auto& [text, number] : integers)
        EXPECT_EQ(_wtoi(text), number) << CString(text);

    const std::pair<const WCHAR*, double> reals[] = {
        {_T(" -113.5,22"), -113.5},
        {_T("+.5"), 0.5},
        {_T("1e2"), 100},
        {_T("1e"), 1},
        {_T("nan"), 0},
        {_T("--1"), 0},
        {_T("1e999"), HUGE_VAL},
        {_T("1e-999"), 0},
    };
    for (const auto& [text, number] : reals)
        EXPECT_EQ(_wtof(text), number) << CString(text);
}

}  // namespace
