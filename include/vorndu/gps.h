/// Tests, texts and comparisons of GPS samples.
#pragma once

#include <vorndu/api.h>
#include <vorndu/gps_records.h>

/// 1 when GPS_STATUS_VALID is set and neither coordinate is 0.
VORNDU_API int IsValidGPS(const _tagGPSVehicleGps& gps);

/// 1 when the position is the last known one (GPS_STATUS_LAST_POSITION).
VORNDU_API int IsValidLastGPS(const _tagGPSVehicleGps& gps);

/// "39.908000, 116.397000", the latitude first. Text 20085 for a position that is not valid or is
/// the last known one.
VORNDU_API CString FormatGPSToStr(const _tagGPSVehicleGps& gps);

/// "39.908000,116.397000" whatever the status bits say, each value followed by its hemisphere in
/// brackets when INI_KEY_MAP_TIP_ADDEND_INFO is on. Text 20085 when a coordinate is 0.
VORNDU_API CString FormatGPSToStrEx(const _tagGPSVehicleGps& gps);

/// The longitude ("Lang") or the latitude in degrees, with six decimals. Empty unless
/// GPS_STATUS_VALID or GPS_STATUS_LAST_POSITION is set.
VORNDU_API CString GetLang(const _tagGPSVehicleGps& gps);
VORNDU_API CString GetLat(const _tagGPSVehicleGps& gps);

/// Millionths of a degree as degrees, with six decimals.
VORNDU_API CString GetLang(const int& coordinate);
VORNDU_API CString GetLat(const int& coordinate);

/// The word for the hemisphere: east (text 19803), west (19804), north (19802) or south (19801).
/// Empty for a coordinate of 0.
VORNDU_API CString GetLangType(const _tagGPSVehicleGps& gps);
VORNDU_API CString GetLatType(const _tagGPSVehicleGps& gps);

/// The same fields, not validated. The day of the week and the milliseconds are 0.
VORNDU_API SYSTEMTIME Vonvert2SystemTime(const _tagGPSTime& time);

/// 1 when `a` is greater or later, -1 when it is smaller or earlier, else 0.
VORNDU_API int CompareData(const unsigned int& a, const unsigned int& b);
VORNDU_API int CompareGPSTimeEx(const _tagGPSTime& a, const _tagGPSTime& b);
