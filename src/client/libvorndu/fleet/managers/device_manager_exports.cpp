#include <vorndu/device_manager.h>

#include "fleet/managers/device_manager.h"
#include "fleet/model/handles.h"
#include "foundation/bad_input.h"
#include "foundation/encodings.h"
#include "geo/gps_convert.h"

void COMMONMGRDEV_UpdateDevInfo(long* devices, int count) {
    if (devices == nullptr && count > 0)
        return;
    CVMgrDevice::SourceDevices sources;
    for (const long handle : ArrayOrEmpty(devices, count)) {
        if (const auto* device = FromHandle<CDevBase>(handle))
            sources.emplace(device->GetDevID(), device);
    }
    g_deviceManager.UpdateDevInfo(sources);
}

int COMMONMGRDEV_FreeDevInfo() {
    g_deviceManager.FreeDevInfo();
    return 1;
}

long COMMONMGRDEV_FindDvsDeviceByID(int id) {
    return ToHandle(g_deviceManager.FindDvsDeviceByID(id));
}

long COMMONMGRDEV_FindDvsDeviceByIDNO(const char* idno) {
    return idno != nullptr ? ToHandle(g_deviceManager.FindDvsDeviceByIDNO(DeviceIdnoAt(idno))) : 0;
}

long COMMONMGRDEV_FindDvsDeviceByIDNO(const CString& idno) {
    bool lossy = false;
    const std::string bytes = EncodeText(ViewOf(idno), CP_THREAD_ACP, &lossy);
    return lossy ? 0 : ToHandle(g_deviceManager.FindDvsDeviceByIDNO(bytes));
}

int COMMONMGRDEV_IsMatchOnline(long device, int onlineFlags) {
    return IsMatchOnline(FromHandle<CDevBase>(device), onlineFlags);
}

int COMMONMGRDEV_IsMatchDevType(long device, int typeFlags) {
    return IsMatchDevType(FromHandle<CDevBase>(device), typeFlags);
}

int COMMONMGRDEV_IsMatchDevArrears(long device, int arrearsFlags) {
    return IsMatchDevArrears(FromHandle<CDevBase>(device), arrearsFlags);
}

int COMMONMGRDEV_IsMatchDev(long device, int onlineFlags, int typeFlags, int arrearsFlags) {
    return IsMatchDev(FromHandle<CDevBase>(device), {onlineFlags, typeFlags, arrearsFlags});
}

int COMMONMGRDEV_GetAllDevMap(long** devices, int& count, int onlineFlags, int typeFlags,
                              int arrearsFlags) {
    HandOutHandles(g_deviceManager.GetAllDevMap({onlineFlags, typeFlags, arrearsFlags}), devices,
                   count);
    return count;
}

void COMMONMGRDEV_GetAllDev(_tagGPSDeviceIDNO** idnos, int& count) {
    HandOutArray(g_deviceManager.GetAllDev(), idnos, count);
}

void COMMONMGRDEV_GetAllDeviceStatus(int** ids, int& count) {
    HandOutArray(g_deviceManager.GetAllDeviceStatus(), ids, count);
}

int COMMONMGRDEV_GetDeviceNum() {
    return g_deviceManager.GetDeviceNum();
}

int COMMONMGRDEV_GetOnlineDeviceNum() {
    return g_deviceManager.GetOnlineDeviceNum();
}

int COMMONMGRDEV_GetLostDeviceNum() {
    return g_deviceManager.GetLostDeviceNum();
}

int COMMONMGRDEV_GetDisAlarmNum() {
    return g_deviceManager.GetDisAlarmNum();
}

void COMMONMGRDEV_GetStaticsInfo(int& total, int& online, int& lost, int& diskAlarm) {
    g_deviceManager.GetStaticsInfo().CopyTo(total, online, lost, diskAlarm);
}

void COMMONMGRDEV_OffLineDevAddreeParse() {
    g_deviceManager.OffLineDevAddreeParse();
}

void COMMONGPSCONVERT_GPSConvert(const char* deviceIdno, _tagGPSVehicleGps* gps) {
    if (deviceIdno == nullptr)
        return;
    if (const std::optional<int> type = g_deviceManager.FindDevType(DeviceIdnoAt(deviceIdno)))
        g_gpsConvert.GPSConvert(*type, gps);
}
