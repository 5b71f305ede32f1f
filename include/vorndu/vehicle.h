/// A vehicle: its record, its devices, its latest running state and the texts kept with it.
///
/// Every export takes the vehicle's handle first. With a handle of 0 it changes nothing, leaves its
/// outputs as they are and answers 0, null, an empty text or an all-zero record.
///
/// Each call holds the vehicle's lock for what it reads or stores. That does not cover the devices
/// and pointers that it answers, nor VEHISTR_ONLINE_EX: they are for the thread that updates the
/// fleet. A pointer points into the vehicle or one of its devices, and lives as long as that does.
#pragma once

#include <vorndu/api.h>
#include <vorndu/gps_records.h>
#include <vorndu/vehicle_records.h>
#include <vorndu/vehicle_selectors.h>

// Attributes. An unknown selector answers 0 or an empty text; `n` is 0 where it is left out.

/// A VehicleIntSelector's value.
VORNDU_API int COMMONVEHICLE_GetDevInt(long vehicle, int selector);

/// A VehicleStrSelector's text. `n` is an index or, for VEHISTR_NAME_AND_DEVICE, a handle.
VORNDU_API CString COMMONVEHICLE_GetDevStr(long vehicle, int selector, long n);
VORNDU_API CString COMMONVEHICLE_GetDevStr(long vehicle, int selector);

/// A VehicleDevSelector's device, which the vehicle owns, or 0.
VORNDU_API long COMMONVEHICLE_GetDevInfo(long vehicle, int selector, int n);
VORNDU_API long COMMONVEHICLE_GetDevInfo(long vehicle, int selector);

// The record.

VORNDU_API _tagGPSDevInfo* COMMONVEHICLE_GetDeviceInfo(long vehicle);

/// Copies the record in. The service-fee state is worked out now, and stays until the next record.
VORNDU_API void COMMONVEHICLE_SetDevInfo(long vehicle, const _tagGPSDevInfo* info);

/// Changes the fields that the update form has, the name tables only for device types 1 and 3, and
/// works out the service-fee state anew.
VORNDU_API void COMMONVEHICLE_UpdateDevInfo(long vehicle, const _tagGPSDEVDevInfo* update);

/// These three store into the record; a field of one byte takes the low byte.
VORNDU_API void COMMONVEHICLE_SetGroup(long vehicle, int groupId);
VORNDU_API void COMMONVEHICLE_SetProtocol(long vehicle, int protocol);
VORNDU_API void COMMONVEHICLE_SetVehiFixGPS(long vehicle, int value1, int value2, int value3,
                                            int value4);

/// The service-fee state, and the days that are left of the period: negative when it is over.
VORNDU_API void COMMONVEHICLE_GetConstsStatus(long vehicle, int& state, int& days);

/// The text by which the vehicle manager knows the vehicle. At most 127 bytes are kept. The field
/// has 128 bytes: one that the client fills through its pointer has no terminator, and the
/// manager's copy of the vehicle has the same 128 bytes.
VORNDU_API void COMMONVEHICLE_SetVehiIDNO(long vehicle, const char* idno);
VORNDU_API const char* COMMONVEHICLE_GetVehiIDNO(long vehicle);
VORNDU_API char* COMMONVEHICLE_GetVehicleIDNOForChar(long vehicle);

// The devices. The vehicle owns those in its list, and deletes them when it is deleted.

/// Appends a copy of the device, with its relation record and running state. The caller keeps its
/// own.
VORNDU_API void COMMONVEHICLE_AddDevice(long vehicle, long device);

/// Deletes the first listed device that has this device's id.
VORNDU_API void COMMONVEHICLE_DelDevice(long vehicle, long device);

/// Deletes all devices.
VORNDU_API void COMMONVEHICLE_ClearDevice(long vehicle);

/// Makes these very devices the list, in this order, and the vehicle their owner. Null and repeated
/// handles are skipped. Devices that were listed and no longer are, become the caller's to delete.
VORNDU_API void COMMONVEHICLE_SetUpDateDeviceList(long vehicle, long* devices, int count);

/// Hands out an array of the devices, or of those that support text to speech, in list order.
VORNDU_API void COMMONVEHICLE_GetDevList(long vehicle, long** devices, int& count);
VORNDU_API void COMMONVEHICLE_GetDevTTS(long vehicle, long** devices, int& count);

/// The first device with exactly this IDNO, or 0.
VORNDU_API long COMMONVEHICLE_GetDevice(long vehicle, const char* idno);

/// The last device that is not this one, or 0.
VORNDU_API long COMMONVEHICLE_GetOtherInTwoDev(long vehicle, long device);

/// The main device's IDNO field; null without devices.
VORNDU_API char* COMMONVEHICLE_GetMainDevIDNO(long vehicle);

/// Sets the online state of the main device alone.
VORNDU_API void COMMONVEHICLE_SetOnline(long vehicle, int online);

/// Whether the main device has the module channel, input or output with this number.
VORNDU_API bool COMMONVEHICLE_IsExistMoudleChn(long vehicle, unsigned number);
VORNDU_API bool COMMONVEHICLE_IsExistMoudleIOIn(long vehicle, unsigned number);
VORNDU_API bool COMMONVEHICLE_IsExistMoudleIOOut(long vehicle, unsigned number);

/// COMMONDEV_IsEnableOpenVedio of the first device that supports video; without one, 0 and
/// VIDEO_REFUSED_UNSUPPORTED.
VORNDU_API int COMMONVEHICLE_IsEnableOpenVedio(long vehicle, int& reason);

// The running state.

/// Stores a report as the vehicle's own state, and gives it to the first device whose IDNO it
/// bears, in either case. Answers 1 when there is such a device. With `onlyIfNewer`, each of the
/// two that has had a valid position takes only a report with a later time.
VORNDU_API int COMMONVEHICLE_UpdateVehiRunning(long vehicle, const _GPSVehicleState* state,
                                               int onlyIfNewer);

/// The state to show: the vehicle's own, unless it has two devices or more. Then the first two
/// compete. When one is online and the other is not, the valid position wins, the online one's
/// first, and the vehicle's own state stands in when neither is valid. Otherwise a valid position
/// wins, then the later time, then the first device.
VORNDU_API const _GPSVehicleState* COMMONVEHICLE_GetVehiRunning(long vehicle);

/// The vehicle's own state: the last report that it stored, from whichever device.
VORNDU_API const _GPSVehicleState* COMMONVEHICLE_GetVehiInitialStatus(long vehicle);

/// The time of the vehicle's own state. Of two devices, though, the one that alone is online gives
/// the time; when they agree in that, the second gives it if it is later than the first.
VORNDU_API _tagGPSTime COMMONVEHICLE_GetVehiTime(long vehicle);

/// Clears VEHIINT_RUNNING_UPDATED, whatever the value, until the next report is stored.
VORNDU_API void COMMONVEHICLE_SetUpdateVehiRunning(long vehicle, int value);

/// Keeps a sample apart from the running state, for VEHISTR_GPS_ADDRESS. Answers 1.
VORNDU_API int COMMONVEHICLE_SetVehicleGPS(long vehicle, const _tagGPSVehicleGps* gps);

/// Whether the report comes from the device that the vehicle trusts for its position; call it once
/// for each report. That is the first device to report, until it has had no valid position for 20
/// seconds and another one has. With a server older than V7, always 1.
VORNDU_API int COMMONVEHICLE_IsEnableGPS(long vehicle, const _GPSVehicleState& state);

/// Whether the vehicle is online and its last device with video reports a disk fault. The fault is
/// appended to `text` unless the user has shielded that alarm.
VORNDU_API int COMMONVEHICLE_IsDiskAlarm(long vehicle, CString& text);

/// Answers 1, with the time and the age of the running state, when the vehicle is offline and that
/// state is older than the setting DevLostTime. Otherwise the outputs stay as they are.
VORNDU_API int COMMONVEHICLE_GetLostInfo(long vehicle, _tagGPSTime& time, int& seconds);

// The street address.

/// Asks for the address of the position in the vehicle's own state. The answer arrives on the map
/// library's thread, and is dropped if the vehicle has been deleted by then. An answer or a refusal
/// sets the parse state to 0.
VORNDU_API void COMMONVEHICLE_ParseCurGPS(long vehicle);

VORNDU_API void COMMONVEHICLE_SetGPSAddress(long vehicle, const CString& address);
VORNDU_API void COMMONVEHICLE_SetGPSCity(long vehicle, const CString& city);

/// The caller's own mark for a request that is under way.
VORNDU_API void COMMONVEHICLE_SetParseAddressState(long vehicle, int state);

/// Counts an answer. The third failure in a row empties the address.
VORNDU_API void COMMONVEHICLE_SetParseAddressSuc(long vehicle, int success);

/// Remember and compare the position that the caller last asked about.
VORNDU_API void COMMONVEHICLE_SetParseAddressGps(long vehicle, int longitude, int latitude);
VORNDU_API bool COMMONVEHICLE_IsParseAddressGpsSame(long vehicle, int longitude, int latitude);

// Values that are kept with the vehicle and read through the selectors. A fleet update neither
// copies nor changes them.

VORNDU_API void COMMONVEHICLE_SetAlarm(long vehicle, int alarm);
VORNDU_API void COMMONVEHICLE_SetVehiState(long vehicle, int state);
/// Any value but 0 gives the vehicle the alarm icon.
VORNDU_API void COMMONVEHICLE_SetIOStatusAlarm(long vehicle, int alarm);
VORNDU_API void COMMONVEHICLE_SetEleDeclaration(long vehicle, const CString& text);
VORNDU_API void COMMONVEHICLE_SetDriverNameEx(long vehicle, const CString& name);
VORNDU_API void COMMONVEHICLE_SetDriverID(long vehicle, const CString& id);
VORNDU_API void COMMONVEHICLE_SetLicense(long vehicle, const CString& license);
VORNDU_API void COMMONVEHICLE_SetOrgName(long vehicle, const CString& name);

VORNDU_API _tagGPSVehicleStateExDataAlarm COMMONVEHICLE_GetGPSVehicleStateExData(long vehicle);
VORNDU_API void COMMONVEHICLE_SetGPSVehicleStateExData(long vehicle,
                                                       _tagGPSVehicleStateExDataAlarm data);
