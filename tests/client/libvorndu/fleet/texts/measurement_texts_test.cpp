/*
 * Checks how measured values turn into text: speeds, distances, headings, times, OBD readings,
 * coordinates and channel names. Several readings share one word of the sample, so some inputs set
 * the neighbouring bits to show that they are masked out. Units and the form of a heading follow
 * client settings, which the tests change as they go.
 */
#include <climits>

#include "texts_fixture.h"

namespace {

using MeasurementTexts = TextsTest;

TEST_F(MeasurementTexts, SpeedsAndDistancesFollowTheChosenUnit) {
    // Speed is the low 14 bits in tenths, so 1000 reads as 100.00; the bits above must not leak
    // in.
    m_gps.SpeedFuel = 1000 | 0xFFFFC000;
    // Larger than INT_MAX, so a signed reading would turn negative.
    m_gps.Mileage = 4'000'000'000;
    const struct {
        const WCHAR *Speed, *Mileage, *Bare;
    } units[] = {
        {_T("100.00 km/h"), _T("4000000.00 km"), _T("10.00")},
        {_T("62.14 mp/h"), _T("2485552.72 mp"), _T("6.21")},
        {_T("54.00 kn"), _T("2159827.21 n mile"), _T("5.40")},
    };
    int setting = 0;
    for (const auto& unit : units) {
        COMMONINI_UpdateIniInt(31, setting++);
        EXPECT_EQ(FormatSpeed2String(m_gps), unit.Speed);
        EXPECT_EQ(FormatLiCheng2String(m_gps), unit.Mileage);
        EXPECT_EQ(FormatLiCheng2String(10, 0), unit.Bare);
    }
    EXPECT_EQ(FormatYouliang2String(12345), _T("123.45 <39664>"));
}

TEST_F(MeasurementTexts, Directions) {
    // Sectors are 45 degrees wide and centred, so 22 is still sector 0 and 23 is sector 1. -67
    // counts as 293. INT_MAX is 127 past whole turns, sector 3, and adding half a sector to it
    // before reducing would overflow.
    const std::pair<int, int> sectors[] = {{0, 0},   {22, 0},  {23, 1},  {200, 4},
                                           {337, 7}, {338, 0}, {-67, 7}, {INT_MAX, 3}};
    for (const auto& [heading, sector] : sectors)
        EXPECT_EQ(GetGpsDirection(heading), sector) << heading;
    COMMONINI_UpdateIniInt(102, 0);
    EXPECT_EQ(GetGpsDirection(200), 200);

    m_gps.SpeedFuel = 655;
    m_gps.DirectionNet = 337 | 0xFFFFFE00;
    EXPECT_EQ(FormatGpsSpeedAndDirection(m_gps), _T("65.50 km/h(<20084>)"));
    m_gps.Latitude = 0;
    EXPECT_EQ(FormatGpsSpeedAndDirection(m_gps), _T("0(<20084>)"));
    m_gps.Status1 = 0;
    EXPECT_EQ(FormatGpsSpeedAndDirection(m_gps), _T("0(<20085>)"));
}

TEST_F(MeasurementTexts, Times) {
    const SYSTEMTIME time = Vonvert2SystemTime(_tagGPSTime::From(2009, 1, 2, 3, 4, 5));
    EXPECT_EQ(FormatGpsTime(time), _T("01/02/03:04:05"));
    // Whole days are dropped: only the 3661 seconds show.
    EXPECT_EQ(FormatSecond(86400 + 3661), _T("01:01:01"));
    EXPECT_EQ(FormatSecond(-86400 - 3661), _T("-1:-1:-1"));
}

TEST_F(MeasurementTexts, Obd) {
    // From bit 0 come 275 tenths of a volt, from bit 9 the 101, from bit 16 four switches in the
    // order printed, and from bit 22 the 999 tenths of a percent.
    m_gps.ObdA = 275 | 101 << 9 | Bits({16, 18, 20, 21}) | 999U << 22;
    m_gps.ObdB = 9000 | 255 << 14 | Bits({22, 23}) | 200U << 24;
    EXPECT_EQ(FormatOBD2String(m_gps),
              _T("<84508>(27.50 V), <84510>(101 <69202>), <84500>(9000.00 rpm), ")
              _T("<20007>(25.50 km/h), <84509>(99.90%), ")
              _T("ACC <61022>, <84511> <61023>, <84512> <61022>, PTO <61023><84513>"));
    EXPECT_EQ(FormaCountPeopeleString(m_gps), _T("200"));
    m_gps.ObdA = Bits({17, 19});
    EXPECT_THAT(test::Utf8(FormatOBD2String(m_gps)),
                testing::EndsWith("ACC <61023>, <84511> <61022>, <84512> <61023>, PTO <61022>"));
}

TEST_F(MeasurementTexts, CoordinatesTruncateAndSaturate) {
    // Results are millionths, cut towards zero: -1.5 becomes -1, and 2147.5 no longer fits an int.
    const std::pair<const WCHAR*, int> cases[] = {
        {_T("2.5"), 2'500'000}, {_T("-0.0000015"), -1},  {_T("east"), 0},
        {nullptr, 0},           {_T("2147.5"), INT_MAX}, {_T("-1e999"), INT_MIN},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FormatStrToInt(text), expected) << CString(text);
}

TEST_F(MeasurementTexts, ChannelNamesByMask) {
    m_info.ChnCount = 5;
    test::SetField(m_info.Layout1.ChnName[0], "Front");
    test::SetField(m_relation.ChnList, "1,2,3,4");
    m_relation.MainDev = 1;
    Register();
    EXPECT_EQ(GetChannelString(11, 5), _T(""));
    COMMONMGRDEV_UpdateDevInfo(&m_device, 1);
    // The mask asks for channels 1, 3 and 5, but the device's list ends at 4, and channel 3 has no
    // name of its own.
    EXPECT_EQ(GetChannelString(11, 0b10101), _T("Front,<10004>3"));
}

}  // namespace
