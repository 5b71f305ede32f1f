// How a fleet update takes its memory, and what it leaves when memory runs out part-way.
#include <initializer_list>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "support/allocation_calls.h"
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

std::string VehicleIdno(int n) {
    return "V" + std::to_string(n);
}

std::string DeviceIdno(int n) {
    return "D" + std::to_string(n);
}

int DeviceId(int n) {
    return 10 + n;
}

/// Vehicle n has the id n and one device, and lies in group 1.
class Sources {
public:
    Sources(std::initializer_list<int> vehicles, std::initializer_list<int> groups) {
        for (const int n : vehicles) {
            auto record = test::VehicleRecord(n);
            record.GroupID = 1;
            m_vehicles.push_back(test::MakeVehicle(
                VehicleIdno(n), record, {test::DeviceRecord(DeviceId(n), DeviceIdno(n))}));
        }
        for (const int id : groups)
            m_groups.push_back(test::MakeGroup(id, 0));
        m_vehicleHandles = test::HandlesOf(m_vehicles);
        m_groupHandles = test::HandlesOf(m_groups);
    }

    /// Allocates nothing before the update itself.
    void Register() {
        COMMONMGRVEHI_UpdateVehiInfo(m_vehicleHandles.data(), static_cast<int>(m_vehicles.size()),
                                     m_groupHandles.data(), static_cast<int>(m_groups.size()));
    }

private:
    std::vector<test::Owned> m_vehicles;
    std::vector<test::Owned> m_groups;
    std::vector<long> m_vehicleHandles;
    std::vector<long> m_groupHandles;
};

class FleetUpdateMemory : public testing::Test {
protected:
    void SetUp() override { test::StartClient(); }
};

TEST_F(FleetUpdateMemory, TakesNothingByTheAlignedPath) {
    // That path is much slower, and an update makes every device anew.
    Sources fleet({1, 2}, {1});
    const int before = test::AlignedAllocations();
    fleet.Register();
    fleet.Register();
    EXPECT_EQ(test::AlignedAllocations(), before);
}

TEST_F(FleetUpdateMemory, RunningOutLeavesEveryFindAnsweringAHeldVehicleOrNothing) {
    // The update drops vehicle 2, refreshes 1 and adds 3, and adds group 2. Each try fails at a
    // later allocation than the one before, until one succeeds.
    Sources before({1, 2}, {1});
    Sources after({1, 3}, {1, 2});
    constexpr int kVehicles = 3;
    bool hasFailed = true;
    for (int allowed = 0; hasFailed; ++allowed) {
        SCOPED_TRACE("after " + std::to_string(allowed) + " allocations");
        before.Register();
        {
            const test::FailingAllocations failing(allowed);
            try {
                after.Register();
            } catch (const std::bad_alloc&) {
            }
            hasFailed = failing.HasFailed();
        }

        std::set<long> heldOrNone = {0};
        for (int n = 1; n <= kVehicles; ++n)
            heldOrNone.insert(COMMONMGRVEHI_FindDvsDeviceByIDNO(VehicleIdno(n).c_str()));
        for (int n = 1; n <= kVehicles; ++n) {
            EXPECT_TRUE(
                heldOrNone.contains(COMMONMGRVEHI_FindVehicleFromDev(DeviceIdno(n).c_str())))
                << "device " << n;
            EXPECT_TRUE(heldOrNone.contains(COMMONMGRVEHI_FindVechicleFromDevID(DeviceId(n))))
                << "device id " << n;
            EXPECT_TRUE(heldOrNone.contains(COMMONMGRVEHI_FindDvsDeviceByID(n)))
                << "vehicle id " << n;
        }
        for (const long group : test::HandedOut(COMMONMGRVEHI_GetGroup))
            EXPECT_NE(group, 0);
    }

    // With memory enough, the update is whole.
    EXPECT_EQ(COMMONMGRVEHI_FindDvsDeviceByIDNO("V2"), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D2"), 0);
    EXPECT_EQ(COMMONMGRVEHI_FindVehicleFromDev("D3"), COMMONMGRVEHI_FindDvsDeviceByIDNO("V3"));
    EXPECT_EQ(test::HandedOut(COMMONMGRVEHI_GetGroup).size(), 2U);
}

}  // namespace
