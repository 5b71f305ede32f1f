/// What a sample says about where and how its vehicle stands.
#pragma once

#include <vorndu/gps.h>

/// Whether the position is valid and current, not just the last known one.
inline bool IsGpsPositioned(const _tagGPSVehicleGps& gps) {
    return IsValidGPS(gps) != 0 && IsValidLastGPS(gps) == 0;
}

inline bool IsAccOn(const _tagGPSVehicleGps& gps) {
    return (gps.Status1 & GPS_STATUS_ACC_ON) != 0;
}

inline bool IsStopped(const _tagGPSVehicleGps& gps) {
    return (gps.Status1 & GPS_STATUS_STOPPED) != 0;
}

/// Whether the vehicle has stood with ACC on for more than three minutes, positioned or not.
inline bool IsParkedWithAccOn(const _tagGPSVehicleGps& gps) {
    constexpr int kLongestBriefStop = 180;
    return IsStopped(gps) && IsAccOn(gps) && gps.ParkTime > kLongestBriefStop;
}

/// Whether the vehicle has stopped with ACC off, positioned or not.
inline bool IsStoppedWithAccOff(const _tagGPSVehicleGps& gps) {
    return IsStopped(gps) && !IsAccOn(gps);
}
