/// Converts positions for the map that the client shows, through the map library. Any thread may
/// call.
///
/// What a map needs follows from the map type (configuration key 9), the correction switch (key 10)
/// and the language index.
#pragma once

#include <vorndu/map_records.h>

struct _tagGPSVehicleGps;

/// The map types that are told apart. All others are treated alike.
enum MapType : int {
    MAP_TYPE_0 = 0,
    MAP_TYPE_3 = 3,
    MAP_TYPE_9 = 9,
};

/// The map library's coordinate systems, named for the maps that use them.
enum GpsCoordinateSystem : int {
    GPS_SYSTEM_DEVICE = 0,  ///< The one in which devices report.
    GPS_SYSTEM_CORRECTED = 1,
    GPS_SYSTEM_MAP_3 = 2,
    GPS_SYSTEM_MAP_9 = 3,
};

VORNDU_API int COMMONGPSCONVERT_GetCurMapType();

/// The current map's GpsCoordinateSystem. Map types 3 and 9 have their own. Map type 0 uses the
/// corrected one in language 0, and in language 2 with the correction switch on. Every other map
/// uses the devices'.
VORNDU_API int COMMONGPSCONVERT_GetCurMapGPSType();

/// Converts one position, in degrees. The answer is the map library's: 0 means CONVERTED.
VORNDU_API int COMMONGPSCONVERT_Convert(int fromSystem, double longitude, double latitude,
                                        int toSystem, double* outLongitude, double* outLatitude);

/// Converts a device's position in place; `deviceType` has no effect.
///
/// The position goes to the corrected system for map type 3, for map types 0 and 9 in language 0,
/// and for any map in language 2 with the correction switch on. For map type 3 it then goes on to
/// that map's system, even if the first pass failed. So it does not always end in the system that
/// COMMONGPSCONVERT_GetCurMapGPSType names. A pass that fails changes nothing; one that succeeds
/// truncates to millionths of a degree.
VORNDU_API void COMMONGPSCONVERT_GPSConvert(int deviceType, _tagGPSVehicleGps* gps);

/// Rewrites the marker's two lists in the current map's system, with six decimals. Its
/// CoordinateSystem stays as it was, so a marker is to be converted only once.
///
/// The marker LOSES a pair that fails to convert, a longitude without a latitude, and the pairs
/// from the first one that no longer fits both lists. Empty lists count as the pair (0, 0).
VORNDU_API void COMMONGPSCONVERT_MarkerConvert(_tagGPSMapMarker* marker);
