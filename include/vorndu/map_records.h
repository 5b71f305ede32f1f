/// The user's own map objects, as the server sends them. Reserved bytes are carried unread.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vorndu/api.h>

/// The types that have a name. An object of any other type is stored and carried all the same.
enum MapMarkerType : std::int32_t {
    MAP_MARKER_POINT = 1,
    MAP_MARKER_TYPE_2 = 2,
    MAP_MARKER_TYPE_3 = 3,
    MAP_MARKER_LINE = 4,  ///< Has long point lists beside the marker's own.
    MAP_MARKER_TYPE_10 = 10,
};

/// A marker or a point, and the head of a line. COMMONMYMAP_SetFormatUtf8 says how its texts read.
struct _tagGPSMapMarker {
    std::int32_t ID;
    std::int32_t Type;  ///< A MapMarkerType, or another number.
    std::uint8_t Reserved1[12];
    char Name[32];
    char Longitudes[256];  ///< Decimal degrees, separated by commas.
    char Latitudes[256];   ///< Likewise, paired with the longitudes by position.
    std::uint8_t Reserved2[10];
    char Remark[66];
    std::uint16_t CoordinateSystem;  ///< Of the positions; see gps_convert.h.
    std::uint8_t Reserved3[30];
};
static_assert(sizeof(_tagGPSMapMarker) == 672);
static_assert(offsetof(_tagGPSMapMarker, Type) == 4);
static_assert(offsetof(_tagGPSMapMarker, Name) == 20);
static_assert(offsetof(_tagGPSMapMarker, Longitudes) == 52);
static_assert(offsetof(_tagGPSMapMarker, Latitudes) == 308);
static_assert(offsetof(_tagGPSMapMarker, Remark) == 574);
static_assert(offsetof(_tagGPSMapMarker, CoordinateSystem) == 640);

/// A marker with terminated lists of any length, which are null when it has none.
struct _tagGPSMapMarkerEx {
    _tagGPSMapMarker Marker;
    const char* Longitudes;
    const char* Latitudes;
};
static_assert(sizeof(void*) != 4 || sizeof(_tagGPSMapMarkerEx) == 680);
static_assert(offsetof(_tagGPSMapMarkerEx, Longitudes) == 672);

/// A line with its lists in place. It is too large for a small stack.
struct _tagGPSMapLine {
    _tagGPSMapMarker Marker;
    char Longitudes[110000];
    char Latitudes[110000];
};
static_assert(sizeof(_tagGPSMapLine) == 220672);
static_assert(offsetof(_tagGPSMapLine, Longitudes) == 672);
static_assert(offsetof(_tagGPSMapLine, Latitudes) == 110672);

struct _tagAdministrativeRegions {
    std::int32_t ID;
    std::uint8_t Reserved[68];
    WCHAR Name[128];
};
static_assert(sizeof(_tagAdministrativeRegions) == 328);
static_assert(offsetof(_tagAdministrativeRegions, Name) == 72);
