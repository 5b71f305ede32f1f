#include <vorndu/vehicle_manager.h>

#include "fleet/managers/vehicle_manager.h"
#include "fleet/model/handles.h"
#include "foundation/bad_input.h"

void COMMONMGRVEHI_UpdateVehiInfo(long* vehicles, int vehicleCount, long* groups, int groupCount) {
    if ((vehicles == nullptr && vehicleCount > 0) || (groups == nullptr && groupCount > 0))
        return;

    CVehicleBaseMgr::SourceVehicles sourceVehicles;
    for (const long handle : ArrayOrEmpty(vehicles, vehicleCount)) {
        if (const auto* vehicle = FromHandle<CVehicleBase>(handle))
            sourceVehicles.emplace(vehicle->GetIDNOView(), vehicle);
    }
    CVehicleBaseMgr::SourceGroups sourceGroups;
    for (const long handle : ArrayOrEmpty(groups, groupCount)) {
        if (const _tagGPSDEVGroup* info = COMMONGROUP_GetGroupInfo(handle))
            sourceGroups.emplace(info->GroupID, *info);
    }
    g_vehicleManager.UpdateVehiInfo(sourceVehicles, sourceGroups);
}

long COMMONMGRVEHI_FindDvsDeviceByID(int vehicleId) {
    return ToHandle(g_vehicleManager.FindDvsDeviceByID(vehicleId));
}

long COMMONMGRVEHI_FindDvsDeviceByIDNO(const char* vehicleIdno) {
    return vehicleIdno != nullptr
               ? ToHandle(g_vehicleManager.FindDvsDeviceByIDNO(VehicleIdnoAt(vehicleIdno)))
               : 0;
}

long COMMONMGRVEHI_FindVehicleFromDev(const char* deviceIdno) {
    if (deviceIdno == nullptr)
        return 0;
    return ToHandle(g_vehicleManager.FindVehicleFromDev(DeviceIdnoAt(deviceIdno)));
}

long COMMONMGRVEHI_FindVechicleFromDevID(const int& deviceId) {
    return ToHandle(g_vehicleManager.FindVechicleFromDevID(deviceId));
}

long COMMONMGRVEHI_FindDevByVehicleID(int vehicleId) {
    return ToHandle(g_vehicleManager.FindDevByVehicleID(vehicleId));
}

long COMMONMGRVEHI_FindDevByVehicleIDNO(const char* vehicleIdno) {
    return vehicleIdno != nullptr
               ? ToHandle(g_vehicleManager.FindDevByVehicleIDNO(VehicleIdnoAt(vehicleIdno)))
               : 0;
}

long COMMONMGRVEHI_FindDevByName(const CString& name) {
    return ToHandle(g_vehicleManager.FindDevByName(name));
}

long COMMONMGRVEHI_FindDevByNameAndPlate(const CString& text) {
    return ToHandle(g_vehicleManager.FindDevByNameAndPlate(text));
}

long COMMONMGRVEHI_FindDvsGroupByID(int groupId) {
    return ToHandle(g_vehicleManager.FindDvsGroupByID(groupId));
}

long COMMONMGRVEHI_FindCompanyGroupByID(int groupId) {
    return ToHandle(g_vehicleManager.FindCompanyGroupByID(groupId));
}

int COMMONMGRVEHI_CheckGroupID(int groupId) {
    return g_vehicleManager.CheckGroupID(groupId);
}

int COMMONMGRVEHI_GetGroup(long** groups, int& count) {
    HandOutHandles(g_vehicleManager.GetGroup(), groups, count);
    return count;
}

void COMMONMGRVEHI_SearchDevice(const CString& text, long** vehicles, int& count) {
    HandOutHandles(g_vehicleManager.SearchDevice(text), vehicles, count);
}

void COMMONMGRVEHI_SearchDevice(const CString& sim, const CString& text2, const CString& text8,
                                const CString& nameOrDevice, const CString& text8Again,
                                long** vehicles, int& count) {
    const CVehicleBaseMgr::SearchTexts texts{sim, text2, text8, nameOrDevice, text8Again};
    HandOutHandles(g_vehicleManager.SearchDevice(texts), vehicles, count);
}

int COMMONMGRVEHI_IsMatchOnline(long vehicle, int online) {
    return IsMatchOnline(FromHandle<CVehicleBase>(vehicle), online);
}

int COMMONMGRVEHI_IsMatchDevType(long vehicle, int type) {
    return IsMatchDevType(FromHandle<CVehicleBase>(vehicle), type);
}

int COMMONMGRVEHI_IsMatchDevArrears(long vehicle, int fee) {
    return IsMatchDevArrears(FromHandle<CVehicleBase>(vehicle), fee);
}

int COMMONMGRVEHI_IsMatchDev(long vehicle, int online, int type, int fee) {
    return IsMatchDev(FromHandle<CVehicleBase>(vehicle), {online, type, fee});
}

int COMMONMGRVEHI_GetAllDevMap(long** vehicles, int& count, int online, int type, int fee) {
    HandOutHandles(g_vehicleManager.GetAllDevMap({online, type, fee}), vehicles, count);
    return count;
}

void COMMONMGRVEHI_GetGroupDev(int groupId, long** vehicles, int& count, int online, int type,
                               int fee) {
    HandOutHandles(g_vehicleManager.GetGroupDev(groupId, {online, type, fee}), vehicles, count);
}

void COMMONMGRVEHI_GetGroupAllDev(int groupId, long** vehicles, int& count, int online, int type,
                                  int fee) {
    HandOutHandles(g_vehicleManager.GetGroupAllDev(groupId, {online, type, fee}), vehicles, count);
}

void COMMONMGRVEHI_GetAllDev(_tagGPSDeviceIDNO** numbers, int& count) {
    HandOutArray(g_vehicleManager.GetAllDev(), numbers, count);
}

int COMMONMGRVEHI_GetDeviceNum() {
    return g_vehicleManager.GetDeviceNum();
}

int COMMONMGRVEHI_GetOnlineDeviceNum() {
    return g_vehicleManager.GetOnlineDeviceNum();
}

int COMMONMGRVEHI_GetLostDeviceNum() {
    return g_vehicleManager.GetLostDeviceNum();
}

int COMMONMGRVEHI_GetDisAlarmNum() {
    return g_vehicleManager.GetDisAlarmNum();
}

void COMMONMGRVEHI_GetStaticsInfo(int& total, int& online, int& lost, int& diskAlarm) {
    g_vehicleManager.GetStaticsInfo().CopyTo(total, online, lost, diskAlarm);
}

void COMMONMGRVEHI_OffLineDevAddreeParse() {}
