/*
 * Times the alarm check, the status texts and the tooltip for one moving vehicle. MovingVehicle
 * restarts the library with longer words, registers the vehicle and gives it a report; its
 * destructor brings back the usual set-up for the benchmarks that follow. OnMovingVehicle turns a
 * function into a benchmark body that builds such a vehicle, makes sure it has an alarm and times
 * the function on it.
 */
#include "budgets.h"
#include "support/client.h"
#include "support/fleet.h"

namespace {

/// Words of their usual length. Those of the tests' language are short enough to need no memory.
constexpr char kWording[] =
    "[STRING]\n"
    "16112=Time\n20007=Speed\n20012=Online\n20079=East\n26018=Alarm\n27035=Status\n"
    "27109=Position\n39631=Mileage\n39664=L\n39665=Fuel\n61004=Device number\n61018=SIM card:\n"
    "62006=ACC on\n62035=Emergency button alarm\n63019=Good signal\n63030=Present\n"
    "63033=Hard disk\n84505=Mobile network\n";

/// A moving one-device vehicle with fuel, one disk and one alarm.
class MovingVehicle {
public:
    MovingVehicle() {
        test::StartClient();
        // StartClient has already started the library, so it is shut down before the wording is
        // replaced and then started again on the new file.
        LIBCOMMON_UnInitialize();
        test::WriteFile(test::kLanguageFile, kWording);
        COMMONCONFIG_Initialize(CONFIG_PHASE_START);
        COMMONSVRVER_SetSvrVer(SERVER_VERSION_V7);

        _tagGPSVehiDevRelation device = test::DeviceRecord(11, "100020003000", "V1");
        device.Capability = 1 << DEV_CAPABILITY_VIDEO | 1 << DEV_CAPABILITY_BIT7;
        device.Online = 1;
        test::SetField(device.SimNo, "13900001111");
        _tagGPSDevInfo info = test::VehicleRecord(1, "Bus");
        info.ChnCount = info.Layout1.IOCount = 4;
        test::RegisterFleet({});
        const long vehicle = test::RegisterVehicle("V1", info, {device});

        _GPSVehicleState report = test::Report(device.DevIDNO);
        // The shift binds tighter than the bitwise or. 655 fits in the low 14 bits, which hold up
        // to 16383, and 4050 starts at bit 14, so the two do not overlap.
        report.Gps.SpeedFuel = 655 | 4050 << 14;
        report.Gps.Mileage = 123'456'789;
        report.Gps.DirectionNet = 90;
        report.Gps.Status1 |= GPS_STATUS_ACC_ON | 1 << 8 | 4 << 10;
        report.Gps.Status4 = 1 << 3;
        COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, FALSE);
        COMMONVEHICLE_SetGPSAddress(vehicle, _T("12 Station Road, Riverside District"));
        // The report is local to the constructor, so the benchmark keeps a copy of its position
        // data.
        Gps = report.Gps;
        Device = COMMONVEHICLE_GetDevice(vehicle, device.DevIDNO);
    }

    ~MovingVehicle() {
        COMMONSVRVER_SetSvrVer(0);
        // The library is shut down first, so that StartClient starts it afresh and not with this
        // wording.
        LIBCOMMON_UnInitialize();
        test::StartClient();
    }

    _tagGPSVehicleGps Gps{};
    long Device = 0;
};

template <class Work>
bench::Body OnMovingVehicle(Work work) {
    // The body holds its own copy of the work, because it runs long after this call, which happens
    // before main. The vehicle is only made when the benchmark runs.
    return [work](benchmark::State& state) {
        const MovingVehicle vehicle;
        if (COMMON_IsAlarmStatus(vehicle.Gps, vehicle.Device) == 0)
            state.SkipWithError("the vehicle has no alarm");
        for (auto _ : state)
            benchmark::DoNotOptimize(work(vehicle.Gps, vehicle.Device));
    };
}

int FormatStatus(const _tagGPSVehicleGps& gps, long device) {
    // New strings for each call, so that the memory for the texts is part of the measured time.
    CString normal, alarm, extra;
    COMMON_FormatStatus2String(gps, device, normal, alarm, extra, FALSE);
    return normal.GetLength();
}

CString FormatTooltip(const _tagGPSVehicleGps& gps, long device) {
    return COMMON_GetVehicleRunningStaus(gps, device, FALSE, 0, FALSE);
}

const bench::TimeBudget kIsAlarm("COMMON_IsAlarmStatus", OnMovingVehicle(COMMON_IsAlarmStatus), 4);
const bench::TimeBudget kStatus("COMMON_FormatStatus2String", OnMovingVehicle(FormatStatus), 8);
const bench::TimeBudget kTooltip("COMMON_GetVehicleRunningStaus, standard layout",
                                 OnMovingVehicle(FormatTooltip), 25);

}  // namespace
