#include "geo/gps_convert.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <quillu/quillu.h>
#include <vorndu/gps_records.h>

#include "foundation/bad_input.h"
#include "foundation/encodings.h"
#include "foundation/split_string.h"
#include "settings/client/language_manager.h"
#include "settings/store/config_store.h"

namespace {

/// The language indexes in which maps show corrected positions: always, or by the switch.
constexpr int kLanguageAlwaysCorrected = 0;
constexpr int kLanguageCorrectedBySwitch = 2;

constexpr int kNotConverted = 1;
constexpr double kMillionths = GPS_UNITS_PER_DEGREE;
constexpr char kListSeparator = ',';

bool IsCorrectedBySwitch(int language) {
    return language == kLanguageCorrectedBySwitch && g_config.ReadIniInt(INI_KEY_GPS_FIX) != 0;
}

bool NeedsCorrection(int mapType, int language) {
    const bool followsLanguage = mapType == MAP_TYPE_0 || mapType == MAP_TYPE_9;
    return mapType == MAP_TYPE_3 || (followsLanguage && language == kLanguageAlwaysCorrected) ||
           IsCorrectedBySwitch(language);
}

bool ConvertPair(int fromSystem, int toSystem, double& longitude, double& latitude) {
    return MAP_ConvertGps(fromSystem, longitude, latitude, toSystem, &longitude, &latitude) ==
           MAP_OK;
}

/// False for a value that is not a number, too.
bool FitsRecord(double degrees) {
    using Limits = std::numeric_limits<std::int32_t>;
    return degrees * kMillionths >= Limits::min() && degrees * kMillionths <= Limits::max();
}

void ConvertRecord(int fromSystem, int toSystem, _tagGPSVehicleGps& gps) {
    double longitude = gps.Longitude / kMillionths;
    double latitude = gps.Latitude / kMillionths;
    if (!ConvertPair(fromSystem, toSystem, longitude, latitude) || !FitsRecord(longitude) ||
        !FitsRecord(latitude))
        return;
    gps.Longitude = static_cast<std::int32_t>(longitude * kMillionths);
    gps.Latitude = static_cast<std::int32_t>(latitude * kMillionths);
}

/// Empties one of a marker's lists and answers its numbers, of which there is at least one.
std::vector<double> TakeList(std::span<char> field) {
    std::vector<std::string> items;
    SplitStringA(FieldText(field.data(), field.size()), kListSeparator, items);
    std::ranges::fill(field, '\0');

    std::vector<double> numbers;
    numbers.reserve(items.size());
    for (const std::string& item : items)
        numbers.push_back(_wtof(AnsiText(item)));
    return numbers;
}

std::string Appended(std::string_view list, double degrees) {
    std::string longer(list);
    if (!longer.empty())
        longer += kListSeparator;
    return longer + EncodeText(ViewOf(Formatted(_T("%f"), degrees)), CP_UTF8);
}

/// Appends to both lists or, when either has no room, to neither.
bool AppendPair(_tagGPSMapMarker& marker, double longitude, double latitude) {
    const std::string longitudes = Appended(marker.Longitudes, longitude);
    const std::string latitudes = Appended(marker.Latitudes, latitude);
    if (longitudes.size() >= sizeof marker.Longitudes ||
        latitudes.size() >= sizeof marker.Latitudes)
        return false;
    CopyText(marker.Longitudes, longitudes, CP_UTF8);
    CopyText(marker.Latitudes, latitudes, CP_UTF8);
    return true;
}

}  // namespace

int CGpsConvert::GetCurMapType() const {
    return g_config.ReadIniInt(INI_KEY_MAP_TYPE);
}

int CGpsConvert::GetCurMapGPSType() const {
    switch (GetCurMapType()) {
        case MAP_TYPE_0:
            return NeedsCorrection(MAP_TYPE_0, g_languages.GetCurrentLangType())
                       ? GPS_SYSTEM_CORRECTED
                       : GPS_SYSTEM_DEVICE;
        case MAP_TYPE_3:
            return GPS_SYSTEM_MAP_3;
        case MAP_TYPE_9:
            return GPS_SYSTEM_MAP_9;
        default:
            return GPS_SYSTEM_DEVICE;
    }
}

int CGpsConvert::Convert(int fromSystem, double longitude, double latitude, int toSystem,
                         double* outLongitude, double* outLatitude) const {
    if (outLongitude == nullptr || outLatitude == nullptr)
        return kNotConverted;
    return MAP_ConvertGps(fromSystem, longitude, latitude, toSystem, outLongitude, outLatitude);
}

void CGpsConvert::GPSConvert(int /*deviceType*/, _tagGPSVehicleGps* gps) const {
    if (gps == nullptr)
        return;
    const int mapType = GetCurMapType();
    if (NeedsCorrection(mapType, g_languages.GetCurrentLangType()))
        ConvertRecord(GPS_SYSTEM_DEVICE, GPS_SYSTEM_CORRECTED, *gps);
    if (mapType == MAP_TYPE_3)
        ConvertRecord(GPS_SYSTEM_CORRECTED, GPS_SYSTEM_MAP_3, *gps);
}

void CGpsConvert::MarkerConvert(_tagGPSMapMarker* marker) const {
    if (marker == nullptr)
        return;
    const int mapSystem = GetCurMapGPSType();
    std::vector<double> longitudes = TakeList(marker->Longitudes);
    std::vector<double> latitudes = TakeList(marker->Latitudes);

    for (std::size_t i = 0; i < std::min(longitudes.size(), latitudes.size()); ++i) {
        if (!ConvertPair(marker->CoordinateSystem, mapSystem, longitudes[i], latitudes[i]))
            continue;
        if (!AppendPair(*marker, longitudes[i], latitudes[i]))
            break;
    }
}
