#include <vorndu/device.h>

#include "fleet/model/device.h"
#include "fleet/model/handles.h"

CString COMMONDEV_GetDevStr(long device, int selector, int index) {
    return CallOn<CDevBase>(device, &CDevBase::GetDevStr, selector, index);
}

CString COMMONDEV_GetDevStr(long device, int selector) {
    return COMMONDEV_GetDevStr(device, selector, 0);
}

int COMMONDEV_GetDevInt(long device, int selector) {
    return CallOn<CDevBase>(device, &CDevBase::GetDevInt, selector);
}

void COMMONDEV_SetDevRelationInfo(long device, const _tagGPSVehiDevRelation* relation) {
    CallOn<CDevBase>(device, &CDevBase::SetDevRelationInfo, relation);
}

_tagGPSVehiDevRelation* COMMONDEV_GetDevRelationInfo(long device) {
    return device != 0 ? FromHandle<CDevBase>(device)->GetDevRelationInfo() : nullptr;
}

void COMMONDEV_UpdateDevInfo(long /*device*/, const _tagGPSDEVDevInfo* /*update*/) {}

char* COMMONDEV_GetIDNOForChar(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetIDNOForChar);
}

char* COMMONDEV_GetDevIDNOForChar(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetDevIDNOForChar);
}

char* COMMONDEV_GetSimForChar(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetSimForChar);
}

char* COMMONDEV_GetVehicleForChar(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetVehicleForChar);
}

void COMMONDEV_SetOnline(long device, int online) {
    CallOn<CDevBase>(device, &CDevBase::SetOnline, online);
}

void COMMONDEV_SetProtocol(long device, int protocol) {
    CallOn<CDevBase>(device, &CDevBase::SetProtocol, protocol);
}

void COMMONDEV_SetFactoryType(long device, char factoryType) {
    CallOn<CDevBase>(device, &CDevBase::SetFactoryType, factoryType);
}

void COMMONDEV_SetDiskType(long device, char diskType) {
    CallOn<CDevBase>(device, &CDevBase::SetDiskType, diskType);
}

void COMMONDEV_SetVehiFixGPS(long device, int value1, int value2, int value3, int value4) {
    CallOn<CDevBase>(device, &CDevBase::SetVehiFixGPS, value1, value2, value3, value4);
}

bool COMMONDEV_IsExistMoudleChn(long device, unsigned number) {
    return CallOn<CDevBase>(device, &CDevBase::IsExistMoudleChn, number);
}

bool COMMONDEV_IsExistMoudleIOIn(long device, unsigned number) {
    return CallOn<CDevBase>(device, &CDevBase::IsExistMoudleIOIn, number);
}

bool COMMONDEV_IsExistMoudleIOOut(long device, unsigned number) {
    return CallOn<CDevBase>(device, &CDevBase::IsExistMoudleIOOut, number);
}

int COMMONDEV_GetRealChn(long device, int channel) {
    return device != 0 ? FromHandle<CDevBase>(device)->GetRealChn(channel) : channel;
}

int COMMONDEV_UpdateVehiRunning(long device, const _GPSVehicleState* state, int onlyIfNewer) {
    return CallOn<CDevBase>(device, &CDevBase::UpdateVehiRunning, state, onlyIfNewer);
}

const _GPSVehicleState* COMMONDEV_GetVehiRunning(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetVehiRunning);
}

const _GPSVehicleState* COMMONDEV_GetVehiInitialStatus(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetVehiInitialStatus);
}

void COMMONDEV_SetUpdateVehiRunning(long device, int value) {
    CallOn<CDevBase>(device, &CDevBase::SetUpdateVehiRunning, value);
}

int COMMONDEV_GetLostInfo(long device, _tagGPSTime& time, int& seconds) {
    return CallOn<CDevBase>(device, &CDevBase::GetLostInfo, time, seconds);
}

int COMMONDEV_IsDiskAlarm(long device, CString& text) {
    return CallOn<CDevBase>(device, &CDevBase::IsDiskAlarm, text);
}

void COMMONDEV_GetConstsStatus(long device, int& state, int& daysLeft) {
    CallOn<CDevBase>(device, &CDevBase::GetConstsStatus, state, daysLeft);
}

void COMMONDEV_ParseCurGPS(long device) {
    CallOn<CDevBase>(device, &CDevBase::ParseCurGPS);
}

void COMMONDEV_SetGPSAddress(long device, const CString& address) {
    CallOn<CDevBase>(device, &CDevBase::SetGPSAddress, address);
}

void COMMONDEV_SetGPSCity(long device, const CString& city) {
    CallOn<CDevBase>(device, &CDevBase::SetGPSCity, city);
}

void COMMONDEV_SetParseAddressState(long device, int state) {
    CallOn<CDevBase>(device, &CDevBase::SetParseAddressState, state);
}

void COMMONDEV_SetParseAddressSuc(long device, int succeeded) {
    CallOn<CDevBase>(device, &CDevBase::SetParseAddressSuc, succeeded);
}

void COMMONDEV_SetParseAddressGps(long device, int longitude, int latitude) {
    CallOn<CDevBase>(device, &CDevBase::SetParseAddressGps, longitude, latitude);
}

int COMMONDEV_IsParseAddressGpsSame(long device, int longitude, int latitude) {
    return CallOn<CDevBase>(device, &CDevBase::IsParseAddressGpsSame, longitude, latitude);
}

void COMMONDEV_SetIPPort(long device, int address, int port) {
    CallOn<CDevBase>(device, &CDevBase::SetIPPort, address, port);
}

void COMMONDEV_SetAlarm(long device, int alarm) {
    CallOn<CDevBase>(device, &CDevBase::SetAlarm, alarm);
}

void COMMONDEV_SetDevVehicleHandle(long device, long vehicle) {
    CallOn<CDevBase>(device, &CDevBase::SetDevVehicleHandle, vehicle);
}

long COMMONDEV_GetDevVehicleHandle(long device) {
    return CallOn<CDevBase>(device, &CDevBase::GetDevVehicleHandle);
}

void COMMONDEV_SetPTZStatus(long device, int command, int bit) {
    CallOn<CDevBase>(device, &CDevBase::SetPTZStatus, command, bit);
}

int COMMONDEV_GetPTZStatus(long device, int mask, int bit) {
    return CallOn<CDevBase>(device, &CDevBase::GetPTZStatus, mask, bit);
}

void COMMONDEV_SetFlowStatus(long device, int status) {
    CallOn<CDevBase>(device, &CDevBase::SetFlowStatus, status);
}

int COMMONDEV_IsEnableOpenVedio(long device, int& reason) {
    return CallOn<CDevBase>(device, &CDevBase::IsEnableOpenVedio, reason);
}
