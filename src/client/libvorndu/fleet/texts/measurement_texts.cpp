#include <algorithm>
#include <cstdint>
#include <limits>

#include <vorndu/gps.h>
#include <vorndu/ini_keys.h>
#include <vorndu/measurement_texts.h>

#include "fleet/managers/device_manager.h"
#include "fleet/texts/sample_pieces.h"
#include "fleet/texts/status_lists.h"
#include "fleet/texts/text_ids.h"
#include "foundation/display_units.h"
#include "settings/store/config_store.h"

namespace {

enum : int {
    kTextFirstSector = 20077,
    kTextNoDirection = 20085,
    kTextFuelUnit = 39664,
    kTextOn = 61022,
    kTextOff = 61023,
    kTextObdReadingUnit = 69202,
    kTextEngineSpeed = 84500,
    kTextObdVoltage = 84508,
    kTextObdPercentage = 84509,
    kTextObdReading = 84510,
    kTextObdFirstSwitch = 84511,
    kTextObdSecondSwitch = 84512,
    kTextObdFlag = 84513,
};

/// The single bits of ObdA.
enum ObdBit : int { kObdAcc = 16, kObdFirstSwitch, kObdSecondSwitch, kObdPto, kObdFlag };

const DisplayUnit& ChosenUnit() {
    const int setting = g_config.ReadIniInt(INI_KEY_SPEED_UNIT);
    return kDisplayUnits[IsIndexOf(kDisplayUnits, setting) ? setting : 0];
}

/// Sector 0 is centred on north.
int CompassSector(int heading) {
    constexpr std::int64_t kSectorDegrees = 45;
    constexpr int kLastSector = 7;
    return static_cast<int>((heading + kSectorDegrees / 2) / kSectorDegrees) & kLastSector;
}

}  // namespace

int FormatStrToInt(const WCHAR* text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<double>(_wtof(text) * GPS_UNITS_PER_DEGREE, Limits::min(), Limits::max()));
}

int GetGpsDirection(int heading) {
    return g_config.ReadIniInt(INI_KEY_CALIBRATE_DIRECTION) != 0 ? CompassSector(heading) : heading;
}

CString FormatGpsDirection(int heading) {
    return LoadText(kTextFirstSector + CompassSector(heading));
}

CString FormatGpsTime(const SYSTEMTIME& time) {
    return Formatted(_T("%02d/%02d/%02d:%02d:%02d"), time.wMonth, time.wDay, time.wHour,
                     time.wMinute, time.wSecond);
}

CString FormatGpsTimeEx(const SYSTEMTIME& time) {
    return Formatted(_T("%04d-%02d-%02d %02d:%02d:%02d"), time.wYear, time.wMonth, time.wDay,
                     time.wHour, time.wMinute, time.wSecond);
}

CString FormatSecond(int seconds) {
    constexpr int kDay = 24 * 60 * 60;
    return DurationText(seconds % kDay);
}

CString GetChannelString(int deviceId, int channelMask) {
    const CDevBase* device = g_deviceManager.FindDvsDeviceByID(deviceId);
    if (device == nullptr)
        return {};
    return NamesOfSetBits(channelMask, device->GetChnCount(),
                          [&](int channel) { return device->GetChnName(channel); });
}

CString FormatOBD2String(const _tagGPSVehicleGps& gps) {
    CString text;
    text.AppendFormat(_T("%s(%0.2f V)"), LoadText(kTextObdVoltage), gps.ObdVoltage() / 10.0);
    text.AppendFormat(_T(", %s(%d %s)"), LoadText(kTextObdReading), gps.ObdReading(),
                      LoadText(kTextObdReadingUnit));
    text.AppendFormat(_T(", %s(%0.2f rpm)"), LoadText(kTextEngineSpeed),
                      static_cast<double>(gps.EngineSpeed()));
    text.AppendFormat(_T(", %s(%0.2f km/h)"), LoadText(kTextSpeed), gps.ObdSpeed() / 10.0);
    text.AppendFormat(_T(", %s(%0.2f%%)"), LoadText(kTextObdPercentage),
                      gps.ObdPercentage() / 10.0);

    const auto addSwitch = [&](const CString& label, ObdBit bit) {
        text.AppendFormat(_T(", %s %s"), label,
                          LoadText(IsBitSet(gps.ObdA, bit) ? kTextOn : kTextOff));
    };
    addSwitch(_T("ACC"), kObdAcc);
    addSwitch(LoadText(kTextObdFirstSwitch), kObdFirstSwitch);
    addSwitch(LoadText(kTextObdSecondSwitch), kObdSecondSwitch);
    addSwitch(_T("PTO"), kObdPto);
    if (IsBitSet(gps.ObdA, kObdFlag))
        text += LoadText(kTextObdFlag);
    return text;
}

CString FormaCountPeopeleString(const _tagGPSVehicleGps& gps) {
    return Formatted(_T("%d"), gps.PassengerCount());
}

CString FormatYouliang2String(const unsigned int& fuel) {
    return Formatted(_T("%0.2f %s"), fuel / 100.0, LoadText(kTextFuelUnit));
}

CString FormatLiCheng2String(const _tagGPSVehicleGps& gps) {
    return FormatLiCheng2String(gps.Mileage / 1000.0, TRUE);
}

CString FormatLiCheng2String(double kilometres, int withUnit) {
    const DisplayUnit& unit = ChosenUnit();
    const double distance = kilometres / unit.Kilometres;
    return withUnit != 0 ? Formatted(_T("%0.2f %s"), distance, unit.DistanceWord)
                         : Formatted(_T("%0.2f"), distance);
}

CString FomatSpeedToString(float kilometresPerHour) {
    const DisplayUnit& unit = ChosenUnit();
    // Single precision decides how some speeds are rounded.
    const auto speed = static_cast<float>(kilometresPerHour / unit.Kilometres);
    return Formatted(_T("%0.2f %s"), speed, unit.SpeedWord);
}

CString FormatSpeed2String(const _tagGPSVehicleGps& gps) {
    return FomatSpeedToString(static_cast<float>(gps.Speed()) / 10);
}

CString FormatHeight2String(const _tagGPSVehicleGps& gps) {
    return Formatted(_T("%d (m)"), gps.Altitude);
}

CString FormatDirection2String(const _tagGPSVehicleGps& gps) {
    const bool isValid = (gps.Status1 & GPS_STATUS_VALID) != 0;
    return isValid ? FormatGpsDirection(gps.Direction()) : LoadText(kTextNoDirection);
}

CString FormatGpsSpeedAndDirection(const _tagGPSVehicleGps& gps) {
    const CString speed = IsValidGPS(gps) != 0 ? FormatSpeed2String(gps) : CString(_T("0"));
    return Formatted(_T("%s(%s)"), speed, FormatDirection2String(gps));
}
