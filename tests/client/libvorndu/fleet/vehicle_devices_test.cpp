// A vehicle's list of devices, and what it answers from them.
#include <set>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::DeviceRecord;
using test::SetField;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests edit m_devices and then call Mount(), which builds a new vehicle from them. Edits have no
// effect before that, and device handles taken from List() belong to the vehicle mounted at the
// time, so they must be fetched again afterwards.
class VehicleDevices : public testing::Test {
protected:
    void SetUp() override {
        test::StartClient();
        COMMONSVRVER_SetSvrVer(2);
    }

    /// Gives the vehicle the first `count` of the three devices.
    void Mount(int count) {
        // The two pointers form an iterator range, so a count of 0 gives an empty list; it must
        // not exceed 3.
        m_vehicle =
            test::MakeVehicle("V1", test::VehicleRecord(1, "Bus"), {m_devices, m_devices + count});
    }
    int Int(int selector) const { return COMMONVEHICLE_GetDevInt(m_vehicle, selector); }
    CString Text(int selector, long n = 0) const {
        return COMMONVEHICLE_GetDevStr(m_vehicle, selector, n);
    }
    // Turns the device found into its id. A finder that fits nothing yields 0, which cannot be
    // mistaken for a device because the fixture's ids start at 1.
    int FoundId(int selector, int n = 0) const {
        return COMMONDEV_GetDevInt(COMMONVEHICLE_GetDevInfo(m_vehicle, selector, n), 1);
    }
    // Binds the plain handle, so the bound call does not hold the owner itself.
    std::vector<long> List() const {
        return test::HandedOut(std::bind_front(COMMONVEHICLE_GetDevList, long{m_vehicle}));
    }

    /// Those of the selectors from `first` to `last` that answer 1.
    std::set<int> Passing(int first, int last) const {
        std::set<int> passing;
        for (int selector = first; selector <= last; ++selector) {
            if (Int(selector) == 1)
                passing.insert(selector);
        }
        return passing;
    }

    _tagGPSVehiDevRelation m_devices[3] = {DeviceRecord(1, "A1"), DeviceRecord(2, "B2"),
                                           DeviceRecord(3, "C3")};
    test::Owned m_vehicle{0};
};

// Setting such a vehicle online has no device to act on, so the online answer stays 0, and no
// finder may fall back on some default device.
TEST_F(VehicleDevices, AVehicleWithoutDevicesFindsNone) {
    Mount(0);
    COMMONVEHICLE_SetOnline(m_vehicle, 1);
    EXPECT_EQ(Int(17), 0);
    for (int selector = 0; selector <= 21; ++selector)
        EXPECT_EQ(COMMONVEHICLE_GetDevInfo(m_vehicle, selector), 0) << selector;
    EXPECT_EQ(COMMONVEHICLE_GetMainDevIDNO(m_vehicle), nullptr);
    EXPECT_FALSE(COMMONVEHICLE_IsExistMoudleChn(m_vehicle, 0));
    EXPECT_THAT(List(), IsEmpty());
}

// With no mark the answer is id 1, the first in the list; marking the second moves every answer
// about the main device to id 2.
TEST_F(VehicleDevices, TheMainDeviceIsTheMarkedOneOrElseTheFirst) {
    Mount(2);
    EXPECT_EQ(Int(11), 1);

    auto& main = m_devices[1];
    main.MainDev = 1;
    // The bytes are read back as signed numbers, so 0xFF is expected as -1 and 0xFE as -2.
    main.Protocol = 0xFF;
    main.FactoryType = 0xFE;
    SetField(main.SimNo, "139");
    SetField(main.ChnList, "4");
    SetField(main.IOInList, "5");
    SetField(main.IOOutList, "6");
    Mount(3);
    EXPECT_EQ(FoundId(1), 2);
    EXPECT_THAT((std::vector{Int(11), Int(12), Int(15), Int(16)}), ElementsAre(2, 3, -1, -2));
    EXPECT_STREQ(COMMONVEHICLE_GetMainDevIDNO(m_vehicle), "B2");
    EXPECT_EQ(Text(2), _T("B2"));
    EXPECT_EQ(Text(4), _T("139"));
    EXPECT_TRUE(COMMONVEHICLE_IsExistMoudleChn(m_vehicle, 4));
    EXPECT_TRUE(COMMONVEHICLE_IsExistMoudleIOIn(m_vehicle, 5));
    EXPECT_TRUE(COMMONVEHICLE_IsExistMoudleIOOut(m_vehicle, 6));
    EXPECT_FALSE(COMMONVEHICLE_IsExistMoudleChn(m_vehicle, 0));

    // Going online reaches only the main device: the second one in the list changes and the first
    // does not.
    COMMONVEHICLE_SetOnline(m_vehicle, 1);
    EXPECT_EQ(COMMONDEV_GetDevInt(List()[0], 15), 0);
    EXPECT_EQ(COMMONDEV_GetDevInt(List()[1], 15), 1);
}

// Factory types 1 to 14 map to selectors 18 to 31, so type 14 passes 31 alone. Selector 32 answers
// for type 21 under protocol 6. No device is marked, so the first one decides.
TEST_F(VehicleDevices, TheFactoryTypeIsTheMainDevices) {
    m_devices[0].Protocol = 1;
    for (std::uint8_t type = 1; type <= 14; ++type) {
        m_devices[0].FactoryType = type;
        Mount(2);
        EXPECT_THAT(Passing(18, 32), ElementsAre(17 + type));
    }
    m_devices[0].Protocol = 6;
    m_devices[0].FactoryType = 21;
    Mount(2);
    EXPECT_THAT(Passing(18, 32), ElementsAre(32));
}

TEST_F(VehicleDevices, EachCapabilityHasItsSelectors) {
    // A Test of 0 means that the bit has no yes-or-no selector, and a Finder of 0 that no finder
    // looks for it.
    const struct {
        int Bit, Test;
        bool OfMainDevice;
        int Finder;
    } capabilities[] = {{0, 40, false, 12}, {1, 45, true, 17},  {2, 46, true, 18},
                        {3, 44, false, 16}, {4, 47, false, 19}, {5, 0, false, 13},
                        {6, 42, false, 14}, {7, 48, true, 20},  {8, 43, false, 15},
                        {9, 49, false, 0},  {10, 50, false, 0}};
    for (const auto& [bit, selector, ofMainDevice, finder] : capabilities) {
        for (const bool isMain : {false, true}) {
            SCOPED_TRACE(testing::Message() << "bit " << bit << ", main " << isMain);
            // The first device lacks the capability and is the main one while none is marked.
            // Tests bound to the main device therefore fail until the second is marked, whereas
            // finders answer id 2 both times.
            m_devices[1].Capability = m_devices[2].Capability = 1u << bit;
            m_devices[1].MainDev = isMain;
            Mount(3);
            const bool passes = selector != 0 && (isMain || !ofMainDevice);
            // The whole range is scanned, so a selector that reacts to a foreign bit fails the
            // test too.
            EXPECT_EQ(Passing(40, 51), passes ? std::set{selector} : std::set<int>{});
            for (int other = 12; other <= 20; ++other)
                EXPECT_EQ(FoundId(other), other == finder ? 2 : 0) << other;
        }
    }
}

TEST_F(VehicleDevices, AnyDeviceGivesTheVehicleItsKind) {
    const std::tuple<int, std::uint8_t, std::set<int>> kinds[] = {
        {1, 0, {52, 55}}, {2, 2, {54}}, {2, 1, {55}}, {3, 0, {53}}, {4, 6, {56, 57}}};
    // The unmarked first device is the main one and has no kind, so whatever passes must come from
    // the second.
    m_devices[0].DevType = 0;
    for (const auto& [type, protocol, selectors] : kinds) {
        m_devices[1].DevType = type;
        m_devices[1].Protocol = protocol;
        Mount(2);
        EXPECT_EQ(Passing(52, 57), selectors) << type;
    }
}

TEST_F(VehicleDevices, FindersAnswerTheFirstOrTheLastThatFits) {
    m_devices[0].Capability = m_devices[1].Capability = 1;
    m_devices[0].Protocol = 6;
    SetField(m_devices[1].ChnList, "1");
    SetField(m_devices[2].ChnList, "1,2");
    SetField(m_devices[1].IOOutList, "7");
    SetField(m_devices[2].IOInList, "7");
    Mount(3);
    // Each row is selector, argument and expected id. For example, selector 3 with 7 finds id 2,
    // which lists 7 among its outputs, and selector 4 finds id 3, which lists it among its inputs.
    const std::tuple<int, int, int> cases[] = {{2, 0, 2},  {2, 1, 3},  {2, 2, 0},  {3, 7, 2},
                                               {4, 7, 3},  {5, 3, 3},  {5, 4, 0},  {6, 0, 1},
                                               {7, 0, 1},  {8, 0, 2},  {9, 0, 2},  {10, 0, 3},
                                               {11, 0, 0}, {11, 1, 1}, {11, 3, 3}, {11, 4, 0}};
    for (const auto& [selector, n, id] : cases)
        EXPECT_EQ(FoundId(selector, n), id) << selector << " " << n;
    const std::vector<long> list = List();
    EXPECT_EQ(COMMONVEHICLE_GetDevice(m_vehicle, "B2"), list[1]);
    EXPECT_EQ(COMMONVEHICLE_GetDevice(m_vehicle, "b2"), 0);
    // With three devices the answer is the last one that is not the given handle: leaving out the
    // first gives the third, and leaving out the third gives the second.
    EXPECT_EQ(COMMONVEHICLE_GetOtherInTwoDev(m_vehicle, list[0]), list[2]);
    EXPECT_EQ(COMMONVEHICLE_GetOtherInTwoDev(m_vehicle, list[2]), list[1]);
    EXPECT_EQ(Int(14), 0);

    // Finder 6 depends on the number of devices: it moves from id 1 to id 2 although neither of
    // those records changed.
    Mount(2);
    EXPECT_EQ(FoundId(6), 2);
    EXPECT_EQ(Int(14), 1);
}

// Bit 3 (value 8) selects the devices for speech and bit 0 permits video. Only the third device
// has bit 0, so the video check has to look past the first, and the speech list must skip the
// second.
TEST_F(VehicleDevices, SpeechAndVideoGoToTheDevicesThatHaveThem) {
    Mount(3);
    int reason = 0;
    EXPECT_EQ(COMMONVEHICLE_IsEnableOpenVedio(m_vehicle, reason), 0);
    EXPECT_EQ(reason, 1);

    m_devices[0].Capability = 8;
    m_devices[2].Capability = 8 | 1;
    Mount(3);
    EXPECT_EQ(COMMONVEHICLE_IsEnableOpenVedio(m_vehicle, reason), 1);
    EXPECT_THAT(test::HandedOut(std::bind_front(COMMONVEHICLE_GetDevTTS, long{m_vehicle})),
                ElementsAre(List()[0], List()[2]));
}

// Devices are matched by id, not by IDNO or handle. The stranger "A1" with id 9 removes nothing,
// and passing the third device, whose id is also 2, removes B2 because that comes first.
TEST_F(VehicleDevices, DeletingTakesTheFirstDeviceWithThatId) {
    m_devices[2].DevID = 2;
    Mount(3);
    COMMONVEHICLE_DelDevice(m_vehicle, test::MakeDevice(DeviceRecord(9, "A1")));
    COMMONVEHICLE_DelDevice(m_vehicle, List()[2]);
    EXPECT_EQ(Text(23), _T("Bus(A1C3)"));
    COMMONVEHICLE_ClearDevice(m_vehicle);
    EXPECT_THAT(List(), IsEmpty());
}

TEST_F(VehicleDevices, ANewListIsTakenOverAndWhatItDropsIsTheCallers) {
    Mount(2);
    // Ownership has to be taken here, because the update below drops this device without freeing
    // it.
    const test::Owned dropped(List()[0]);
    const long kept = List()[1];
    // Released because the vehicle becomes the owner once the list is set.
    const long added = test::MakeDevice(m_devices[2]).Release();
    // The zero and the repeated handle must both be skipped; listing a device twice would give it
    // two places under one owner.
    long list[] = {added, 0, kept, added};
    COMMONVEHICLE_SetUpDateDeviceList(m_vehicle, list, 4);
    COMMONVEHICLE_SetUpDateDeviceList(m_vehicle, nullptr, 4);

    EXPECT_THAT(List(), ElementsAre(added, kept));
    EXPECT_EQ(COMMONDEV_GetDevInt(dropped, 1), 1);
}

// Without an argument selector 28 names the first device, and with a handle it names that one.
// Version bit 3 removes the vehicle's name and the parentheses.
TEST_F(VehicleDevices, TheNameIsShownWithTheDevices) {
    Mount(2);
    EXPECT_EQ(Text(23), _T("Bus(A1B2)"));
    EXPECT_EQ(Text(28), _T("Bus(A1)"));
    EXPECT_EQ(Text(28, List()[1]), _T("Bus(B2)"));
    COMMONVERSION_SetVersionValue(1 << 3);
    EXPECT_EQ(Text(23), _T("A1B2"));
}

// Devices are named only when there are exactly two and they differ, the online one first. With
// three, one online device is enough for the plain online text.
TEST_F(VehicleDevices, TheOnlineTextNamesTwoDevicesThatDiffer) {
    const struct {
        std::vector<int> Online;
        const WCHAR *Text, *AlarmText;
    } cases[] = {
        {{0}, _T("<19994>"), _T("<19994>")},
        {{1}, _T("<20012>"), _T("<19993>")},
        {{1, 1}, _T("<20012>"), _T("<19993>")},
        {{0, 1}, _T("<20012>(B2),<19994>(A1)"), _T("<19993>(B2),<19994>(A1)")},
        {{0, 0, 1}, _T("<20012>"), _T("<19993>")},
        {{0, 0, 0}, _T("<19994>"), _T("<19994>")},
    };
    for (const auto& [online, text, alarmText] : cases) {
        for (std::size_t i = 0; i < online.size(); ++i)
            m_devices[i].Online = online[i];
        Mount(static_cast<int>(online.size()));
        auto report = test::Report("A1");
        // This status bit must not count as an alarm, so selector 25 still gives the plain text.
        report.Gps.Status1 |= GPS_STATUS_NO_DISK;
        COMMONVEHICLE_UpdateVehiRunning(m_vehicle, &report, 0);
        EXPECT_EQ(Text(25), text);

        report.Gps.Status1 |= GPS_STATUS_OVERSPEED;
        COMMONVEHICLE_UpdateVehiRunning(m_vehicle, &report, 0);
        EXPECT_EQ(Text(24), text);
        // The report came from A1, yet in the mixed row the alarm text stands beside B2: it
        // replaces the online text, and an offline device keeps its own.
        EXPECT_EQ(Text(25), alarmText);
    }
}

}  // namespace
