/*
 * Calls the exports for markers, points, lines, regions, routes, coordinates, addresses and the
 * map's configuration. ChooseMapObjects runs before the fleet is made and leaves a few markers,
 * which the entries of kGeoCalls then add to, look up and delete. Regions and route lines cannot
 * be cleared in that way, so their number is limited over the whole process.
 */
#include "fuzz/records/tables.h"
#include "support/fleet.h"

namespace fuzz {
namespace {

/// Regions and route lines stay until the library unloads, so there is room for only so many.
template <auto Export, class Parameter>
void WhileThereIsRoom(Parameter value) {
    // Each export that the template is used with has its own counter, which lasts for the process
    // and not for one run. After 500 additions the entry does nothing.
    static int room = 500;
    if (room > 0) {
        --room;
        Export(value);
    }
}

// The two lists are drawn separately, so they may hold different numbers of coordinates.
void AddMarkerWithLists(const _tagGPSMapMarker& marker, const char* longitudes,
                        const char* latitudes) {
    COMMONMYMAP_AddMapMarkerEx({marker, longitudes, latitudes});
}

void AddLine(Input& in) {
    // make_unique zeroes the record, so a text shorter than its field is still terminated,
    // although copy writes no terminator.
    const auto line = std::make_unique<_tagGPSMapLine>();
    line->Marker = Any<_tagGPSMapMarker>(in);
    for (auto* list : {&line->Longitudes, &line->Latitudes}) {
        // One list in four is filled to its last byte and has no terminator. A drawn text that is
        // too long is cut at the field's size and has none either.
        if (in.OneIn(4))
            std::memset(list, '1', sizeof *list);
        else
            in.Text().copy(*list, sizeof *list);
    }
    COMMONMYMAP_AddMapLine(*line);
}

/// The store is given its own object, which that very call replaces.
void AddStoredObjectAgain(int id) {
    if (_tagGPSMapMarkerEx* stored = nullptr; COMMONMYMAP_FindMapInfo(id, &stored) != 0)
        COMMONMYMAP_AddMapMarkerEx(*stored);
}

// The line's own base data serves as the key for FindLine, which a drawn record would hardly
// match.
void ReadLine(const char* firstName, const char* secondName) {
    if (const CLineInfo* line = COMMONLINEINFO_GetLine(firstName, secondName)) {
        COMMONLINEINFO_FindLine(&line->GetBaseInfo());
        line->GetRecords();
    }
}

template <class Export>
void DeleteAll(Export getArray) {
    // The list is complete before the first deletion, so the store may shrink during the loop.
    for (const _tagGPSMapMarker& marker : test::HandedOut<_tagGPSMapMarker>(getArray))
        COMMONMYMAP_DelMapMarkerEx(marker.ID);
}

}  // namespace

// Deleting comes first, since markers and points of an earlier run would otherwise still be there
// and the same input could act differently. Then 0 to 2 markers are added.
void ChooseMapObjects(Input& in) {
    DeleteAll(COMMONMYMAP_GetArrayMyMapMarker);
    DeleteAll(COMMONMYMAP_GetArrayMyMapPoint);
    COMMONMYMAP_SetFormatUtf8(in.OneIn(2));
    for (int count = in.Below(3); count > 0; --count)
        COMMONMYMAP_AddMapMarker(Any<_tagGPSMapMarker>(in));
}

// The exports that add regions and route data are listed only inside WhileThereIsRoom, as a bare
// entry would get round the limit.
const Calls kGeoCalls = {
    AddLine,
    AddMarkerWithLists,
    AddStoredObjectAgain,
    ReadLine,
    WhileThereIsRoom<COMMONLINEINFO_AddLineBase, const _tagQXLineBaseInfo*>,
    WhileThereIsRoom<COMMONLINEINFO_AddLineEndPoint, const char*>,
    WhileThereIsRoom<COMMONLINEINFO_AddLineStartPoint, const char*>,
    WhileThereIsRoom<COMMONLINEINFO_AddVehicleType, const char*>,
    WhileThereIsRoom<COMMONMYMAP_AddAdministiveRegion, const _tagAdministrativeRegions&>,
    Overload<const char*, _tagGPSVehicleGps*>(COMMONGPSCONVERT_GPSConvert),
    Overload<int, _tagGPSVehicleGps*>(COMMONGPSCONVERT_GPSConvert),
    Overload<const _tagGPSMapMarker&>(COMMONMYMAP_GetMarkerName),
    Overload<int>(COMMONMYMAP_GetMarkerName),
    Overload<const _tagGPSMapMarker&>(COMMONMYMAP_GetMarkerRemark),
    Overload<int>(COMMONMYMAP_GetMarkerRemark),
    Overload<const _tagGPSMapMarker&>(COMMONMYMAP_GetMarkerType),
    Overload<int>(COMMONMYMAP_GetMarkerType),
    COMMONADDRPARSE_GetGPSAddress,
    COMMONADDRPARSE_GetGPSCity,
    COMMONGPSCONVERT_Convert,
    COMMONGPSCONVERT_GetCurMapGPSType,
    COMMONGPSCONVERT_GetCurMapType,
    COMMONGPSCONVERT_MarkerConvert,
    COMMONLINEINFO_FindLine,
    COMMONLINEINFO_GetAllLineEndPoint,
    COMMONLINEINFO_GetAllLineStartPoint,
    COMMONMAPCFG_GetCentreLat,
    COMMONMAPCFG_GetCentreLong,
    COMMONMAPCFG_GetMapType,
    COMMONMAPCFG_GetMapZoom,
    COMMONMAPCFG_GetUserMapConfig,
    COMMONMAPCFG_IsLoadUserMapConfigFinish,
    COMMONMAPCFG_SetUserMapConfig,
    COMMONMYMAP_AddMapMarker,
    COMMONMYMAP_AddMapPoint,
    COMMONMYMAP_DelMapMarkerEx,
    COMMONMYMAP_FindAdministiveRegion,
    COMMONMYMAP_GetArrayMyMapInfo,
    COMMONMYMAP_GetArrayMyMapLine,
    COMMONMYMAP_GetArrayMyMapMarker,
    COMMONMYMAP_GetArrayMyMapPoint,
    COMMONMYMAP_GetFormatUtf8,
    COMMONMYMAP_SetFormatUtf8,
};

}  // namespace fuzz
