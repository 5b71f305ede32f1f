/// The measured values of a sample as display texts.
///
/// Speeds and distances are given in km/h and km, and shown in the unit that configuration key 31
/// chooses: 0 "km/h" and "km", 1 "mp/h" and "mp" (miles), 2 "kn" and "n mile".
#pragma once

#include <vorndu/api.h>
#include <vorndu/gps_records.h>

/// A coordinate in degrees as millionths of a degree, truncated toward zero. Saturates.
VORNDU_API int FormatStrToInt(const WCHAR* text);

/// With configuration key 102 on, the heading's compass sector, from 0 (north) clockwise to 7.
/// Otherwise the heading itself, in degrees.
VORNDU_API int GetGpsDirection(int heading);

/// The name of the heading's compass sector: texts 20077 to 20084.
VORNDU_API CString FormatGpsDirection(int heading);

/// "12/31/23:59:58": the month, the day and the time.
VORNDU_API CString FormatGpsTime(const SYSTEMTIME& time);

/// "2024-12-31 23:59:58".
VORNDU_API CString FormatGpsTimeEx(const SYSTEMTIME& time);

/// "01:01:01". Whole days are dropped.
VORNDU_API CString FormatSecond(int seconds);

/// The names of the channels whose bits are set, joined by ",". The device is looked for in the
/// device manager.
VORNDU_API CString GetChannelString(int deviceId, int channelMask);

/// All that the two OBD words say but the passenger count. Its speed is always in km/h.
VORNDU_API CString FormatOBD2String(const _tagGPSVehicleGps& gps);

/// The passenger count.
VORNDU_API CString FormaCountPeopeleString(const _tagGPSVehicleGps& gps);

/// Fuel, given in hundredths, with its unit word (text 39664).
VORNDU_API CString FormatYouliang2String(const unsigned int& fuel);

/// The sample's mileage, with its unit.
VORNDU_API CString FormatLiCheng2String(const _tagGPSVehicleGps& gps);

/// A distance with two decimals.
VORNDU_API CString FormatLiCheng2String(double kilometres, int withUnit);

/// A speed with two decimals and its unit.
VORNDU_API CString FomatSpeedToString(float kilometresPerHour);

/// The sample's speed, whether or not its position is valid.
VORNDU_API CString FormatSpeed2String(const _tagGPSVehicleGps& gps);

/// "120 (m)": the altitude, always in metres.
VORNDU_API CString FormatHeight2String(const _tagGPSVehicleGps& gps);

/// The name of the sample's compass sector, or text 20085 when GPS_STATUS_VALID is clear.
VORNDU_API CString FormatDirection2String(const _tagGPSVehicleGps& gps);

/// "65.50 km/h(north)". Without a valid position the speed is a bare "0".
VORNDU_API CString FormatGpsSpeedAndDirection(const _tagGPSVehicleGps& gps);
