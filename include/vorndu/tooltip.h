/// A vehicle's running state as tooltip mark-up, and as one of a few classes.
#pragma once

#include <vorndu/api.h>
#include <vorndu/gps_records.h>

/// What COMMON_SGetDevStatus answers.
enum {
    DEV_STATUS_CLASS_NORMAL = 1,
    DEV_STATUS_CLASS_OFFLINE = 2,
    DEV_STATUS_CLASS_ALARM = 3,
    DEV_STATUS_CLASS_PARKED_ACC_ON = 4,  ///< Stopped with ACC on for more than 180 seconds.
};

/// The tooltip as HTML, in the layout of the device's kind; empty for a kind that has none. `&`,
/// `<` and `>` are escaped in all that comes from servers and devices. It stores what
/// COMMON_FormatStatus2String stores.
///
/// With `sampleMode` it describes the sample by itself, as in a track's playback: the vehicle's
/// present state is left out, and the address is asked for synchronously. `mileage`, in km, then
/// stands before the sample's own mileage, or with `mileageOnly` in place of it.
VORNDU_API CString COMMON_GetVehicleRunningStaus(const _tagGPSVehicleGps& gps, long device,
                                                 int sampleMode, float mileage, int mileageOnly);

/// Appends one line of a tooltip. The label and the value are mark-up, and are not escaped.
VORNDU_API void COMMON_FormatProStatus(CString& text, const CString& label, const CString& value);

/// DEV_STATUS_CLASS_OFFLINE for a device that is not online, else COMMON_SGetDevStatusNoOnline.
VORNDU_API int COMMON_SGetDevStatus(const _tagGPSVehicleGps* gps, int alarm, long device);

/// The class by the caller's `alarm`, and then by the sample, whether or not its position is valid.
VORNDU_API int COMMON_SGetDevStatusNoOnline(const _tagGPSVehicleGps* gps, int alarm);

/// Whether the sample has a current position, and has stood with ACC on for more than 180 seconds.
VORNDU_API int COMMON_IsStopAndAccOn(const _tagGPSVehicleGps* gps);

/// Whether the sample has a current position, and has stopped with ACC off.
VORNDU_API int COMMON_IsStopAndAccOff(const _tagGPSVehicleGps* gps);
