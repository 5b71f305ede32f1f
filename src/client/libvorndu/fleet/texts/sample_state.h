/// What a sample says about where and how its vehicle stands.
#pragma once

struct _tagGPSVehicleGps;

/// Whether the position is valid and current, not just the last known one.
bool IsGpsPositioned(const _tagGPSVehicleGps& gps);

/// Whether the vehicle has stood with ACC on for more than three minutes, positioned or not.
bool IsParkedWithAccOn(const _tagGPSVehicleGps& gps);

/// Whether the vehicle has stopped with ACC off, positioned or not.
bool IsStoppedWithAccOff(const _tagGPSVehicleGps& gps);
