#pragma once

#include <vorndu/gps_convert.h>

#include "foundation/static_object.h"

/// Decides which conversions the current map needs, and has the map library make them. It has no
/// state. <vorndu/gps_convert.h> gives the rules.
class CGpsConvert : public CStaticObject<CGpsConvert> {
public:
    int GetCurMapType() const;
    int GetCurMapGPSType() const;

    int Convert(int fromSystem, double longitude, double latitude, int toSystem,
                double* outLongitude, double* outLatitude) const;

    /// Both ignore a null record.
    void GPSConvert(int deviceType, _tagGPSVehicleGps* gps) const;
    void MarkerConvert(_tagGPSMapMarker* marker) const;
};

extern CGpsConvert g_gpsConvert;
