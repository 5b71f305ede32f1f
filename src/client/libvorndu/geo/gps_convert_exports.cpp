#include <vorndu/gps_convert.h>

#include "geo/gps_convert.h"

int COMMONGPSCONVERT_GetCurMapType() {
    return g_gpsConvert.GetCurMapType();
}

int COMMONGPSCONVERT_GetCurMapGPSType() {
    return g_gpsConvert.GetCurMapGPSType();
}

int COMMONGPSCONVERT_Convert(int fromSystem, double longitude, double latitude, int toSystem,
                             double* outLongitude, double* outLatitude) {
    return g_gpsConvert.Convert(fromSystem, longitude, latitude, toSystem, outLongitude,
                                outLatitude);
}

void COMMONGPSCONVERT_GPSConvert(int deviceType, _tagGPSVehicleGps* gps) {
    g_gpsConvert.GPSConvert(deviceType, gps);
}

void COMMONGPSCONVERT_MarkerConvert(_tagGPSMapMarker* marker) {
    g_gpsConvert.MarkerConvert(marker);
}
