/*
 * Checks the walk that turns a status sample into three texts, normal, alarm and extra, and the
 * smaller calls that show parts of it. The tests set bits in the sample, change the vehicle and
 * device records, call Register so that the changes count, and compare whole strings, so order and
 * separators are checked too. Shielding an alarm type moves its text from the alarm part to the
 * normal part. Client settings, feature values and the server version decide which parts appear.
 * Some walks also store a result in the device or vehicle, which later calls read back.
 */
#include <ctime>
#include <string>

#include "texts_fixture.h"

namespace {

using test::SetField;
using test::Utf8;

constexpr std::uint32_t kVideo = 1;

class StatusTexts : public TextsTest {
protected:
    /// "normal|alarm|extra". Also holds the alarm-only walk to the same verdict.
    std::string Walk(int withTemperature = 0) const {
        // Asked before the walk, so the yes or no must come from the sample itself and not from
        // texts already built.
        const int isAlarm = COMMON_IsAlarmStatus(m_gps, m_device);
        CString normal, alarm, extra;
        COMMON_FormatStatus2String(m_gps, m_device, normal, alarm, extra, withTemperature);
        EXPECT_EQ(isAlarm, !alarm.IsEmpty()) << alarm;
        return Utf8(normal) + "|" + Utf8(alarm) + "|" + Utf8(extra);
    }

    /// Has the vehicle's fee period end this many hours from now.
    void EndFeeIn(int hours) {
        m_info.FeeFlag = 1;
        m_info.FeeStartTime = static_cast<std::uint32_t>(std::time(nullptr) + hours * 3600);
    }
};

// Sets bits for many parts at once so that their order is fixed in one string. Separators differ
// by part: the flow texts 31041 and 31044 follow a bare comma, the fence text 31035 a comma and a
// space.
TEST_F(StatusTexts, EverythingAtOnceComesInOrderWithItsOwnSeparator) {
    m_info.ChnCount = 2;
    m_info.Layout1.IOCount = 9;
    m_info.Layout1.TemperatureCount = 2;
    SetField(m_info.Layout1.ChnName[0], "Front");
    SetField(m_info.Layout1.IOName[0], "Door");
    SetField(m_info.Layout1.TemperatureName[0], "Hold");
    m_relation.Capability = kVideo;
    m_relation.Protocol = 6;
    Register();
    COMMONINI_UpdateIniInt(91, 1);
    COMMONINI_UpdateIniInt(147, 1);
    m_gps.Status1 = Bits({0, 1, 2, 3, 4, 5, 6, 11, 14, 20});
    m_gps.Status2 = Bits({0, 8, 11, 15, 18, 21, 24});
    m_gps.Status3 = Bits({0, 1, 9, 20});
    // Temperatures are tenths of a degree, so -185 shows as -18.5. The second sensor has no name
    // and shows its number.
    m_gps.Temperature[0] = -185;
    m_gps.Temperature[1] = 40;

    EXPECT_EQ(Walk(1),
              "<62006>, <19984>, <63001>, <63002>, <63000>, <63003>, <63004>, "
              "Hold:-18.5 <39600>2:4.0 , <84141>, <84144>, <84145>, <84147>, <84150>, <63017>"
              "|<63025>,<31041>,<31044>, <31035>, <84105>, <63033>(<63029>)"
              "|<31077>:Door,IO_ 9,<39814>:Front,<10004>2,<39816>:<10004>2");
    EXPECT_THAT(Walk(), testing::Not(testing::HasSubstr("Hold")));
    // Bits 20 to 24 each choose between two texts, so flipping all five must bring out the partner
    // of each: 84142 for 84141, 84143 for 84144, and so on.
    m_gps.Status2 ^= Bits({20, 21, 22, 23, 24});
    EXPECT_THAT(Walk(), testing::HasSubstr("<84142>, <84143>, <84146>, <84148>, <84149>"));
}

// The stopped bit 13 suppresses the speed alarm of bit 14, and a sample without bit 0 shows
// neither. The parking time appears only above zero, and from 181 on it also changes the text for
// ACC. Hours do not wrap at a day: 90125 seconds are 25:02:05.
TEST_F(StatusTexts, AccStopAndSpeed) {
    Register();
    const struct {
        std::uint32_t Status1;
        int ParkTime;
        const char* Expected;
    } cases[] = {
        {Bits({0}), 0, "<62007>||"},
        {Bits({1, 13, 14}), 59, "<62006>, <19984>||"},
        {Bits({0, 13, 14}), 0, "<62007>, <63024>||"},
        {Bits({0, 1, 13}), -5, "<62006>, <63024>||"},
        {Bits({0, 1, 13}), 180, "<62006>, <63024>(00:03:00)||"},
        {Bits({0, 1, 13}), 181, "<19992>, <63024>(00:03:01)||"},
        {Bits({0, 13}), 90'125, "<62007>, <63024>(25:02:05)||"},
        {Bits({0, 1, 14, 16}), 500, "<62006>|<63025>|"},
        {Bits({0, 16}), 0, "<62007>|<63035>|"},
    };
    for (const auto& row : cases) {
        m_gps.Status1 = row.Status1;
        m_gps.ParkTime = row.ParkTime;
        EXPECT_EQ(Walk(), row.Expected);
    }

    // The last row's bit 16 is still set. Its shielded text joins the normal part after a
    // separator, and the alarm part stays empty.
    Shield({11});
    CString normal = _T("before"), alarm;
    COMMON_FormatSpeedStatus2Str(m_gps, normal, alarm);
    EXPECT_EQ(normal, _T("before, <63035>"));
    EXPECT_EQ(alarm, _T(""));
}

// First each bit is set alone with its own type shielded, which ties the bit to its type and its
// text. The same texts, collected in order, must then appear together as alarms once the bits are
// set at once.
TEST_F(StatusTexts, EveryAlarmBitHasItsTextItsPlaceAndItsShield) {
    Register();
    // Runs of neighbouring bits, whose types and texts count up together.
    const struct {
        int Word, Bit, Count, Type, Text;
    } runs[] = {
        {2, 15, 2, 205, 84105}, {2, 25, 7, 300, 31148}, {4, 3, 1, 2, 62035},
        {4, 4, 1, 200, 84100},  {4, 5, 1, 49, 31072},   {4, 6, 4, 201, 84101},
        {4, 10, 4, 207, 84107}, {4, 14, 1, 14, 31023},  {4, 15, 7, 211, 84111},
        {4, 22, 1, 8, 31010},   {4, 23, 2, 218, 84118}, {4, 25, 1, 307, 31155},
        {4, 26, 1, 308, 31164}, {4, 27, 2, 309, 31162}, {4, 29, 1, 311, 31165},
        {4, 30, 1, 302, 31166}, {4, 31, 1, 308, 31167},
    };
    std::string all;
    for (const auto& run : runs) {
        for (int step = 0; step < run.Count; ++step) {
            const std::string text = "<" + std::to_string(run.Text + step) + ">";
            all += (all.empty() ? "" : ", ") + text;
            // Clears both words, or the bit of the previous step would add its text.
            m_gps.Status2 = m_gps.Status4 = 0;
            (run.Word == 2 ? m_gps.Status2 : m_gps.Status4) = Bits({run.Bit + step});
            Shield({run.Type + step});
            EXPECT_EQ(Walk(), "<62007>, " + text + "||");
        }
    }

    // Type 1 belongs to none of the runs, so none of their texts is shielded any longer.
    Shield({1});
    // Bit 18 stays clear because it would show the position as lost, and the low byte because it
    // holds the fence bits.
    m_gps.Status2 = 0xFFFBFF00;
    m_gps.Status4 = 0xFFFFFFFF;
    EXPECT_EQ(Walk(), "<62007>|" + all + "|");
    COMMONSVRVER_SetSvrVer(kOlderServer);
    EXPECT_THAT(Walk(), testing::Not(testing::HasSubstr("<84105>")));
}

// Bit 0 of the flags releases the details of the first alarm and bit 2 those of the second, so
// flags of 2 show neither. KindA picks the texts 84124 to 84127 for 1 to 4, and 5 drops the first
// details. KindB of 1 changes a label in both alarms, while -1 leaves the first with its default
// label and drops the second details.
TEST_F(StatusTexts, TwoAlarmsShowTheVehiclesDetails) {
    Register();
    m_gps.Status4 = Bits({4, 17});
    const struct {
        std::uint32_t Flags;
        int KindA, KindB;
        const char* Expected;
    } cases[] = {
        {5, 1, 0, "<84100>(<84120>:<84124>, <84121>:7), <84113>(<84122>:8, <84133>:9s)"},
        {5, 4, 1, "<84100>(<84120>:<84127>, <84122>:7), <84113>(<84122>:8, <84113>:9s)"},
        {1, 2, 0, "<84100>(<84120>:<84125>, <84121>:7), <84113>"},
        {5, 3, -1, "<84100>(<84120>:<84126>, <84121>:7), <84113>"},
        {5, 5, 2, "<84100>, <84113>"},
        {2, 1, 0, "<84100>, <84113>"},
    };
    for (const auto& row : cases) {
        COMMONVEHICLE_SetGPSVehicleStateExData(m_vehicle,
                                               {row.Flags, row.KindA, 7, {}, 8, 9, row.KindB, {}});
        EXPECT_EQ(Walk(), std::string("<62007>|") + row.Expected + "|");
    }
}

// Each disk has a two-bit state: 0 gives 63029, 1 gives 63030, 2 gives 63031 and 3 no text of its
// own. With the setting at 1, one good disk turns the other's absence into a normal text in the
// type 1 rows. In the type 2 rows a missing first disk still raises the alarm, and a missing
// second one does not.
TEST_F(StatusTexts, Disks) {
    m_relation.Capability = kVideo;
    m_relation.Online = 1;
    Register();
    constexpr int kNone = -1;
    const struct {
        char Type;
        int OneIsEnough, First, Second;
        const char *Normal, *Alarm;
        int IsDiskAlarm;
    } cases[] = {
        {1, 1, 0, kNone, "", "<63033>(<63029>)", 1},
        {2, 1, 1, kNone, ", <63028>(<63030>)", "", 0},
        {3, 1, 2, kNone, "", "<63034><63031>", 1},
        {1, 1, 3, kNone, "", "", 0},
        {1, 0, 1, 1, ",<63033>1(<63030>),<63033>2(<63030>)", "", 0},
        {1, 1, 0, 1, ", <63033>1(<63029>),<63033>2(<63030>)", "", 0},
        {1, 0, 0, 1, ",<63033>2(<63030>)", "<63033>1(<63029>)", 1},
        {3, 0, 1, 2, ",<63034>1(<63030>)", "<63034>2<63031>", 1},
        {1, 1, 2, 0, "", "<63033>1<63031>, <63033>2(<63029>)", 1},
        {1, 1, 3, 3, ",<63033>1(<63030>)", "", 1},
        {2, 0, 1, 0, ",<63028>(<63030>), <63033>(<63029>)", "", 0},
        {2, 1, 0, 1, ",<63033>(<63030>)", "<63028>(<63029>)", 1},
    };
    for (const auto& row : cases) {
        COMMONDEV_SetDiskType(m_device, row.Type);
        COMMONINI_UpdateIniInt(72, row.OneIsEnough);
        // The first disk's state starts at bit 8. Bit 28 says that there is a second one, with its
        // state from bit 29; without bit 28 the disks are not numbered.
        m_gps.Status1 = 1 | row.First << 8 | (row.Second == kNone ? 0 : 1 << 28 | row.Second << 29);
        const std::string walk = Walk();
        EXPECT_EQ(walk, std::string("<62007>") + row.Normal + ", <63032>|" + row.Alarm + "|");

        // IsDiskAlarm takes no sample but reads the vehicle's last report, so the same word is
        // sent in as a report first.
        Send("D1", m_gps.Status1);
        CString alarm;
        EXPECT_EQ(COMMONVEHICLE_IsDiskAlarm(m_vehicle, alarm), row.IsDiskAlarm) << walk;
        EXPECT_EQ(Utf8(alarm), row.Alarm);
    }

    COMMONDEV_SetDiskType(m_device, 1);
    // Both disks are now in state 0. Type 39 shields the first and type 40 the second, and each
    // time the other stays an alarm.
    m_gps.Status1 = Bits({0, 28});
    Shield({39});
    EXPECT_EQ(Walk(), "<62007>, <63033>1(<63029>), <63032>|<63033>2(<63029>)|");
    Shield({40});
    EXPECT_EQ(Walk(), "<62007>, <63033>2(<63029>), <63032>|<63033>1(<63029>)|");
}

TEST_F(StatusTexts, Modes) {
    m_relation.Capability = kVideo;
    Register();
    int mode = 0;
    for (const std::string text :
         {"63032", "63032", "63017", "63018", "63019", "63020", "63015", "63026"}) {
        // The mode is the three bits from bit 10, counted here from 0 to 7. Bit 31 keeps the disk
        // texts out, since a first disk in state 0 would otherwise add 63033(63029).
        m_gps.Status1 = Bits({0, 31}) | mode++ << 10;
        EXPECT_EQ(Walk(), "<62007>, <" + text + ">||");
    }
}

// The groups are bits 0 and 1, bits 2 to 5, and bits 6 and 7. In the second row bits 3, 4 and 5
// are set, and only bit 3 shows, as 31031. Bits above 7 are not fence bits.
TEST_F(StatusTexts, EachFenceGroupShowsItsFirstSetBit) {
    const std::pair<std::uint32_t, const char*> cases[] = {
        {0xFF, "<31035>, <31029>, <31033>"},
        {Bits({1, 3, 4, 5, 7}), "<31036>, <31031>, <31034>"},
        {Bits({4, 5}), "<31030>"},
        {Bits({5}), "<31032>"},
        {0xFFFFFF00, ""},
    };
    for (const auto& [word, expected] : cases) {
        CString text;
        COMMON_GetMapFenceStatus(word, text);
        EXPECT_EQ(Utf8(text), expected);
    }
}

// The number 66 read back here follows bit 9. With setting 91 off the flow part is skipped, so
// neither text nor stored value appears.
TEST_F(StatusTexts, TheFlowStatusIsStoredOnlyByAWalkThatReachesIt) {
    Register();
    const auto flow = [&] { return COMMONDEV_GetDevInt(m_device, 66); };
    m_gps.Status2 = Bits({8, 9, 10});
    EXPECT_EQ(Walk(), "<62007>||");
    EXPECT_EQ(flow(), 0);

    COMMONINI_UpdateIniInt(91, 1);
    m_gps.Status1 |= Bits({14});
    // The speed alarm already settles the answer, so this call ends before the flow part and
    // stores nothing.
    EXPECT_EQ(COMMON_IsAlarmStatus(m_gps, m_device), 1);
    EXPECT_EQ(flow(), 0);
    EXPECT_EQ(Walk(), "<62007>|<63025>,<31042>,<31043>|");
    EXPECT_EQ(flow(), 1);
    m_gps.Status2 = Bits({8, 10});
    Walk();
    EXPECT_EQ(flow(), 0);
}

// The vehicle claims 255 of everything, but a sample has room for 16 inputs, 8 channels and 4
// temperatures. Inputs 1 to 8 are bits 20 to 27 of Status1 and inputs 9 to 16 the same bits of
// Status3. Bits just outside these ranges are set as well and must add nothing.
TEST_F(StatusTexts, CountsAreHeldToWhatASampleHolds) {
    m_info.ChnCount = m_info.Layout1.IOCount = m_info.Layout1.TemperatureCount = 255;
    m_relation.Capability = kVideo;
    Register();
    const auto ioAlarm = [&] { return COMMONVEHICLE_GetDevInt(m_vehicle, 39); };
    m_gps.Status1 = Bits({0, 27, 28, 31});
    m_gps.Status3 = Bits({7, 8, 16, 19, 27, 28, 31});
    EXPECT_EQ(Walk(), "<62007>, <63032>||<31077>:IO_ 8,IO_ 16,<39814>:<10004>8,<39816>:<10004>1");
    EXPECT_EQ(ioAlarm(), 1);
    EXPECT_EQ(COMMON_IsVideoLost(m_vehicle, &m_gps), 1);

    m_gps.Status1 = Bits({0, 31});
    // Video loss is held in bits 0 to 7 of Status3, so bits 8 and 16 do not count as a loss.
    m_gps.Status3 = Bits({8, 16});
    EXPECT_EQ(COMMON_IsVideoLost(m_vehicle, &m_gps), 0);
    // Walking a sample without inputs also clears the input alarm that the earlier walk stored in
    // the vehicle.
    Walk();
    EXPECT_EQ(ioAlarm(), 0);

    CString text;
    COMMON_FormatTemperatureInfo(m_gps, m_vehicle, text);
    EXPECT_EQ(text, _T("<39600>1:0.0 <39600>2:0.0 <39600>3:0.0 <39600>4:0.0 "));
}

TEST_F(StatusTexts, TheServiceFeeIsShownWithAnOlderServerOnly) {
    const auto fee = [&] {
        CString text = _T("x");
        COMMON_FormatCostsStatus(m_device, text);
        return text;
    };
    // Part days round up: 36 hours ahead show as 2 days left, and 60 hours past, further down, as
    // 3 days overdue.
    EndFeeIn(36);
    Register();
    EXPECT_EQ(fee(), _T("x"));
    COMMONSVRVER_SetSvrVer(kOlderServer);
    EXPECT_EQ(fee(), _T("x,<10085>2<68029>"));

    EndFeeIn(-60);
    Register();
    m_gps.Status1 |= Bits({31});
    m_gps.Status2 = Bits({0});
    EXPECT_EQ(Walk(), "<62007>, <63032>|<10082>3<68029>, <31035>|");
    COMMONVERSION_SetVersionValue(1);
    EXPECT_EQ(Walk(), "<62007>, <63032>|<31035>|");
    // The simple layout does not heed that feature bit.
    COMMONVERSION_SetVersionValue(1 | 1 << 11);
    EXPECT_EQ(Walk(), "<70219>|<10082>3<68029>, <31035>|");
}

// Types 1 and 2 get the full layout here, type 2 without the ACC and position texts, but type 2
// with protocol 2 gets the simple one. Types 3 and 4 show nothing unless feature bit 11 forces the
// simple layout, which it does whatever the type.
TEST_F(StatusTexts, TheDevicesKindChoosesTheLayout) {
    COMMONINI_UpdateIniInt(91, 1);
    m_gps.Status1 = Bits({2});
    m_gps.Status2 = Bits({6, 9, 15});
    m_gps.Status3 = Bits({29});
    const char* const simple = "<19984>,<70221>|<31042>, <31033>|";
    const struct {
        int Type;
        std::uint8_t Protocol;
        int Features;
        const char* Expected;
    } cases[] = {
        {1, 2, 0, "<62007>, <19984>, <63001>|<31042>, <31033>, <84105>|"},
        {2, 1, 0, "<63001>|<31042>, <31033>, <84105>|"},
        {2, 2, 0, simple},
        {3, 1, 0, "||"},
        {4, 1, 0, "||"},
        {1, 1, 1 << 11, simple},
        {3, 1, 1 << 11, simple},
    };
    for (const auto& row : cases) {
        m_relation.DevType = row.Type;
        m_relation.Protocol = row.Protocol;
        Register();
        COMMONVERSION_SetVersionValue(row.Features);
        EXPECT_EQ(Walk(), row.Expected) << "type " << row.Type;
    }
}

// At first only D1 has video, so its bits 8 and 11 give the disk text 63030 and the mode 63017,
// while bit 4 of D2 gives 63000. Once D2 has video too, its bits 9 and 12 give 63031 and 63019,
// and 63001 comes from bit 2 of the sample passed in.
TEST_F(StatusTexts, WithSeveralDevicesEachPartReadsTheDeviceThatServesIt) {
    m_relation.Capability = kVideo;
    auto second = test::DeviceRecord(12, "D2", "V1");
    m_gps.Status1 |= Bits({2});
    const auto walkAfterReports = [&] {
        Register(&second);
        Send("D1", Bits({3, 8, 11}));
        Send("D2", Bits({4, 9, 12}));
        return Walk();
    };
    EXPECT_EQ(walkAfterReports(), "<63033>(<63030>), <63017>, <62007>, <63000>||");
    second.Capability = kVideo;
    EXPECT_EQ(walkAfterReports(), "<62007>, <63001>, <63019>|<63033><63031>|");
}

TEST_F(StatusTexts, OtherStatus) {
    // Fuel sits above the 14 speed bits, in hundredths, so 12345 shows as 123.45 even with the
    // speed bits full.
    m_gps.SpeedFuel = 12345 << 14 | 0x3FFF;
    SetField(m_relation.Mdvr.Ext.ExtName7, "555");
    const auto other = [&] {
        // Builds a new device for each call, so that the changes to the record since the last one
        // count.
        return COMMON_FormatDevOtherStatus(test::MakeDevice(m_relation), m_gps);
    };
    EXPECT_EQ(other(), _T(""));
    m_relation.Capability = Bits({7});
    EXPECT_EQ(other(), _T("<39665>:123.45 <39664>"));
    // The number "555" appears only now, because it is printed in brackets after this name and not
    // by itself.
    SetField(m_relation.Mdvr.Ext.ExtName6, "Ann");
    EXPECT_EQ(other(), _T("<26019>:Ann(<39791>: 555), <39665>:123.45 <39664>"));
    m_relation.DevType = 4;
    EXPECT_EQ(other(), _T(""));
}

TEST_F(StatusTexts, WithoutAVehicleOrADevice) {
    m_relation.Capability = kVideo;
    const test::Owned loose = test::MakeDevice(m_relation);
    m_gps.Status1 |= Bits({8, 20});
    m_gps.Status3 = Bits({0});
    m_gps.Status4 = Bits({4});
    // The fixture's device handle is still unset here, so the walk yields three empty texts.
    EXPECT_EQ(Walk(1), "||");
    m_device = loose;
    // A device outside any vehicle still shows its own disk, mode and alarm, but the input of bit
    // 20 and the video loss of Status3 drop out.
    EXPECT_EQ(Walk(1), "<62007>, <63033>(<63030>), <63032>|<84100>|");

    CString text;
    COMMON_FormatCostsStatus(0, text);
    COMMON_FormatTemperatureInfo(m_gps, 0, text);
    EXPECT_EQ(text + COMMON_FormatDevOtherStatus(0, m_gps), _T(""));
    EXPECT_EQ(COMMON_IsVideoLost(0, &m_gps), 0);
    Register();
    EXPECT_EQ(COMMON_IsVideoLost(m_vehicle, nullptr), 0);
}

}  // namespace
