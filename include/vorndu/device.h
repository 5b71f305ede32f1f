/// One device: a mobile video recorder or a video server.
///
/// Every export takes the device's handle first. For handle 0 it changes nothing and answers 0,
/// null or an empty text. A pointer that one hands out points into the device, is good while the
/// device lives, and shows later changes. A device takes no lock for the client, so one thread uses
/// it at a time; answers to its address requests are safe whenever they come.
#pragma once

#include <vorndu/api.h>
#include <vorndu/device_records.h>
#include <vorndu/device_selectors.h>
#include <vorndu/gps_records.h>

struct _tagGPSDEVDevInfo;

/// A text by its DeviceTextSelector; empty for any other number. The index is 0 when not given.
VORNDU_API CString COMMONDEV_GetDevStr(long device, int selector, int index);
VORNDU_API CString COMMONDEV_GetDevStr(long device, int selector);

/// A number by its DeviceIntSelector; 0 for any other number.
VORNDU_API int COMMONDEV_GetDevInt(long device, int selector);

// The relation record.

/// Replaces the whole record, and so also what the setters of its fields have stored.
VORNDU_API void COMMONDEV_SetDevRelationInfo(long device, const _tagGPSVehiDevRelation* relation);
VORNDU_API _tagGPSVehiDevRelation* COMMONDEV_GetDevRelationInfo(long device);

/// Has no effect.
VORNDU_API void COMMONDEV_UpdateDevInfo(long device, const _tagGPSDEVDevInfo* update);

/// The record's DevIDNO (under two names), SimNo and VehiIDNO. A text that fills its field has no
/// terminator.
VORNDU_API char* COMMONDEV_GetIDNOForChar(long device);
VORNDU_API char* COMMONDEV_GetDevIDNOForChar(long device);
VORNDU_API char* COMMONDEV_GetSimForChar(long device);
VORNDU_API char* COMMONDEV_GetVehicleForChar(long device);

/// These write the record's fields. A field of one byte takes the value's low byte.
VORNDU_API void COMMONDEV_SetOnline(long device, int online);
VORNDU_API void COMMONDEV_SetProtocol(long device, int protocol);
VORNDU_API void COMMONDEV_SetFactoryType(long device, char factoryType);
VORNDU_API void COMMONDEV_SetDiskType(long device, char diskType);
VORNDU_API void COMMONDEV_SetVehiFixGPS(long device, int value1, int value2, int value3,
                                        int value4);

/// Whether the number was in the record's list at the last COMMONDEV_SetDevRelationInfo.
VORNDU_API bool COMMONDEV_IsExistMoudleChn(long device, unsigned number);
VORNDU_API bool COMMONDEV_IsExistMoudleIOIn(long device, unsigned number);
VORNDU_API bool COMMONDEV_IsExistMoudleIOOut(long device, unsigned number);

/// The channel itself when the device has it, else -1. For handle 0, the channel itself.
VORNDU_API int COMMONDEV_GetRealChn(long device, int channel);

// The running state.

/// Stores the state and answers 1. With `onlyIfNewer`, and once the device has stored a valid
/// position, a state that is not later than the stored one is left out and the answer is 0.
VORNDU_API int COMMONDEV_UpdateVehiRunning(long device, const _GPSVehicleState* state,
                                           int onlyIfNewer);

/// The stored state, under two names; all zero before the first.
VORNDU_API const _GPSVehicleState* COMMONDEV_GetVehiRunning(long device);
VORNDU_API const _GPSVehicleState* COMMONDEV_GetVehiInitialStatus(long device);

/// Clears DEVINT_RUNNING_UPDATED, whatever the value. The next stored state sets it again.
VORNDU_API void COMMONDEV_SetUpdateVehiRunning(long device, int value);

/// A device is lost when it is offline and its stored state is valid and older than the hours of
/// the DevLostTime setting, unless those are 0. Then the answer is 1 and the outputs get the
/// state's time and its age; otherwise they are left alone.
VORNDU_API int COMMONDEV_GetLostInfo(long device, _tagGPSTime& time, int& seconds);

/// Always 0, with the text left alone. Disk alarms are a vehicle's.
VORNDU_API int COMMONDEV_IsDiskAlarm(long device, CString& text);

/// Always FEE_STATE_NORMAL and 0 days. Service fees are a vehicle's.
VORNDU_API void COMMONDEV_GetConstsStatus(long device, int& state, int& daysLeft);

// The street address.

/// Asks for the address of the stored position. The answer comes on the map library's thread, and
/// is dropped if the device has been deleted by then. It is stored when it is not empty, and counts
/// as COMMONDEV_SetParseAddressSuc. Both an answer and a refused request set the parse state to 0.
VORNDU_API void COMMONDEV_ParseCurGPS(long device);

VORNDU_API void COMMONDEV_SetGPSAddress(long device, const CString& address);
VORNDU_API void COMMONDEV_SetGPSCity(long device, const CString& city);

/// The client's own mark of a request that is under way. The library only ever sets it to 0.
VORNDU_API void COMMONDEV_SetParseAddressState(long device, int state);

/// From the third failure in a row on, each one clears the address.
VORNDU_API void COMMONDEV_SetParseAddressSuc(long device, int succeeded);

/// Let the client remember where it last asked, in millionths of a degree.
VORNDU_API void COMMONDEV_SetParseAddressGps(long device, int longitude, int latitude);
VORNDU_API int COMMONDEV_IsParseAddressGpsSame(long device, int longitude, int latitude);

// What the client keeps with a device. The managers' copies start without it.

/// The address is IPv4, in network byte order.
VORNDU_API void COMMONDEV_SetIPPort(long device, int address, int port);
VORNDU_API void COMMONDEV_SetAlarm(long device, int alarm);

/// The library stores this handle and never uses it.
VORNDU_API void COMMONDEV_SetDevVehicleHandle(long device, long vehicle);
VORNDU_API long COMMONDEV_GetDevVehicleHandle(long device);

enum PtzCommand : int {
    PTZ_SET_IN_MASK0 = 14,
    PTZ_CLEAR_IN_MASK0 = 15,
    PTZ_SET_IN_MASK1 = 16,
    PTZ_CLEAR_IN_MASK1 = 17,
};

/// A device has two masks of PTZ switches, 0 and 1. Bit numbers are taken modulo 32. A command
/// outside PtzCommand changes nothing, and any other mask reads as 0.
VORNDU_API void COMMONDEV_SetPTZStatus(long device, int command, int bit);
VORNDU_API int COMMONDEV_GetPTZStatus(long device, int mask, int bit);

/// Not 0 when the device is beyond its data allowance. Formatting its status sets this too.
VORNDU_API void COMMONDEV_SetFlowStatus(long device, int status);

enum VideoRefusal : int {
    VIDEO_REFUSED_UNSUPPORTED = 1,
    VIDEO_REFUSED_FLOW = 2,  ///< The flow status is not 0 and the 3G_NETWORK_JUDGE setting is on.
};

/// 1 when video may be opened. Otherwise 0, and a device then writes its VideoRefusal to `reason`.
VORNDU_API int COMMONDEV_IsEnableOpenVedio(long device, int& reason);
