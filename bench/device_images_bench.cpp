/*
 * Times the choice of an icon for a vehicle that is online with its ignition on. The state is
 * checked before the loop, so that a vehicle in some other state gives an error and no figure.
 */
#include "budgets.h"
#include "support/client.h"
#include "support/fleet.h"

namespace {

void GetDevIcon(benchmark::State& state) {
    test::StartClient();
    auto device = test::DeviceRecord(11, "D1", "V1");
    device.Online = 1;
    const long vehicle = test::RegisterVehicle("V1", test::VehicleRecord(1), {device});
    constexpr std::uint32_t kGoodDisk = 1 << 8;
    _GPSVehicleState report = test::Report("D1");
    // Added to the bits that the sample report already has, which stay set.
    report.Gps.Status1 |= GPS_STATUS_ACC_ON | kGoodDisk;
    COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0);
    if (COMMONDEVIMG_GetDevCurState(vehicle) != DEVSTATE_ONLINE)
        state.SkipWithError("the vehicle is not plainly online");

    for (auto _ : state)
        benchmark::DoNotOptimize(COMMONDEVIMG_GetDevIcon(vehicle));
}

const bench::TimeBudget kGetDevIcon("COMMONDEVIMG_GetDevIcon, online without an alarm", GetDevIcon,
                                    5);

}  // namespace
