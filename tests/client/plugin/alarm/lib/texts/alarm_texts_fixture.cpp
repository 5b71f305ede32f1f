#include "alarm_texts_fixture.h"

#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"

namespace test {
namespace {

_tagGPSVehiDevRelation MainDeviceRecord() {
    _tagGPSVehiDevRelation device = DeviceRecord(kMainDevice, "D11", "V1");
    device.MainDev = 1;
    SetField(device.ChnList, "1,2,3");
    for (int input = 0; input < 12; ++input) {
        SetField(input < 8 ? device.Mdvr.IOName[input] : device.Mdvr.IONameHigh[input - 8],
                 "In" + std::to_string(input));
    }
    return device;
}

_tagGPSVehiDevRelation GenericDeviceRecord() {
    _tagGPSVehiDevRelation device = DeviceRecord(kGenericDevice, "D21", "V2");
    device.MainDev = 1;
    device.DevType = DEV_TYPE_2;
    device.Protocol = DEV_PROTOCOL_2;
    return device;
}

_tagGPSDevInfo NamedVehicleRecord() {
    _tagGPSDevInfo vehicle = VehicleRecord(1);
    vehicle.ChnCount = 4;  // The fourth is the second device's.
    SetField(vehicle.Layout1.ChnName[0], "Front");
    SetField(vehicle.Layout1.ChnName[1], "Rear");
    SetField(vehicle.Layout1.ChnName[2], "Cab");
    vehicle.Layout1.TemperatureCount = 2;
    SetField(vehicle.Layout1.TemperatureName[0], "Cold");
    SetField(vehicle.Layout1.TemperatureName[1], "Warm");
    return vehicle;
}

}  // namespace

_tagAlarmInfo Alarm::Record() const {
    _tagAlarmInfo record = AlarmOfType(Type);
    record.AlarmParam = static_cast<std::int16_t>(AlarmParam);
    record.Param1 = Param1;
    record.Param2 = Param2;
    record.Param3 = Param3;
    record.Param4 = Param4;
    record.SpeedFuel = SpeedFuel;
    record.AlarmParam2 = static_cast<std::int16_t>(AlarmParam2);
    SetField(record.Desc, Desc);
    SetField(record.Desc2, Desc2);
    return record;
}

void PrintTo(const Shown& shown, std::ostream* out) {
    *out << '"' << shown.Text << "\", end flag " << shown.EndFlag << ", \"" << shown.Detail << '"';
}

Shown Show(const Alarm& alarm, int device) {
    const _tagAlarmInfo record = alarm.Record();
    _tagAlarmText text{_T("kept"), kKeptFlag};
    WCHAR detail[1024] = _T("kept");
    EXPECT_EQ(PA_FormatAlarmString(&record, device, &text, detail, std::size(detail)), 0);
    return {Utf8(text.Text), text.EndFlag, Utf8(detail)};
}

std::string Id(int id) {
    return "<" + std::to_string(id) + ">";
}

void ExpectStartAndEnd(Alarm alarm, int endType, const std::string& name,
                       const std::string& detail) {
    EXPECT_EQ(Show(alarm), (Shown{name + " <31019>", 0, detail})) << "type " << alarm.Type;
    alarm.Type = endType;
    EXPECT_EQ(Show(alarm), (Shown{name + " <31020>", 1, detail})) << "type " << alarm.Type;
}

void UseLanguage(const std::string& lines) {
    WriteFile(_T("C:\\Client\\language\\few"), "[STRING]\n" + lines);
    PA_SetLangPath(_T("few"));
}

void AddMapObject(int id, int type, std::string_view name) {
    _tagGPSMapMarker marker{};
    marker.ID = id;
    marker.Type = type;
    SetField(marker.Name, name);
    COMMONMYMAP_AddMapMarker(marker);
}

void AddRegion(int key, std::u16string_view name) {
    _tagAdministrativeRegions region{};
    region.ID = 100000 - key;
    name.copy(region.Name, std::size(region.Name));
    COMMONMYMAP_AddAdministiveRegion(region);
}

void AlarmTexts::SetUp() {
    StartClient();
    StartAlarmPlugin();
    COMMONSVRVER_SetSvrVer(SERVER_VERSION_V7);
    RegisterFleet({MakeVehicle("V1", NamedVehicleRecord(),
                               {DeviceRecord(kSecondDevice, "D12", "V1"), MainDeviceRecord()}),
                   MakeVehicle("V2", VehicleRecord(2), {GenericDeviceRecord()})});
    RegisterDevices({MainDeviceRecord()});
}

}  // namespace test
