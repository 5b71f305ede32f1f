/*
 * Turns plain records into library objects and registers them with the vehicle and device
 * managers. Records start zeroed, so a test sets only the fields it cares about. Objects travel as
 * Owned handles, which delete them at scope end, while the managers get bare handles that must
 * stay valid during the call.
 */
#include "support/fleet.h"

#include <string>

namespace test {

_tagGPSVehiDevRelation DeviceRecord(int id, std::string_view idno, std::string_view vehicleIdno) {
    _tagGPSVehiDevRelation record{};
    record.DevID = id;
    record.DevType = DEV_TYPE_1;
    SetField(record.DevIDNO, idno);
    SetField(record.VehiIDNO, vehicleIdno);
    return record;
}

_tagGPSDevInfo VehicleRecord(int id, std::string_view name) {
    _tagGPSDevInfo record{};
    record.VehiID = id;
    record.DevType = DEV_TYPE_1;
    SetField(record.VehiName, name);
    // Both name fields get the same text, so a lookup by either finds it.
    SetField(record.VehiNumber, name);
    return record;
}

_GPSVehicleState Report(std::string_view deviceIdno, _tagGPSTime time) {
    _GPSVehicleState report{};
    SetField(report.DevIDNO, deviceIdno);
    report.Gps.Time = time;
    report.Gps.Status1 = GPS_STATUS_VALID;
    // Degrees times 1,000,000: 116.397 becomes 116,397,000.
    report.Gps.Longitude = 116'397'000;
    report.Gps.Latitude = 39'908'000;
    return report;
}

Owned MakeDevice(const _tagGPSVehiDevRelation& record) {
    Owned device(COMMONFACTORYDEV_CreateObject(record.DevType));
    COMMONDEV_SetDevRelationInfo(device, &record);
    return device;
}

Owned MakeVehicle(std::string_view idno, const _tagGPSDevInfo& record,
                  const std::vector<_tagGPSVehiDevRelation>& devices) {
    Owned vehicle(COMMONFACTORYVEHI_CreateObject(record.DevType));
    // The copy supplies the terminator that a string_view need not have.
    COMMONVEHICLE_SetVehiIDNO(vehicle, std::string(idno).c_str());
    COMMONVEHICLE_SetDevInfo(vehicle, &record);
    // Each device made here is deleted as soon as its AddDevice call returns.
    for (const auto& device : devices)
        COMMONVEHICLE_AddDevice(vehicle, MakeDevice(device));
    return vehicle;
}

Owned MakeGroup(int id, int parentId, std::string_view name, int type) {
    _tagGPSDEVGroup record{};
    record.GroupID = id;
    record.ParentID = parentId;
    record.GroupType = static_cast<std::int8_t>(type);
    SetField(record.GroupName, name);
    Owned group(COMMONFACTORYGROUP_CreateObject());
    COMMONGROUP_SetGroupInfo(group, &record);
    return group;
}

void RegisterFleet(std::vector<long> vehicles, std::vector<long> groups) {
    COMMONMGRVEHI_UpdateVehiInfo(vehicles.data(), static_cast<int>(vehicles.size()), groups.data(),
                                 static_cast<int>(groups.size()));
}

long RegisterVehicle(std::string_view idno, const _tagGPSDevInfo& record,
                     const std::vector<_tagGPSVehiDevRelation>& devices) {
    RegisterFleet({MakeVehicle(idno, record, devices)});
    // The handle passed in was deleted when the statement above ended, so the vehicle is looked up
    // again by its number.
    return COMMONMGRVEHI_FindDvsDeviceByIDNO(std::string(idno).c_str());
}

void RegisterDevices(const std::vector<_tagGPSVehiDevRelation>& records) {
    std::vector<Owned> devices;
    for (const auto& record : records)
        devices.push_back(MakeDevice(record));
    // These are bare copies; `devices` keeps the objects alive until the update returns.
    std::vector<long> handles = HandlesOf(devices);
    COMMONMGRDEV_UpdateDevInfo(handles.data(), static_cast<int>(handles.size()));
}

}  // namespace test
