#include <vorndu/vehicle.h>

#include "fleet/model/handles.h"
#include "fleet/model/vehicle.h"
#include "foundation/bad_input.h"

int COMMONVEHICLE_GetDevInt(long vehicle, int selector) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetDevInt, selector);
}

CString COMMONVEHICLE_GetDevStr(long vehicle, int selector, long n) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetDevStr, selector, n);
}

CString COMMONVEHICLE_GetDevStr(long vehicle, int selector) {
    return COMMONVEHICLE_GetDevStr(vehicle, selector, 0);
}

long COMMONVEHICLE_GetDevInfo(long vehicle, int selector, int n) {
    return ToHandle(CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetDevInfo, selector, n));
}

long COMMONVEHICLE_GetDevInfo(long vehicle, int selector) {
    return COMMONVEHICLE_GetDevInfo(vehicle, selector, 0);
}

_tagGPSDevInfo* COMMONVEHICLE_GetDeviceInfo(long vehicle) {
    return vehicle != 0 ? FromHandle<CVehicleBase>(vehicle)->GetDeviceInfo() : nullptr;
}

void COMMONVEHICLE_SetDevInfo(long vehicle, const _tagGPSDevInfo* info) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetDevInfo, info);
}

void COMMONVEHICLE_UpdateDevInfo(long vehicle, const _tagGPSDEVDevInfo* update) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::UpdateDevInfo, update);
}

void COMMONVEHICLE_SetGroup(long vehicle, int groupId) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetGroup, groupId);
}

void COMMONVEHICLE_SetProtocol(long vehicle, int protocol) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetProtocol, protocol);
}

void COMMONVEHICLE_SetVehiFixGPS(long vehicle, int value1, int value2, int value3, int value4) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetVehiFixGPS, value1, value2, value3, value4);
}

void COMMONVEHICLE_GetConstsStatus(long vehicle, int& state, int& days) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetConstsStatus, state, days);
}

void COMMONVEHICLE_SetVehiIDNO(long vehicle, const char* idno) {
    if (idno != nullptr)
        CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetVehiIDNO, idno);
}

const char* COMMONVEHICLE_GetVehiIDNO(long vehicle) {
    return COMMONVEHICLE_GetVehicleIDNOForChar(vehicle);
}

char* COMMONVEHICLE_GetVehicleIDNOForChar(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetVehicleIDNOForChar);
}

void COMMONVEHICLE_AddDevice(long vehicle, long device) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::AddDevice, FromHandle<CDevBase>(device));
}

void COMMONVEHICLE_DelDevice(long vehicle, long device) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::DelDevice, FromHandle<CDevBase>(device));
}

void COMMONVEHICLE_ClearDevice(long vehicle) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::ClearDevice);
}

void COMMONVEHICLE_SetUpDateDeviceList(long vehicle, long* devices, int count) {
    if (devices == nullptr && count > 0)
        return;
    CVehicleBase::DeviceList list;
    for (const long device : ArrayOrEmpty(devices, count))
        list.push_back(FromHandle<CDevBase>(device));
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetUpDateDeviceList, list);
}

void COMMONVEHICLE_GetDevList(long vehicle, long** devices, int& count) {
    if (vehicle != 0)
        HandOutHandles(FromHandle<CVehicleBase>(vehicle)->GetDevList(), devices, count);
}

void COMMONVEHICLE_GetDevTTS(long vehicle, long** devices, int& count) {
    if (vehicle != 0)
        HandOutHandles(FromHandle<CVehicleBase>(vehicle)->GetDevTTS(), devices, count);
}

long COMMONVEHICLE_GetDevice(long vehicle, const char* idno) {
    if (idno == nullptr)
        return 0;
    return ToHandle(CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetDevice, DeviceIdnoAt(idno)));
}

long COMMONVEHICLE_GetOtherInTwoDev(long vehicle, long device) {
    return ToHandle(CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetOtherInTwoDev,
                                         FromHandle<CDevBase>(device)));
}

char* COMMONVEHICLE_GetMainDevIDNO(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetMainDevIDNO);
}

void COMMONVEHICLE_SetOnline(long vehicle, int online) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetOnline, online);
}

bool COMMONVEHICLE_IsExistMoudleChn(long vehicle, unsigned number) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsExistMoudleChn, number);
}

bool COMMONVEHICLE_IsExistMoudleIOIn(long vehicle, unsigned number) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsExistMoudleIOIn, number);
}

bool COMMONVEHICLE_IsExistMoudleIOOut(long vehicle, unsigned number) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsExistMoudleIOOut, number);
}

int COMMONVEHICLE_IsEnableOpenVedio(long vehicle, int& reason) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsEnableOpenVedio, reason);
}

int COMMONVEHICLE_UpdateVehiRunning(long vehicle, const _GPSVehicleState* state, int onlyIfNewer) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::UpdateVehiRunning, state, onlyIfNewer != 0);
}

const _GPSVehicleState* COMMONVEHICLE_GetVehiRunning(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetVehiRunning);
}

const _GPSVehicleState* COMMONVEHICLE_GetVehiInitialStatus(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetVehiInitialStatus);
}

_tagGPSTime COMMONVEHICLE_GetVehiTime(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetVehiTime);
}

void COMMONVEHICLE_SetUpdateVehiRunning(long vehicle, int value) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetUpdateVehiRunning, value);
}

int COMMONVEHICLE_SetVehicleGPS(long vehicle, const _tagGPSVehicleGps* gps) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetVehicleGPS, gps);
}

int COMMONVEHICLE_IsEnableGPS(long vehicle, const _GPSVehicleState& state) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsEnableGPS, state);
}

int COMMONVEHICLE_IsDiskAlarm(long vehicle, CString& text) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsDiskAlarm, text);
}

int COMMONVEHICLE_GetLostInfo(long vehicle, _tagGPSTime& time, int& seconds) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetLostInfo, time, seconds);
}

void COMMONVEHICLE_ParseCurGPS(long vehicle) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::ParseCurGPS);
}

void COMMONVEHICLE_SetGPSAddress(long vehicle, const CString& address) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetGPSAddress, address);
}

void COMMONVEHICLE_SetGPSCity(long vehicle, const CString& city) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetGPSCity, city);
}

void COMMONVEHICLE_SetParseAddressState(long vehicle, int state) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetParseAddressState, state);
}

void COMMONVEHICLE_SetParseAddressSuc(long vehicle, int success) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetParseAddressSuc, success != 0);
}

void COMMONVEHICLE_SetParseAddressGps(long vehicle, int longitude, int latitude) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetParseAddressGps, longitude, latitude);
}

bool COMMONVEHICLE_IsParseAddressGpsSame(long vehicle, int longitude, int latitude) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::IsParseAddressGpsSame, longitude, latitude);
}

void COMMONVEHICLE_SetAlarm(long vehicle, int alarm) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetAlarm, alarm);
}

void COMMONVEHICLE_SetVehiState(long vehicle, int state) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetVehiState, state);
}

void COMMONVEHICLE_SetIOStatusAlarm(long vehicle, int alarm) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetIOStatusAlarm, alarm);
}

void COMMONVEHICLE_SetEleDeclaration(long vehicle, const CString& text) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetEleDeclaration, text);
}

void COMMONVEHICLE_SetDriverNameEx(long vehicle, const CString& name) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetDriverNameEx, name);
}

void COMMONVEHICLE_SetDriverID(long vehicle, const CString& id) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetDriverID, id);
}

void COMMONVEHICLE_SetLicense(long vehicle, const CString& license) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetLicense, license);
}

void COMMONVEHICLE_SetOrgName(long vehicle, const CString& name) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetOrgName, name);
}

_tagGPSVehicleStateExDataAlarm COMMONVEHICLE_GetGPSVehicleStateExData(long vehicle) {
    return CallOn<CVehicleBase>(vehicle, &CVehicleBase::GetGPSVehicleStateExData);
}

void COMMONVEHICLE_SetGPSVehicleStateExData(long vehicle, _tagGPSVehicleStateExDataAlarm data) {
    CallOn<CVehicleBase>(vehicle, &CVehicleBase::SetGPSVehicleStateExData, data);
}
