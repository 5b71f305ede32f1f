#pragma once

#include <initializer_list>
#include <vector>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

inline constexpr int kOlderServer = 1;

/// A word with these bits set.
inline std::uint32_t Bits(std::initializer_list<int> bits) {
    std::uint32_t word = 0;
    for (const int bit : bits)
        word |= 1U << bit;
    return word;
}

/// A client of a V7 server, with the records of one vehicle and its device for a test to adjust.
class TextsTest : public testing::Test {
protected:
    TextsTest() {
        test::StartClient();
        COMMONSVRVER_SetSvrVer(SERVER_VERSION_V7);
    }

    /// Makes the records the whole fleet, with a second device when one is given.
    void Register(const _tagGPSVehiDevRelation* second = nullptr) {
        std::vector<_tagGPSVehiDevRelation> devices = {m_relation};
        if (second != nullptr)
            devices.push_back(*second);
        test::RegisterFleet({});
        m_vehicle = test::RegisterVehicle("V1", m_info, devices);
        m_device = COMMONVEHICLE_GetDevice(m_vehicle, m_relation.DevIDNO);
    }

    /// Sends the vehicle a report of a valid position with these further bits in Status1.
    void Send(const char* deviceIdno, std::uint32_t status1) const {
        _GPSVehicleState report = test::Report(deviceIdno);
        report.Gps.Status1 |= status1;
        ASSERT_EQ(COMMONVEHICLE_UpdateVehiRunning(m_vehicle, &report, 0), 1);
    }

    static void Shield(std::vector<int> types) {
        COMMONSHIELD_SetListAlarmShield(types.data(), static_cast<int>(types.size()));
    }

    _tagGPSDevInfo m_info = test::VehicleRecord(1, "Bus");
    _tagGPSVehiDevRelation m_relation = test::DeviceRecord(11, "D1", "V1");
    _tagGPSVehicleGps m_gps = test::Report("D1").Gps;
    long m_vehicle = 0;
    long m_device = 0;
};
