/*
 * Times PA_GetAlarmHandle for one vehicle with two devices, set up to get the longest alarm list.
 * The fleet is registered once, before the loop, and one call has to return
 * ALARM_HANDLE_SUPPORTED, or the benchmark ends with an error instead of a figure for a shorter
 * list.
 */
#include "budgets.h"
#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"

namespace {

/// A vehicle that meets every condition of the alarm list, and has all twelve inputs.
void RegisterVehicleWithLongestList() {
    _tagGPSVehiDevRelation first = test::DeviceRecord(11, "D11", "V1");
    first.Protocol = DEV_PROTOCOL_8;
    test::SetField(first.IOInList, "1,2,3,4,5,6,7,8,9,10,11,12");
    _tagGPSVehiDevRelation second = test::DeviceRecord(12, "D12", "V1");
    second.Protocol = DEV_PROTOCOL_6;

    COMMONSVRVER_SetSvrVer(SERVER_VERSION_V7);
    test::RegisterFleet({});
    test::RegisterVehicle("V1", test::VehicleRecord(1), {first, second});
    test::RegisterDevices({first, second});
}

void GetAlarmHandle(benchmark::State& state) {
    test::StartClient();
    test::StartAlarmPlugin();
    RegisterVehicleWithLongestList();
    const _tagAlarmDevInfo alarm{"D11", test::AlarmOfType(ALARM_TYPE_311)};
    if (PA_GetAlarmHandle(&alarm) != ALARM_HANDLE_SUPPORTED)
        state.SkipWithError("the vehicle does not have the longest list");

    for (auto _ : state)
        benchmark::DoNotOptimize(PA_GetAlarmHandle(&alarm));
    // The version outlives this function, and the benchmarks that follow run in the same process.
    COMMONSVRVER_SetSvrVer(0);
}

const bench::TimeBudget kHandle("PA_GetAlarmHandle, longest alarm list", GetAlarmHandle, 40);

}  // namespace
