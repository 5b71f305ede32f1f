/*
 * Checks the helpers that turn GPS records into validity flags, display texts and comparable
 * times, and those that join status texts into a list. Coordinates are integers in millionths of a
 * degree, so 116397000 prints as 116.397000. The tests that expect numbered texts such as <20085>
 * start the client first; the others work on plain values.
 */
#include "support/client.h"
#include "support/test.h"

namespace {

constexpr std::uint32_t kValid = 1U << 0;
constexpr std::uint32_t kLastKnown = 1U << 18;

// The defaults give a fix that is valid now; the status arguments are there to take that away or
// to mark a last known position.
_tagGPSVehicleGps Sample(int longitude, int latitude, std::uint32_t status1 = kValid,
                         std::uint32_t status2 = 0) {
    _tagGPSVehicleGps gps{};
    gps.Longitude = longitude;
    gps.Latitude = latitude;
    gps.Status1 = status1;
    gps.Status2 = status2;
    return gps;
}

TEST(GpsTexts, DependOnTheStatusBitsAndTheCoordinates) {
    test::StartClient();
    const WCHAR* const none = _T("<20085>");
    const WCHAR* const both = _T("39.908000,116.397000");
    // The texts follow different rules. FormatGPSToStr wants the valid bit without the last-known
    // one, FormatGPSToStrEx goes by the coordinates alone, and GetLang and GetLat need either bit.
    // A coordinate of 0 makes the position invalid despite the bit, though it is still printed.
    // The row with -1 guards the sign when the whole part is 0, and INT32_MIN has no positive
    // counterpart in 32 bits.
    const struct {
        _tagGPSVehicleGps Gps;
        int Valid;
        const WCHAR* Text;
        const WCHAR* TextEx;
        const WCHAR* Longitude;
        const WCHAR* Latitude;
    } cases[] = {
        {Sample(116397000, 39908000), 1, _T("39.908000, 116.397000"), both, _T("116.397000"),
         _T("39.908000")},
        {Sample(116397000, 39908000, 0), 0, none, both, _T(""), _T("")},
        {Sample(116397000, 39908000, 0, kLastKnown), 0, none, both, _T("116.397000"),
         _T("39.908000")},
        {Sample(116397000, 39908000, kValid, kLastKnown), 1, none, both, _T("116.397000"),
         _T("39.908000")},
        {Sample(-1, 0), 0, none, none, _T("-0.000001"), _T("0.000000")},
        {Sample(0, INT32_MIN), 0, none, none, _T("0.000000"), _T("-2147.483648")},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        EXPECT_EQ(IsValidGPS(expected.Gps), expected.Valid);
        // Status2 is either 0 or the last-known bit in this table, so a comparison with 0 is
        // enough.
        EXPECT_EQ(IsValidLastGPS(expected.Gps), expected.Gps.Status2 != 0);
        EXPECT_EQ(FormatGPSToStr(expected.Gps), expected.Text);
        EXPECT_EQ(FormatGPSToStrEx(expected.Gps), expected.TextEx);
        EXPECT_EQ(GetLang(expected.Gps), expected.Longitude);
        EXPECT_EQ(GetLat(expected.Gps), expected.Latitude);
    }
}

TEST(GpsTexts, NameTheHemispheres) {
    test::StartClient();
    // With key 147 at 1 a hemisphere text follows each number, which still keeps its sign.
    COMMONINI_WriteIniInt(147, 1);
    EXPECT_EQ(FormatGPSToStrEx(Sample(2000000, -1000000)),
              _T("-1.000000(<19801>),2.000000(<19803>)"));
    EXPECT_EQ(FormatGPSToStrEx(Sample(-2000000, 1000000)),
              _T("1.000000(<19802>),-2.000000(<19804>)"));
    // Each record has 0 in the coordinate being asked about, which belongs to neither hemisphere.
    EXPECT_EQ(GetLangType(Sample(0, 1)), _T(""));
    EXPECT_EQ(GetLatType(Sample(1, 0)), _T(""));
}

TEST(GpsTime, UnpacksItsFields) {
    // From the lowest bit up: six bits for the year since 2000, four for the month, five each for
    // day and hour, six each for minute and second.
    const _tagGPSTime time{23U | 12U << 6 | 31U << 10 | 22U << 15 | 58U << 20 | 59U << 26};
    EXPECT_THAT(Vonvert2SystemTime(time), testing::FieldsAre(2023, 12, 0, 31, 22, 58, 59, 0));
    EXPECT_EQ(_tagGPSTime::From(2023, 12, 31, 22, 58, 59).Packed, time.Packed);
}

TEST(GpsTime, ComparesFromTheYearDown) {
    // Each is later in one field, and earlier in all that follow it.
    const _tagGPSTime ascending[] = {
        _tagGPSTime::From(2023, 9, 9, 9, 9, 8),  _tagGPSTime::From(2023, 9, 9, 9, 9, 9),
        _tagGPSTime::From(2023, 9, 9, 9, 10, 7), _tagGPSTime::From(2023, 9, 9, 10, 6, 6),
        _tagGPSTime::From(2023, 9, 10, 5, 5, 5), _tagGPSTime::From(2023, 10, 4, 4, 4, 4),
        _tagGPSTime::From(2024, 3, 3, 3, 3, 3)};
    // The seconds sit in the highest bits, so comparing the packed numbers directly would sort by
    // them first and fail here. The positions in the array give the expected 1, 0 or -1 for all
    // pairs, equal ones included.
    for (const _tagGPSTime& a : ascending) {
        for (const _tagGPSTime& b : ascending)
            EXPECT_EQ(CompareGPSTimeEx(a, b), (&a > &b) - (&a < &b));
    }
    // The first value has just its top bit set and would be negative as a signed number, so the
    // comparison must be unsigned.
    EXPECT_EQ(CompareData(0x80000000, 1), 1);
}

TEST(TextLists, NeverStartOrEndWithTheSeparatorNorDoubleIt) {
    CString text;
    COMMON_AddSeparator(text, _T(", "));
    // Empty items are skipped, and the separator that already ends the second item is not repeated
    // before C.
    for (const WCHAR* item : {_T(""), _T("A"), _T("B, "), _T("C"), _T("")})
        COMMON_AddStringStatus(text, item, _T(", "));
    EXPECT_EQ(text, _T("A, B, C"));
    COMMON_AddSeparator(text, _T(";"));
    COMMON_AddSeparator(text, _T(";"));
    EXPECT_EQ(text, _T("A, B, C;"));
}

}  // namespace
