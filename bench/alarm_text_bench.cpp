#include "budgets.h"
#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"

namespace {

constexpr int kDeviceId = 11;

void FormatSpeedAlarm(benchmark::State& state) {
    test::StartClient();
    test::StartAlarmPlugin();
    test::RegisterFleet({});
    test::RegisterVehicle("V1", test::VehicleRecord(1),
                          {test::DeviceRecord(kDeviceId, "D11", "V1")});

    _tagAlarmInfo alarm = test::AlarmOfType(ALARM_TYPE_OVERSPEED);
    alarm.Param1 = 12345;
    _tagAlarmText text{};
    WCHAR detail[MAX_PATH] = {};
    const auto format = [&] {
        return PA_FormatAlarmString(&alarm, kDeviceId, &text, detail, MAX_PATH);
    };
    format();
    if (detail[0] == 0)
        state.SkipWithError("the alarm got no detail");

    for (auto _ : state)
        benchmark::DoNotOptimize(format());
}

const bench::TimeBudget kFormat("PA_FormatAlarmString, speed alarm with its detail",
                                FormatSpeedAlarm, 8);

}  // namespace
