#include <array>

#include <vorndu/gps.h>

#include "foundation/language.h"
#include "foundation/wide_text.h"
#include "settings/store/config_store.h"

namespace {

enum TextId {
    kTextSouth = 19801,
    kTextNorth = 19802,
    kTextEast = 19803,
    kTextWest = 19804,
    kTextNoPosition = 20085,
};

double Degrees(int coordinate) {
    return static_cast<double>(coordinate) / GPS_UNITS_PER_DEGREE;
}

bool HasCoordinates(const _tagGPSVehicleGps& gps) {
    return gps.Longitude != 0 && gps.Latitude != 0;
}

bool IsMarkedAsPosition(const _tagGPSVehicleGps& gps) {
    return (gps.Status1 & GPS_STATUS_VALID) != 0 || IsValidLastGPS(gps);
}

CString HemisphereText(int coordinate, TextId positive, TextId negative) {
    return coordinate == 0 ? CString() : LoadText(coordinate > 0 ? positive : negative);
}

template <class Value>
int Compare(const Value& a, const Value& b) {
    return (a > b) - (a < b);
}

std::array<int, 6> FieldsFromYearToSecond(const _tagGPSTime& time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

}  // namespace

int IsValidGPS(const _tagGPSVehicleGps& gps) {
    return (gps.Status1 & GPS_STATUS_VALID) != 0 && HasCoordinates(gps);
}

int IsValidLastGPS(const _tagGPSVehicleGps& gps) {
    return (gps.Status2 & GPS_STATUS_LAST_POSITION) != 0;
}

CString FormatGPSToStr(const _tagGPSVehicleGps& gps) {
    if (!IsValidGPS(gps) || IsValidLastGPS(gps))
        return LoadText(kTextNoPosition);
    return Formatted(_T("%f, %f"), Degrees(gps.Latitude), Degrees(gps.Longitude));
}

CString FormatGPSToStrEx(const _tagGPSVehicleGps& gps) {
    if (!HasCoordinates(gps))
        return LoadText(kTextNoPosition);
    if (g_config.ReadIniInt(INI_KEY_MAP_TIP_ADDEND_INFO) == 0)
        return Formatted(_T("%f,%f"), Degrees(gps.Latitude), Degrees(gps.Longitude));
    return Formatted(_T("%f(%s),%f(%s)"), Degrees(gps.Latitude), GetLatType(gps),
                     Degrees(gps.Longitude), GetLangType(gps));
}

CString GetLang(const _tagGPSVehicleGps& gps) {
    return IsMarkedAsPosition(gps) ? GetLang(gps.Longitude) : CString();
}

CString GetLat(const _tagGPSVehicleGps& gps) {
    return IsMarkedAsPosition(gps) ? GetLat(gps.Latitude) : CString();
}

CString GetLang(const int& coordinate) {
    return Formatted(_T("%f"), Degrees(coordinate));
}

CString GetLat(const int& coordinate) {
    return GetLang(coordinate);
}

CString GetLangType(const _tagGPSVehicleGps& gps) {
    return HemisphereText(gps.Longitude, kTextEast, kTextWest);
}

CString GetLatType(const _tagGPSVehicleGps& gps) {
    return HemisphereText(gps.Latitude, kTextNorth, kTextSouth);
}

SYSTEMTIME Vonvert2SystemTime(const _tagGPSTime& time) {
    SYSTEMTIME result{};
    result.wYear = static_cast<WORD>(time.Year());
    result.wMonth = static_cast<WORD>(time.Month());
    result.wDay = static_cast<WORD>(time.Day());
    result.wHour = static_cast<WORD>(time.Hour());
    result.wMinute = static_cast<WORD>(time.Minute());
    result.wSecond = static_cast<WORD>(time.Second());
    return result;
}

int CompareData(const unsigned int& a, const unsigned int& b) {
    return Compare(a, b);
}

int CompareGPSTimeEx(const _tagGPSTime& a, const _tagGPSTime& b) {
    return Compare(FieldsFromYearToSecond(a), FieldsFromYearToSecond(b));
}
