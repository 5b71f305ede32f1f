// The fleet update, and the indexes that it keeps.
#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::DeviceRecord;
using test::MakeGroup;
using test::MakeVehicle;
using test::RegisterFleet;
using test::VehicleRecord;
using testing::ElementsAre;

// Despite its name the call returns the handle of the manager's vehicle, or 0 when no vehicle has
// this IDNO.
long Held(const char* idno) {
    return COMMONMGRVEHI_FindDvsDeviceByIDNO(idno);
}

// Reports differ only in their minute, so a larger minute is a newer state.
void Push(long vehicle, const char* idno, int minute) {
    const auto report = test::Report(idno, _tagGPSTime::From(2024, 5, 7, 8, minute, 0));
    COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0);
}

// Tells which of several pushed reports the vehicle has kept.
int OwnMinute(long vehicle) {
    return COMMONVEHICLE_GetVehiInitialStatus(vehicle)->Gps.Time.Minute();
}

class FleetUpdate : public testing::Test {
protected:
    void SetUp() override { test::StartClient(); }
};

// Zero handles are passed over, and of two sources with the same IDNO the first counts, which the
// name "Bus(D1)" shows.
TEST_F(FleetUpdate, ANewVehicleIsCopiedWithItsStateButWithoutWhatTheClientKeepsInIt) {
    {
        // The sources live only in this block. Whatever is read after it must come from the
        // manager's own copy, as the originals are gone.
        const auto source = MakeVehicle("V1", VehicleRecord(1, "Bus"), {DeviceRecord(11, "D1")});
        COMMONVEHICLE_SetOnline(source, 1);
        Push(source, "D1", 20);
        const auto held = test::Report("D1").Gps;
        COMMONVEHICLE_SetVehicleGPS(source, &held);
        COMMONVEHICLE_SetGPSAddress(source, _T("street"));
        COMMONVEHICLE_SetDriverNameEx(source, _T("driver"));
        RegisterFleet({0, source, MakeVehicle("V1", VehicleRecord(2))}, {0});
    }
    const long vehicle = Held("V1");
    EXPECT_EQ(COMMONMGRVEHI_GetDeviceNum(), 1);
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_NAME_AND_DEVICES), _T("Bus(D1)"));
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_ONLINE), 1);
    EXPECT_EQ(OwnMinute(vehicle), 20);
    // The stored address "street" was not copied, so the client falls back on the coordinates.
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_GPS_ADDRESS), _T("39.908000,116.397000"));
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_DRIVER_NAME), _T(""));
}

// Name and online state come from the source each time, so the vehicle goes offline, while the
// driver set by the client stays. The running state changes only for a newer report: minute 10
// does not replace 20, but 30 does.
TEST_F(FleetUpdate, ARefreshKeepsTheHandleAndANewerState) {
    const long vehicle =
        test::RegisterVehicle("V1", VehicleRecord(1, "Bus"), {DeviceRecord(11, "D1")});
    COMMONVEHICLE_SetDriverNameEx(vehicle, _T("driver"));
    COMMONVEHICLE_SetOnline(vehicle, 1);
    Push(vehicle, "D1", 20);

    const auto source = MakeVehicle("V1", VehicleRecord(1, "Van"), {DeviceRecord(11, "D1")});
    Push(source, "D1", 10);
    RegisterFleet({source});
    ASSERT_EQ(Held("V1"), vehicle);
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_NAME), _T("Van"));
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_DRIVER_NAME), _T("driver"));
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_ONLINE), 0);
    EXPECT_EQ(OwnMinute(vehicle), 20);

    Push(source, "D1", 30);
    RegisterFleet({source});
    EXPECT_EQ(OwnMinute(vehicle), 30);
}

TEST_F(FleetUpdate, TheManagersOwnHandlesAreSourcesLikeAnyOther) {
    auto online = DeviceRecord(12, "D2");
    online.Online = 1;
    RegisterFleet({MakeVehicle("A", VehicleRecord(1), {DeviceRecord(11, "D1"), online}),
                   MakeVehicle("B", VehicleRecord(2), {DeviceRecord(13, "D3")}),
                   MakeVehicle("C", VehicleRecord(3), {DeviceRecord(14, "D4")})},
                  {MakeGroup(5, 0, "north")});
    const long a = Held("A");
    const long renamed = Held("B");
    // This name collides with a vehicle that is still held. The update has to read everything from
    // the renamed handle before it drops old vehicles, or device 13 would be lost.
    COMMONVEHICLE_SetVehiIDNO(renamed, "C");
    // Sources and targets are the same objects here, the group included, so clearing a target
    // before copying into it would destroy the data.
    RegisterFleet({a, renamed}, {COMMONMGRVEHI_FindDvsGroupByID(5)});

    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D2"), a);
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(a, VEHISTR_ONLINE), _T("<20012>(D2),<19994>(D1)"));
    EXPECT_EQ(Held("B"), 0);
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(Held("C"), VEHIINT_MAIN_DEV_ID), 13);
    EXPECT_EQ(COMMONGROUP_GetGroupName(COMMONMGRVEHI_FindDvsGroupByID(5)), _T("north"));
}

// When the vehicle is dropped, its device list is already empty and no longer tells which index
// entries to remove, yet both lookups must come back empty.
TEST_F(FleetUpdate, NoIndexKeepsADeviceThatWasTakenOutBetweenUpdates) {
    COMMONVEHICLE_ClearDevice(
        test::RegisterVehicle("V1", VehicleRecord(1), {DeviceRecord(11, "D1")}));
    RegisterFleet({});
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D1"), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindVechicleFromDevID(11), 0);
}

// The index follows fleet updates and not single deletions, so the lookup still names the vehicle.
// The vehicle itself no longer lists the device and answers 0 to its report.
TEST_F(FleetUpdate, ADeviceDeletedAfterTheUpdateLeavesTheFindAsItWasAndTakesNoReport) {
    const long vehicle = test::RegisterVehicle("V1", VehicleRecord(1), {DeviceRecord(11, "D1")});
    COMMONVEHICLE_ClearDevice(vehicle);
    const auto report = test::Report("D1");
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO), vehicle);
    EXPECT_EQ(COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0), 0);
    EXPECT_EQ(COMMONVEHICLE_GetVehiInitialStatus(vehicle)->Gps.Time.Packed,
              test::kReportTime.Packed);
}

TEST_F(FleetUpdate, EveryDeviceOfALargeFleetIsFoundAndNoOtherIdno) {
    // More devices than vehicles, so that the index grows twice while it is built, and enough of
    // them that IDNOs whose hashes share their lead byte meet in the probe sequences.
    constexpr int kVehicles = 1500;
    // Makes 6,000 devices in all, with ids from 0 to 5,999 and no repeats.
    constexpr int kDevicesEach = 4;
    const auto idno = [](int vehicle, int device) {
        return "Dev" + std::to_string(vehicle) + "-" + std::to_string(device);
    };
    // Keeps the sources alive for both updates below.
    std::vector<test::Owned> sources;
    for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
        std::vector<_tagGPSVehiDevRelation> devices;
        for (int device = 0; device < kDevicesEach; ++device)
            devices.push_back(DeviceRecord(vehicle * kDevicesEach + device, idno(vehicle, device)));
        sources.push_back(
            MakeVehicle("V" + std::to_string(vehicle), VehicleRecord(vehicle + 1), devices));
    }
    const auto expectEveryDeviceFound = [&] {
        // Misses are counted and checked once at the end, so that a broken index gives two numbers
        // instead of thousands of failures.
        int misfound = 0;
        int foundOthers = 0;
        for (int vehicle = 0; vehicle < kVehicles; ++vehicle) {
            const long held = Held(("V" + std::to_string(vehicle)).c_str());
            for (int device = 0; device < kDevicesEach; ++device) {
                const std::string own = idno(vehicle, device);
                misfound += COMMONMGRVEHI_FindVehicleFromDev(own.c_str()) != held;
                // None of these can be real: device numbers have a single digit, so "Dev1-20"
                // belongs to nobody, the second has an extra first letter, and the third differs
                // only in case.
                for (const std::string& other : {own + "0", "x" + own, "d" + own.substr(1)})
                    foundOthers += COMMONMGRVEHI_FindVehicleFromDev(other.c_str()) != 0;
            }
        }
        EXPECT_EQ(misfound, 0);
        EXPECT_EQ(foundOthers, 0);
    };
    RegisterFleet(test::HandlesOf(sources));
    expectEveryDeviceFound();
    // A later update takes each vehicle's devices out of the new index before it adds them.
    RegisterFleet(test::HandlesOf(sources));
    expectEveryDeviceFound();
}

// Dropping one of the two vehicles must not take the shared entry with it, since the other still
// lists the device.
TEST_F(FleetUpdate, ASharedDeviceStaysFoundWhileAnyVehicleListsIt) {
    const auto a = MakeVehicle("A", VehicleRecord(1), {DeviceRecord(11, "D1")});
    const auto b = MakeVehicle("B", VehicleRecord(1), {DeviceRecord(11, "D1")});
    RegisterFleet({a, b});
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D1"), Held("B"));
    RegisterFleet({a});
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D1"), Held("A"));
    RegisterFleet({a, b});
    // A already held the device and B is new in this update, so A keeps it even though B comes
    // later in the list.
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D1"), Held("A"));

    // The later vehicle wins only a device that it had before the update.
    RegisterFleet({a, MakeVehicle("B", VehicleRecord(1))});
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D1"), Held("A"));
    RegisterFleet({a, b});
    EXPECT_EQ(COMMONMGRVEHI_FindVechicleFromDevID(11), Held("A"));
    // The same call once more: B now had the device beforehand, so this time the later vehicle
    // wins.
    RegisterFleet({a, b});
    EXPECT_EQ(COMMONMGRVEHI_FindVechicleFromDevID(11), Held("B"));
}

// Being held already counts for more than the place in the list: B keeps the id when A is listed
// before it and C after it. Once B is gone, the id passes to A.
TEST_F(FleetUpdate, ASharedIdStaysWithTheVehicleThatHadItFirst) {
    const auto a = MakeVehicle("A", VehicleRecord(1));
    const auto b = MakeVehicle("B", VehicleRecord(1));
    const auto c = MakeVehicle("C", VehicleRecord(1));
    RegisterFleet({c, b});
    EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByID(1), Held("B"));
    RegisterFleet({a, b, c});
    EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByID(1), Held("B"));
    RegisterFleet({a, c});
    EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByID(1), Held("A"));
}

TEST_F(FleetUpdate, AnIDNOThatFillsItsFieldIsFoundFromAReport) {
    // As long as the field itself, which leaves no room for a terminating zero, so a lookup from
    // the report has to stop at the field's end.
    const std::string idno(32, '7');
    auto device = DeviceRecord(11, idno);
    test::SetField(device.SimNo, "139");
    const long vehicle = test::RegisterVehicle("V1", VehicleRecord(1), {device});
    const auto report = test::Report(idno);
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO), vehicle);
    EXPECT_EQ(COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0), 1);
}

TEST_F(FleetUpdate, AVehicleIDNOThatFillsItsFieldIsCopiedWholeAndKeepsItsVehicle) {
    // The client fills the field through its pointer; its setter would keep 127 bytes.
    const std::string full(128, 'v');
    // Differs from the full IDNO only in its length, so cutting the longer one by a single
    // character would merge the two vehicles.
    const std::string shorter(127, 'v');
    const auto source = MakeVehicle({}, VehicleRecord(1, "Bus"), {DeviceRecord(11, "D1")});
    // Copies exactly 128 characters and no terminator.
    std::ranges::copy(full, COMMONVEHICLE_GetVehicleIDNOForChar(source));
    const auto neighbour = MakeVehicle(shorter, VehicleRecord(2, "Van"));
    RegisterFleet({source, neighbour});

    const long vehicle = Held(full.c_str());
    ASSERT_NE(vehicle, 0);
    // The length is given explicitly because the field has no terminator to stop at.
    EXPECT_EQ(std::string(COMMONVEHICLE_GetVehiIDNO(vehicle), 128), full);
    COMMONVEHICLE_SetDriverNameEx(vehicle, _T("driver"));
    COMMONVEHICLE_SetGPSAddress(vehicle, _T("street"));
    COMMONVEHICLE_SetVehiState(vehicle, DEVSTATE_ALARM);

    // Refreshed first from outside sources and then from the manager's own handles. Both must
    // recognise the vehicle by its whole IDNO; otherwise it would be made anew and lose the
    // driver, address and state set above.
    RegisterFleet({source, neighbour});
    ASSERT_EQ(Held(full.c_str()), vehicle);
    RegisterFleet({vehicle, Held(shorter.c_str())});
    ASSERT_EQ(Held(full.c_str()), vehicle);
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_DRIVER_NAME), _T("driver"));
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_GPS_ADDRESS), _T("street"));
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_STATE), DEVSTATE_ALARM);

    // The field, full as it is, names its own vehicle and no other; nothing after it is read.
    const long other = Held(shorter.c_str());
    EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByIDNO(COMMONVEHICLE_GetVehiIDNO(vehicle)), vehicle);
    // The argument has 129 characters, and only the first 128 are compared.
    EXPECT_EQ(Held((full + "x").c_str()), vehicle);
    EXPECT_EQ(COMMONMGRVEHI_FindDevByVehicleIDNO(COMMONVEHICLE_GetVehiIDNO(source)),
              COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_MAIN));
    // The shorter IDNO is a prefix of the full one, so its vehicle comes first in the order by
    // IDNO.
    EXPECT_THAT(test::HandedOut([](long** vehicles, int& count) {
                    COMMONMGRVEHI_GetAllDevMap(vehicles, count, 0x11, 0x1111, 0x111);
                }),
                ElementsAre(other, vehicle));
}

TEST_F(FleetUpdate, GroupsAreAddedRefreshedAndDropped) {
    RegisterFleet({}, {MakeGroup(7, 0, "old"), MakeGroup(5, 0)});
    const long kept = COMMONMGRVEHI_FindDvsGroupByID(7);
    // Group 7 keeps its handle and takes the name of its first entry, "repeat" is ignored, 5 is
    // dropped, and the negative id is accepted like any other.
    RegisterFleet({}, {MakeGroup(7, 0, "new"), MakeGroup(7, 0, "repeat"), MakeGroup(-2, 0)});
    // A null list must leave the groups alone, even though the count says 3.
    COMMONMGRVEHI_UpdateVehiInfo(nullptr, 0, nullptr, 3);

    EXPECT_THAT(test::HandedOut(COMMONMGRVEHI_GetGroup),
                ElementsAre(COMMONMGRVEHI_FindDvsGroupByID(-2), kept));
    EXPECT_EQ(COMMONGROUP_GetGroupName(kept), _T("new"));
    EXPECT_EQ(COMMONMGRVEHI_CheckGroupID(7), 1);
    EXPECT_EQ(COMMONMGRVEHI_CheckGroupID(5), 0);
}

/// A fleet in which the numbers below kKeys serve as IDNOs and ids, of vehicles and of devices.
class FleetModel {
public:
    // Vehicles and devices draw on the same numbers, so an index that mixes up the two kinds gives
    // a wrong answer instead of none.
    static constexpr int kKeys = 24;

    /// Adds, drops or renumbers a vehicle, or moves a device.
    void ChangeAtRandom() {
        const int vehicle = Pick(kKeys);
        switch (Pick(4)) {
            case 0:
                m_present[vehicle] = !m_present[vehicle];
                break;
            case 1:
                // Swapping keeps the ids a permutation of the keys, so no two vehicles share one
                // and each lookup has a single right answer.
                std::swap(m_ids[vehicle], m_ids[Pick(kKeys)]);
                break;
            // Takes two of the four picks, so devices move twice as often as either other change
            // happens. A device may go to a vehicle that is not present, and then nobody should
            // find it.
            default:
                m_holders[Pick(kKeys)] = vehicle;
        }
    }

    void Register() {
        // Owns the source vehicles until the update has copied them; the handles beside it are
        // plain numbers.
        std::vector<test::Owned> sources;
        std::vector<long> handles;
        for (int vehicle = 0; vehicle < kKeys; ++vehicle) {
            if (!m_present[vehicle])
                continue;
            std::vector<_tagGPSVehiDevRelation> devices;
            for (int device = 0; device < kKeys; ++device) {
                if (m_holders[device] == vehicle)
                    devices.push_back(DeviceRecord(device, Idno(device)));
            }
            sources.push_back(MakeVehicle(Idno(vehicle), VehicleRecord(m_ids[vehicle]), devices));
            handles.push_back(sources.back());
        }
        // With no shared ids or devices in the model, the order of the sources must not affect the
        // result.
        std::shuffle(handles.begin(), handles.end(), m_random);
        RegisterFleet(handles);
        // About one update in four is repeated with the manager's own handles, among them a 0 for
        // each vehicle that is absent.
        if (Pick(4) == 0)
            RegisterFleet(HeldVehicles());
    }

    void ExpectTheManagerToAgree() const {
        EXPECT_EQ(COMMONMGRVEHI_GetDeviceNum(), std::ranges::count(m_present, true));
        const std::vector<long> held = HeldVehicles();
        for (int vehicle = 0; vehicle < kKeys; ++vehicle) {
            // Stops this check at the first vehicle that is wrongly held or missing, as the
            // comparisons after it would only repeat the error.
            ASSERT_EQ(held[vehicle] != 0, m_present[vehicle]) << "vehicle " << vehicle;
            // An absent vehicle's id belongs to no one else, so the lookup must give 0, which is
            // what its entry in the list holds.
            EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByID(m_ids[vehicle]), held[vehicle]);
            EXPECT_EQ(COMMONVEHICLE_GetDevInt(held[vehicle], VEHIINT_DEV_COUNT),
                      m_present[vehicle] ? std::ranges::count(m_holders, vehicle) : 0);
        }
        for (int device = 0; device < kKeys; ++device) {
            // This is 0 when the device's vehicle is absent, and both device lookups must then
            // find nothing, even if an earlier round had the device in the index.
            const long holder = held[m_holders[device]];
            EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev(Idno(device).c_str()), holder);
            EXPECT_EQ(COMMONMGRVEHI_FindVechicleFromDevID(device), holder);
            EXPECT_EQ(COMMONVEHICLE_GetDevInfo(holder, VEHIDEV_BY_ID, device) != 0, holder != 0);
        }
    }

private:
    static std::string Idno(int key) { return std::to_string(key); }

    static std::vector<int> AllKeys() {
        std::vector<int> keys(kKeys);
        std::iota(keys.begin(), keys.end(), 0);
        return keys;
    }

    /// By key; 0 for one that is not held.
    static std::vector<long> HeldVehicles() {
        std::vector<long> held;
        for (const int key : AllKeys())
            held.push_back(Held(Idno(key).c_str()));
        return held;
    }

    int Pick(int count) { return static_cast<int>(m_random() % count); }

    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 m_random{5};
    // Starts with no vehicle present, so the first round checks an empty fleet.
    std::array<bool, kKeys> m_present{};     ///< By vehicle.
    std::vector<int> m_ids = AllKeys();      ///< By vehicle.
    std::vector<int> m_holders = AllKeys();  ///< By device.
};

TEST_F(FleetUpdate, RandomUpdatesAgreeWithAPlainModel) {
    FleetModel model;
    // Ends at the first round with a failure, because later rounds build on the same fleet and
    // would only add noise.
    for (int round = 0; round < 400 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Makes 0 to 11 changes, so every twelfth round registers an unchanged fleet, which must
        // leave all answers as they were.
        for (int change = 0; change < round % 12; ++change)
            model.ChangeAtRandom();
        model.Register();
        model.ExpectTheManagerToAgree();
    }
}

}  // namespace
