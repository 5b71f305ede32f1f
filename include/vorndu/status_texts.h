/// The status words of a sample as display texts.
///
/// The functions append to the texts that they are given, with a separator where one is needed:
/// - `normal` gets the ordinary state, and the alarms that the user has shielded;
/// - `alarm` gets the other alarms, the fence and data-flow states and the service-fee warning;
/// - `extra` gets the active IO inputs and the channels that have a video state.
///
/// A device's vehicle is the one that holds the device's id in the vehicle manager. Without one,
/// whatever needs the vehicle is left out.
#pragma once

#include <vorndu/api.h>
#include <vorndu/gps_records.h>

/// All that the sample says about the device. Where the vehicle has several devices, the disks,
/// inputs and channels are those last reported by its video device, and the position is that of its
/// device without video, if it has both kinds. Disks, inputs and channels are left out when
/// `device` itself has no video, and a device of type 3 or 4 has no texts without feature bit 11.
///
/// Also stores what it finds: the device's flow status (with configuration key 91 on) and the
/// vehicle's IO-status alarm.
VORNDU_API void COMMON_FormatStatus2String(const _tagGPSVehicleGps& gps, long device,
                                           CString& normal, CString& alarm, CString& extra,
                                           int withTemperature);

/// Whether COMMON_FormatStatus2String would give an alarm text. It stops at the first alarm, and
/// stores the device's flow status if it gets that far.
VORNDU_API int COMMON_IsAlarmStatus(const _tagGPSVehicleGps& gps, long device);

/// For a valid position: that the vehicle has stopped and for how long, or else its speed alarm.
VORNDU_API void COMMON_FormatSpeedStatus2Str(const _tagGPSVehicleGps& gps, CString& normal,
                                             CString& alarm);

/// The map-fence states in the low eight bits of a word such as Status2.
VORNDU_API void COMMON_GetMapFenceStatus(unsigned int word, CString& out);

/// That the service fee of the device's vehicle is overdue or expiring. Nothing with a V7 server.
VORNDU_API void COMMON_FormatCostsStatus(long device, CString& out);

/// "name:21.5 " for each of the vehicle's temperature sensors, at most four.
VORNDU_API void COMMON_FormatTemperatureInfo(const _tagGPSVehicleGps& gps, long vehicle,
                                             CString& out);

/// Whether one of the vehicle's first eight channels has lost its video.
VORNDU_API int COMMON_IsVideoLost(long vehicle, const _tagGPSVehicleGps* gps);

/// The person named in the device's sixth and seventh extra texts, and the fuel if the device
/// measures it. Empty unless DEVINT_TYPE1 or DEVINT_TYPE1_LIKE holds for the device.
VORNDU_API CString COMMON_FormatDevOtherStatus(long device, const _tagGPSVehicleGps& gps);
