/*
 * Checks which state, map image and icon the library derives from a vehicle's last report, and how
 * it fills the image list that the icon numbers index. Reports go in through the exported update
 * call, so stored vehicle state, client settings and feature values take part in the result. The
 * image list tests paint small bitmaps into the theme folder and read one pixel back per slot to
 * see which file landed where.
 */
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

constexpr std::uint32_t kValid = GPS_STATUS_VALID;
constexpr std::uint32_t kAcc = GPS_STATUS_ACC_ON;
constexpr std::uint32_t kStopped = GPS_STATUS_STOPPED;
constexpr std::uint32_t kFenceAlarm = 1;

struct Sample {
    std::uint32_t Status1 = 0;
    std::uint32_t Status2 = 0;
    std::uint32_t Status3 = 0;
    int ParkTime = 0;
};

// Builds a vehicle with one online device and feeds it the sample as a report from that device.
// Since the missing-disk flag goes into each report, the states 4, 5 and 2 expected below also
// show that this alarm alone does not choose the state.
test::Owned VehicleWith(const Sample& sample, int iconType = 1) {
    auto device = test::DeviceRecord(11, "D1", "V1");
    device.Online = 1;
    auto record = test::VehicleRecord(1);
    record.IconType = static_cast<std::uint8_t>(iconType);
    test::Owned vehicle = test::MakeVehicle("V1", record, {device});

    _GPSVehicleState report = test::Report("D1");
    report.Gps.Status1 = sample.Status1 | GPS_STATUS_NO_DISK;  // A missing disk is an alarm.
    report.Gps.Status2 = sample.Status2;
    report.Gps.Status3 = sample.Status3;
    report.Gps.ParkTime = sample.ParkTime;
    COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0);
    return vehicle;
}

class DisplayState : public testing::Test {
protected:
    DisplayState() { test::StartClient(); }
};

// Rows follow precedence: an input alarm (6) beats a lost position (3), which beats a fence alarm
// (0), then come stopped without ACC (4), long parked with ACC (5) and the rest (2). Parking
// counts only above 180 and only while the stopped bit is set, hence the rows with 180 and 181.
TEST_F(DisplayState, IsTheFirstThatFits) {
    // Without this setting the input bits are ignored and the first row would give 3, as the next
    // test shows.
    COMMONINI_WriteIniInt(INI_KEY_IO_NAME_ENABLE, 1);
    const struct {
        Sample Report;
        int State;
        int MapImage;
    } cases[] = {
        {{1 << 22}, 6, 11},
        {{kValid, kFenceAlarm, 1 << 16}, 6, 11},
        {{kValid, 0, 1 << 27}, 6, 11},
        {{0, kFenceAlarm}, 3, 2},
        {{kValid, 1 << 18}, 3, 2},
        {{kValid | kStopped, kFenceAlarm}, 0, 3},
        {{kValid | kStopped}, 4, 10},
        {{kValid | kStopped | kAcc, 0, 0, 181}, 5, 9},
        {{kValid | kStopped | kAcc, 0, 0, 180}, 2, 0},
        {{kValid | kAcc, 0, 0, 181}, 2, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const test::Owned vehicle = VehicleWith(expected.Report);
        EXPECT_EQ(COMMONDEVIMG_GetDevMapImg(vehicle), expected.MapImage);
        EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_STATE), expected.State);
        EXPECT_EQ(COMMONDEVIMG_GetDevCurState(vehicle), expected.State);

        // Being offline overrides whatever the row's report gave, so both numbers become 1.
        COMMONVEHICLE_SetOnline(vehicle, 0);
        EXPECT_EQ(COMMONDEVIMG_GetDevCurState(vehicle), 1);
        EXPECT_EQ(COMMONDEVIMG_GetDevMapImg(vehicle), 1);
    }
}

TEST_F(DisplayState, IgnoresInputsByDefaultButNotTheClientsInputAlarm) {
    EXPECT_EQ(COMMONDEVIMG_GetDevCurState(VehicleWith({1 << 22})), 3);

    const test::Owned vehicle = VehicleWith({kValid});
    // The alarm set by the client itself gives the ordinary alarm state 0, not the 6 of the input
    // bits.
    COMMONVEHICLE_SetIOStatusAlarm(vehicle, 1);
    EXPECT_EQ(COMMONDEVIMG_GetDevCurState(vehicle), 0);
}

// A sample without the valid bit maps to image 2. With both feature bit 18 and the setting, the
// stored state decides instead: 4 gives 10, its image in the table above, and 9, which has no
// image, gives -1.
TEST_F(DisplayState, OutlastsALostPositionOnlyWithTheFeatureAndTheSetting) {
    const test::Owned vehicle = VehicleWith({});
    const auto mapImageAfter = [&](int storedState, int featureMask, int setting) {
        COMMONVERSION_SetVersionValue(featureMask);
        COMMONINI_WriteIniInt(INI_KEY_NO_GPS, setting);
        COMMONVEHICLE_SetVehiState(vehicle, storedState);
        return COMMONDEVIMG_GetDevMapImg(vehicle);
    };
    EXPECT_EQ(mapImageAfter(4, 1 << 18, 0), 2);
    EXPECT_EQ(mapImageAfter(4, 0, 1), 2);
    EXPECT_EQ(mapImageAfter(4, 1 << 18, 1), 10);
    EXPECT_EQ(mapImageAfter(9, 1 << 18, 1), -1);
    // Feature and setting are still on here, yet a valid position lets the report decide again.
    EXPECT_EQ(COMMONDEVIMG_GetDevCurState(VehicleWith({kValid | kStopped})), 4);
}

TEST_F(DisplayState, PicksAnImageOfTheIconType) {
    const Sample parked{kValid | kStopped | kAcc, 0, 0, 181};
    // Each icon type owns ten slots from 15 on, and this parked state is the sixth of them: type 2
    // gives 15 + 10 + 5 = 30, type 10 gives 15 + 90 + 5 = 110. Types 0, 11 and 255 fall back to
    // type 1 and give 20.
    for (const auto& [type, index] : {std::pair{0, 20}, {2, 30}, {10, 110}, {11, 20}, {255, 20}})
        EXPECT_EQ(COMMONDEVIMG_GetDevIcon(VehicleWith(parked, type)), index) << type;

    EXPECT_EQ(COMMONDEVIMG_GetDevIcon(0), 0);
    EXPECT_EQ(COMMONDEVIMG_GetDevMapImg(0), 0);
    EXPECT_EQ(COMMONDEVIMG_GetDevCurState(0), 0);
}

// The first argument outranks the third: 2 and 1 give 7 and 9 although the third is set, and it
// leads to 8 only when the first is 0.
TEST(ChannelIcon, TellsRecordingBeforeVideo) {
    EXPECT_EQ(COMMONDEVIMG_GetChnIcon(2, 2, 1), 7);
    EXPECT_EQ(COMMONDEVIMG_GetChnIcon(1, 0, 1), 9);
    EXPECT_EQ(COMMONDEVIMG_GetChnIcon(0, 0, 1), 8);
    EXPECT_EQ(COMMONDEVIMG_GetChnIcon(0, 1, 0), 5);
}

class ImageList : public testing::Test {
protected:
    static constexpr int kSize = 4;

    ImageList() {
        m_list.Create(kSize, kSize, ILC_COLOR24 | ILC_MASK, 0, 0);
        test::MakeFolder(PathOf(_T("")));
    }

    static CString PathOf(const WCHAR* name) {
        return CString(_T("C:\\Client\\Theme\\Common\\")) + name;
    }

    // ASSERT macros need a function that returns void, and a failure leaves only this helper, not
    // the calling test.
    static void WriteBitmap(const WCHAR* name, COLORREF color, int width = kSize) {
        ASSERT_TRUE(host::Canvas(width, kSize, color).Save(PathOf(name)));
    }

    // A masked pixel has no value, so a transparent image reads as nullopt.
    std::optional<COLORREF> ColorAt(int index) const {
        return host::ImagePixel(m_list, index, kSize - 1, kSize - 1);
    }

    CImageList m_list;
};

// Each bitmap is painted with the number of its first slot as its colour, so a pixel read from the
// list names its file. A slot without a usable file must still be filled, with a transparent
// image, or the icons after it would shift.
TEST_F(ImageList, KeepsEveryImageAtItsIndexWhateverIsMissingOrMisshapen) {
    const std::pair<const WCHAR*, std::vector<int>> files[] = {
        {_T("root.bmp"), {0}},
        {_T("group.bmp"), {1, 2, 3, 4}},
        {_T("chn_normal.bmp"), {5}},
        {_T("chn_alarm.bmp"), {6}},
        {_T("chn_recording.bmp"), {7}},
        {_T("chn_videoing.bmp"), {8}},
        {_T("chn_record_faild.bmp"), {9, 10, 11, 12, 13, 14}},
        {_T("1_alarm.bmp"), {15}},
        {_T("13_alarm.bmp"), {135}},
        {_T("13_offline.bmp"), {136}},
        {_T("13_online.bmp"), {137}},
        {_T("13_parkaccon.bmp"), {138, 142, 143, 144}},
        {_T("13_stopaccoff.bmp"), {139}},
        {_T("13_stopaccon.bmp"), {140}},
        {_T("13_IOName.bmp"), {141}},
    };
    std::vector<std::optional<COLORREF>> expected(145);
    for (const auto& [name, indexes] : files) {
        WriteBitmap(name, indexes[0]);
        for (const int index : indexes)
            expected[index] = indexes[0];
    }
    // Three tiles in one file still take only slot 15. A bitmap one pixel too narrow, a white one
    // and a truncated one leave slots 25, 35 and 45 transparent.
    WriteBitmap(_T("1_alarm.bmp"), 15, 3 * kSize);
    WriteBitmap(_T("2_alarm.bmp"), 25, kSize - 1);
    WriteBitmap(_T("3_alarm.bmp"), RGB(255, 255, 255));
    test::WriteFile(PathOf(_T("4_alarm.bmp")), "BM");

    // A bitmap not released after loading would raise this count.
    const int objects = host::DrawingObjectCount();
    COMMONDEVIMG_InitDevStateImgList(m_list);
    EXPECT_EQ(host::DrawingObjectCount(), objects);
    ASSERT_EQ(m_list.GetImageCount(), 145);
    for (int index = 0; index < 145; ++index)
        EXPECT_EQ(ColorAt(index), expected[index]) << index;

    // A second run appends instead of replacing, so the count doubles.
    COMMONDEVIMG_InitDevStateImgList(m_list);
    EXPECT_EQ(m_list.GetImageCount(), 290);
}

TEST_F(ImageList, TakesOneBitmapWithItsMaskOrNothing) {
    CString path = PathOf(_T("own.bmp"));
    EXPECT_EQ(COMMONDEVIMG_AddBmp(path, 0, m_list), 0);

    WriteBitmap(_T("own.bmp"), RGB(255, 0, 128));
    // The two colours differ only by swapping red and blue. If the mask colour were read in the
    // wrong byte order, the first image would turn transparent and the second would stay opaque.
    EXPECT_EQ(COMMONDEVIMG_AddBmp(path, RGB(128, 0, 255), m_list), 1);
    EXPECT_EQ(COMMONDEVIMG_AddBmp(path, RGB(255, 0, 128), m_list), 1);
    EXPECT_EQ(m_list.GetImageCount(), 2);
    EXPECT_EQ(ColorAt(0), RGB(255, 0, 128));
    EXPECT_EQ(ColorAt(1), std::nullopt);

    CImageList neverCreated;
    EXPECT_EQ(COMMONDEVIMG_AddBmp(path, 0, neverCreated), 0);
    COMMONDEVIMG_InitDevStateImgList(neverCreated);
    EXPECT_EQ(neverCreated.GetImageCount(), 0);
}

}  // namespace
