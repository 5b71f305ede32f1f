// Makes a fleet of arbitrary records under arbitrary settings, and then calls the exports of both
// libraries in any order, with arbitrary arguments.

#include <quillu/stand_in.h>

#include "fuzz/engine.h"
#include "fuzz/records/tables.h"
#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"

namespace fuzz {
namespace {

using test::HandlesOf;
using test::Owned;

/// The client's own objects. The managers hold copies of them.
class Fleet {
public:
    // At least one vehicle is made, which Vehicle relies on when it picks from the list. Groups
    // may be missing.
    explicit Fleet(Input& in) {
        for (int count = 1 + in.Below(3); count > 0; --count)
            AddVehicle(in);
        for (int count = in.Below(4); count > 0; --count)
            AddGroup(in);
        Register();
        // An update does not copy these details.
        const long vehicle = Vehicle(in);
        // These details are set after Register and directly on the chosen object, so that a
        // manager's copy can have them too.
        COMMONVEHICLE_SetGPSVehicleStateExData(vehicle, Any<_tagGPSVehicleStateExDataAlarm>(in));
    }
    // Empties both managers, so that the next run does not find this run's copies. The client's
    // own objects are freed after that, with the members.
    ~Fleet() {
        test::RegisterFleet({});
        COMMONMGRDEV_FreeDevInfo();
    }

    void Register() const {
        test::RegisterFleet(HandlesOf(m_vehicles), HandlesOf(m_groups));
        std::vector<long> devices = HandlesOf(m_devices);
        COMMONMGRDEV_UpdateDevInfo(devices.data(), static_cast<int>(devices.size()));
    }

    // The client's, a manager's or 0. They are found anew for each call, since any may delete them.

    long Vehicle(Input& in) const {
        // About 3 calls in 100 get 0, 32 the client's own object and 65 the manager's copy with
        // the same name. That copy may be gone, so a caller must expect 0 here as well.
        const long own = in.OneOf(m_vehicles);
        if (in.OneIn(32))
            return 0;
        return in.OneIn(3) ? own
                           : COMMONMGRVEHI_FindDvsDeviceByIDNO(COMMONVEHICLE_GetVehiIDNO(own));
    }

    // About three times in four the device comes from a vehicle. A vehicle may have been made
    // without devices, hence the check for an empty list.
    long Device(Input& in) const {
        if (in.OneIn(8))
            return COMMONMGRDEV_FindDvsDeviceByID(in.Id());
        if (in.OneIn(8) && !m_devices.empty())
            return in.OneOf(m_devices);
        const long vehicle = Vehicle(in);
        return COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_BY_INDEX, in.OneIn(4) ? 2 : 1);
    }

    long Group(Input& in) const {
        if (in.OneIn(2) || m_groups.empty())
            return COMMONMGRVEHI_FindDvsGroupByID(in.Id());
        return in.OneOf(m_groups);
    }

private:
    void AddVehicle(Input& in) {
        const std::string idno = in.Name();
        const long vehicle =
            m_vehicles.emplace_back(test::MakeVehicle(idno, Any<_tagGPSDevInfo>(in)));
        // Mostly 1 or 2 devices, but one vehicle in eight gets 0 to 4.
        for (int count = in.OneIn(8) ? in.Below(5) : 1 + in.Below(2); count > 0; --count) {
            auto relation = Any<_tagGPSVehiDevRelation>(in);
            // Seven relations in eight name this vehicle, and the rest keep whatever name was
            // drawn.
            if (!in.OneIn(8))
                test::SetField(relation.VehiIDNO, idno);
            const long device = m_devices.emplace_back(test::MakeDevice(relation));
            COMMONVEHICLE_AddDevice(vehicle, device);

            auto report = Any<_GPSVehicleState>(in);
            // The report must carry the device's own number. Copying the raw bytes also keeps a
            // missing terminator missing.
            std::memcpy(report.DevIDNO, relation.DevIDNO, sizeof report.DevIDNO);
            COMMONDEV_UpdateVehiRunning(device, &report, 0);
            COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0);
        }
    }

    void AddGroup(Input& in) {
        const auto record = Any<_tagGPSDEVGroup>(in);
        COMMONGROUP_SetGroupInfo(m_groups.emplace_back(COMMONFACTORYGROUP_CreateObject()), &record);
    }

    // Members are destroyed in reverse order, so the vehicles go before the devices that were
    // added to them.
    std::vector<Owned> m_devices;
    std::vector<Owned> m_vehicles;
    std::vector<Owned> m_groups;
};

// Without a Handle method the calls of a table get 0.
struct Table {
    const Calls* Entries;
    int Share;  ///< Of all calls; by how much there is to reach.
    long (Fleet::*Handle)(Input&) const = nullptr;
};

// The shares add up to 29, so the alarm calls get 6 draws in 29 and the group calls 1.
constexpr Table kTables[] = {
    {&kDeviceCalls, 3, &Fleet::Device},
    {&kDeviceTextCalls, 4, &Fleet::Device},
    {&kVehicleCalls, 4, &Fleet::Vehicle},
    {&kVehicleTextCalls, 2, &Fleet::Vehicle},
    {&kGroupCalls, 1, &Fleet::Group},
    {&kAlarmCalls, 6},
    {&kGeoCalls, 2},
    {&kManagerCalls, 3},
    {&kSettingCalls, 1},
    {&kTextCalls, 3},
};

// Each table is in the list as often as its share says, so an even pick from the list gives the
// weights. The list is built once and points into kTables.
const Table& AnyTable(Input& in) {
    static const std::vector<const Table*> lots = [] {
        std::vector<const Table*> all;
        for (const Table& table : kTables)
            all.insert(all.end(), table.Share, &table);
        return all;
    }();
    return *in.OneOf(lots);
}

/// A map library that fails in the west, and has an address with mark-up in it for the north.
void SetUpMapLibrary() {
    using quillu::Position;
    quillu::SetConversionFunction([](int /*from*/, Position position, int /*to*/) {
        // Position (10, 20) becomes (20, 40), while any negative longitude has no result.
        const Position moved{position.Longitude * 2, position.Latitude * 2};
        return position.Longitude >= 0 ? std::optional(moved) : std::nullopt;
    });
    quillu::SetAddressFunction([](Position position) {
        return position.Latitude > 0 ? quillu::Place{u"<1> Main & High", u"City"} : quillu::Place{};
    });
    COMMONADDRPARSE_Init();
}

}  // namespace

void Start() {
    test::StartClient();
    test::LogIn();
    test::StartAlarmPlugin();
    SetUpMapLibrary();
}

// Settings come before the fleet, so the records are already taken in under them.
void Run(Input& in) {
    ChooseSettings(in);
    ChooseMapObjects(in);
    const Fleet fleet(in);
    // Picking a table uses up at least one byte, so the loop ends. The last call may run on zeros.
    while (!in.IsUsedUp()) {
        const Table& table = AnyTable(in);
        const long handle = table.Handle != nullptr ? (fleet.*table.Handle)(in) : 0;
        in.OneOf (*table.Entries)(in, handle);
        // Registering again gives the managers back what earlier calls deleted or changed.
        if (in.OneIn(32))
            fleet.Register();
    }
}

}  // namespace fuzz
