/// The vehicle manager: the library's own copy of the fleet, with its vehicles and groups.
///
/// The handles that it answers are its own objects. A later update deletes the vehicles and groups
/// that it no longer lists, and replaces every device. Arrays of vehicles are in the byte order of
/// their IDNOs.
///
/// Any thread may call. A call that comes during an update waits for it, but a handle that was
/// answered is not safe from an update on another thread.
#pragma once

#include <vorndu/api.h>
#include <vorndu/fleet_filters.h>

/// Makes the fleet that of the two arrays, whose objects stay the caller's; they may also be the
/// manager's own. Vehicles are told apart by IDNO and groups by id: null handles and repeats are
/// skipped. A vehicle that the manager already holds keeps its handle, and takes the record, the
/// held sample, copies of the devices and, if it is newer, the running state. A null array with a
/// count above 0 changes nothing. When memory runs out, std::bad_alloc leaves the update part-done:
/// until the next one, some vehicles may go unfound, but every find answers 0 or a held vehicle.
VORNDU_API void COMMONMGRVEHI_UpdateVehiInfo(long* vehicles, int vehicleCount, long* groups,
                                             int groupCount);

// Finds. They answer 0 when nothing fits, and compare texts exactly. Ids and IDNOs are those of the
// last update; where several vehicles share an id or a device, one of them is found.

/// These two find a vehicle. The IDNO may be a vehicle's field: at most 128 bytes are read.
VORNDU_API long COMMONMGRVEHI_FindDvsDeviceByID(int vehicleId);
VORNDU_API long COMMONMGRVEHI_FindDvsDeviceByIDNO(const char* vehicleIdno);

/// The vehicle that holds the device. The IDNO may be a report's field: at most 32 bytes are read.
VORNDU_API long COMMONMGRVEHI_FindVehicleFromDev(const char* deviceIdno);
VORNDU_API long COMMONMGRVEHI_FindVechicleFromDevID(const int& deviceId);

/// The vehicle's main device. Of an IDNO, at most 128 bytes are read.
VORNDU_API long COMMONMGRVEHI_FindDevByVehicleID(int vehicleId);
VORNDU_API long COMMONMGRVEHI_FindDevByVehicleIDNO(const char* vehicleIdno);

/// The first vehicle with this VEHISTR_NAME, or this VEHISTR_NAME_AND_PLATE.
VORNDU_API long COMMONMGRVEHI_FindDevByName(const CString& name);
VORNDU_API long COMMONMGRVEHI_FindDevByNameAndPlate(const CString& text);

// Groups.

VORNDU_API long COMMONMGRVEHI_FindDvsGroupByID(int groupId);

/// The group itself if it is a company, or else the nearest company above it.
VORNDU_API long COMMONMGRVEHI_FindCompanyGroupByID(int groupId);

/// Whether the manager holds the group.
VORNDU_API int COMMONMGRVEHI_CheckGroupID(int groupId);

/// Hands out all groups in the order of their ids, and answers the count.
VORNDU_API int COMMONMGRVEHI_GetGroup(long** groups, int& count);

// Searches. A text matches wherever it occurs, in either case; an empty one matches everything.

/// The vehicles with the text in their group's name, their SIM, their information texts 2 or 8, or
/// their VEHISTR_NAME_AND_DEVICES.
VORNDU_API void COMMONMGRVEHI_SearchDevice(const CString& text, long** vehicles, int& count);

/// The vehicles that match all five texts. `text8` and `text8Again` are each looked for in
/// information text 8 and in the company's name, `nameOrDevice` in the vehicle's name and in its
/// main device's IDNO.
VORNDU_API void COMMONMGRVEHI_SearchDevice(const CString& sim, const CString& text2,
                                           const CString& text8, const CString& nameOrDevice,
                                           const CString& text8Again, long** vehicles, int& count);

// Filters. `online` and `type` hold the same flags as in the device manager, and `fee` is a mask of
// service-fee states. The type is that of the vehicle's record. A handle of 0 matches nothing.

VORNDU_API int COMMONMGRVEHI_IsMatchOnline(long vehicle, int online);
VORNDU_API int COMMONMGRVEHI_IsMatchDevType(long vehicle, int type);
VORNDU_API int COMMONMGRVEHI_IsMatchDevArrears(long vehicle, int fee);
VORNDU_API int COMMONMGRVEHI_IsMatchDev(long vehicle, int online, int type, int fee);

/// Hands out the vehicles that match, and answers the count.
VORNDU_API int COMMONMGRVEHI_GetAllDevMap(long** vehicles, int& count, int online, int type,
                                          int fee);

/// The same among the vehicles that name this group.
VORNDU_API void COMMONMGRVEHI_GetGroupDev(int groupId, long** vehicles, int& count, int online,
                                          int type, int fee);

/// The same among those of the group and of all groups below it; 0 is above every group. A vehicle
/// whose group the manager does not hold is never listed.
VORNDU_API void COMMONMGRVEHI_GetGroupAllDev(int groupId, long** vehicles, int& count, int online,
                                             int type, int fee);

/// Hands out the VehiNumber of every vehicle's record, cut to 31 bytes.
VORNDU_API void COMMONMGRVEHI_GetAllDev(_tagGPSDeviceIDNO** numbers, int& count);

// Counts of vehicles.

VORNDU_API int COMMONMGRVEHI_GetDeviceNum();
VORNDU_API int COMMONMGRVEHI_GetOnlineDeviceNum();
VORNDU_API int COMMONMGRVEHI_GetLostDeviceNum();
/// Those with a disk alarm that the user has not shielded.
VORNDU_API int COMMONMGRVEHI_GetDisAlarmNum();
/// All four at one moment.
VORNDU_API void COMMONMGRVEHI_GetStaticsInfo(int& total, int& online, int& lost, int& diskAlarm);

/// Has no effect.
VORNDU_API void COMMONMGRVEHI_OffLineDevAddreeParse();
