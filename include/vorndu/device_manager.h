/// The device manager: the library's own copy of every device, apart from those of the vehicles.
///
/// The handles that it hands out are its own devices. The client must not delete them, and they are
/// good until an update or COMMONMGRDEV_FreeDevInfo deletes them. Any thread may update and
/// find; the filters, counts and address requests also read the devices and the settings, so no
/// other thread may be changing those. Arrays are in ascending order of device id.
#pragma once

#include <vorndu/api.h>
#include <vorndu/device_records.h>
#include <vorndu/fleet_filters.h>
#include <vorndu/gps_records.h>

/// Makes the manager hold exactly the listed devices, which stay the caller's.
///
/// A device is known by its id. Of two with one id the first counts, and handle 0 is skipped. One
/// that is new is copied: its record and its running state, nothing else. One that is held keeps
/// its handle and its kind, and takes the record and, if it is newer, the running state. The
/// manager's own handles may be listed. A null array with a count above 0 changes nothing.
VORNDU_API void COMMONMGRDEV_UpdateDevInfo(long* devices, int count);

/// Deletes every device. Answers 1.
VORNDU_API int COMMONMGRDEV_FreeDevInfo();

VORNDU_API long COMMONMGRDEV_FindDvsDeviceByID(int id);

/// Case counts. Of two devices with one IDNO, the one with the lower id is found.
VORNDU_API long COMMONMGRDEV_FindDvsDeviceByIDNO(const char* idno);
/// Finds nothing when the calling thread's ANSI code page cannot hold the text.
VORNDU_API long COMMONMGRDEV_FindDvsDeviceByIDNO(const CString& idno);

/// Whether a device, the manager's or not, passes one filter or all three. Handle 0 passes none.
VORNDU_API int COMMONMGRDEV_IsMatchOnline(long device, int onlineFlags);
VORNDU_API int COMMONMGRDEV_IsMatchDevType(long device, int typeFlags);
VORNDU_API int COMMONMGRDEV_IsMatchDevArrears(long device, int arrearsFlags);
VORNDU_API int COMMONMGRDEV_IsMatchDev(long device, int onlineFlags, int typeFlags,
                                       int arrearsFlags);

/// The handles of the devices that pass all three filters. Answers the count.
VORNDU_API int COMMONMGRDEV_GetAllDevMap(long** devices, int& count, int onlineFlags, int typeFlags,
                                         int arrearsFlags);

/// The IDNO of every device, cut to 31 bytes.
VORNDU_API void COMMONMGRDEV_GetAllDev(_tagGPSDeviceIDNO** idnos, int& count);

/// The id of every device.
VORNDU_API void COMMONMGRDEV_GetAllDeviceStatus(int** ids, int& count);

VORNDU_API int COMMONMGRDEV_GetDeviceNum();
VORNDU_API int COMMONMGRDEV_GetOnlineDeviceNum();
VORNDU_API int COMMONMGRDEV_GetLostDeviceNum();
/// Always 0, since no kind of device reports a disk alarm.
VORNDU_API int COMMONMGRDEV_GetDisAlarmNum();
/// The four counts above, taken at one moment.
VORNDU_API void COMMONMGRDEV_GetStaticsInfo(int& total, int& online, int& lost, int& diskAlarm);

/// As COMMONDEV_ParseCurGPS, for every offline device whose type is in DeviceType.
VORNDU_API void COMMONMGRDEV_OffLineDevAddreeParse();

/// Converts a position for the current map like the overload in <vorndu/gps_convert.h>, but only
/// when the device manager holds a device with this IDNO.
VORNDU_API void COMMONGPSCONVERT_GPSConvert(const char* deviceIdno, _tagGPSVehicleGps* gps);
