#include "outside_world.h"

#include <bit>
#include <string_view>

#include <quillu/stand_in.h>

void SupplyMapData() {
    quillu::SetAddressFunction([](quillu::Position position) {
        return position.Latitude > 50 ? quillu::Place{u"14 Harbour Road", u"Portside"}
                                      : quillu::Place{};
    });
}

namespace server {
namespace {

constexpr int kCompany = 1;
constexpr int kBuses = 2;
constexpr int kFreight = 3;

constexpr std::uint32_t kRecorder = 1U << DEV_CAPABILITY_VIDEO;
constexpr std::uint32_t kFuelGauge = 1U << DEV_CAPABILITY_BIT7;
constexpr std::uint32_t kGoodDisk = 1U << std::countr_zero<std::uint32_t>(GPS_STATUS_DISK1);

/// For a record that starts all zero.
template <std::size_t Width>
void Set(char (&field)[Width], std::string_view text) {
    text.copy(field, Width - 1);
}

_tagGPSDEVGroup Group(int id, int parentId, std::string_view name) {
    _tagGPSDEVGroup group{};
    group.GroupID = id;
    group.ParentID = parentId;
    Set(group.GroupName, name);
    return group;
}

_tagGPSDevInfo Info(int id, int groupId, std::string_view name) {
    _tagGPSDevInfo info{};
    info.VehiID = id;
    info.GroupID = groupId;
    info.DevType = DEV_TYPE_1;
    Set(info.VehiName, name);
    info.ChnCount = 2;
    Set(info.Layout1.ChnName[0], "Front");
    Set(info.Layout1.ChnName[1], "Rear");
    return info;
}

_tagGPSVehiDevRelation Device(int id, std::string_view idno, std::uint32_t capability,
                              bool online) {
    _tagGPSVehiDevRelation device{};
    device.DevID = id;
    device.DevType = DEV_TYPE_1;
    device.Capability = capability;
    device.Online = online;
    Set(device.DevIDNO, idno);
    Set(device.SimNo, "0770090" + std::to_string(id));
    Set(device.ChnList, "1,2");
    return device;
}

_GPSVehicleState Report(std::string_view idno, std::uint32_t status, int longitude, int latitude,
                        std::uint32_t tenthsOfKmh) {
    constexpr std::uint32_t kFuel = 8250U << 14;  // Above the speed, in hundredths.
    _GPSVehicleState report{};
    Set(report.DevIDNO, idno);
    report.Gps.Time = _tagGPSTime::From(2026, 3, 14, 9, 26, 53);
    report.Gps.Status1 = GPS_STATUS_VALID | kGoodDisk | status;
    report.Gps.Longitude = longitude;
    report.Gps.Latitude = latitude;
    report.Gps.SpeedFuel = tenthsOfKmh | kFuel;
    report.Gps.DirectionNet = 90;
    report.Gps.Mileage = 48'213'500;
    report.Gps.ParkTime = 754;
    return report;
}

_tagAlarmDevInfo Alarm(std::string_view idno, int type) {
    _tagAlarmDevInfo alarm{};
    Set(alarm.DevIDNO, idno);
    alarm.Alarm.AlarmType = static_cast<std::int16_t>(type);
    return alarm;
}

}  // namespace

_tagGPSAppInfo AppInfo() {
    _tagGPSAppInfo info{};
    info.IsUTF8 = 1;
    return info;
}

std::vector<_tagGPSDEVGroup> Groups() {
    return {Group(kCompany, 0, "Portside Transit"), Group(kBuses, kCompany, "Buses"),
            Group(kFreight, kCompany, "Freight")};
}

std::vector<Vehicle> Vehicles() {
    return {
        {"V1", Info(1, kBuses, "Bus 12"), {Device(1101, "D1101", kRecorder | kFuelGauge, true)}},
        {"V2", Info(2, kBuses, "粤B·12345"), {Device(1201, "D1201", kRecorder, true)}},
        {"V3",
         Info(3, kFreight, "Tanker 7"),
         {Device(1301, "D1301", kRecorder, true), Device(1302, "D1302", kFuelGauge, true)}},
        {"V4", Info(4, kFreight, "Van 3"), {Device(1401, "D1401", kRecorder, false)}},
    };
}

std::vector<_GPSVehicleState> Reports() {
    _GPSVehicleState rearCameraLost =
        Report("D1301", GPS_STATUS_ACC_ON, -1'402'500, 50'896'100, 420);
    rearCameraLost.Gps.Status3 = 1U << 1;
    return {
        Report("D1101", GPS_STATUS_ACC_ON | GPS_STATUS_OVERSPEED, -1'404'400, 50'897'500, 925),
        Report("D1201", GPS_STATUS_STOPPED, 114'057'900, 22'543'100, 0),
        rearCameraLost,
        Report("D1302", GPS_STATUS_ACC_ON, -1'402'500, 50'896'100, 420),
    };
}

std::vector<_tagAlarmDevInfo> Alarms() {
    _tagAlarmDevInfo speeding = Alarm("D1101", ALARM_TYPE_OVERSPEED);
    speeding.Alarm.Param1 = 9250;  // Hundredths of a km/h.
    _tagAlarmDevInfo videoLost = Alarm("D1301", ALARM_TYPE_4);
    videoLost.Alarm.AlarmParam = 0b10;  // A mask of channels.
    return {speeding, videoLost, Alarm("D1201", ALARM_TYPE_2),
            Alarm("D1201", EndTypeOf(ALARM_TYPE_2))};
}

}  // namespace server
