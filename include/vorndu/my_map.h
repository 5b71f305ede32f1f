/// The store of the user's markers, points, lines and administrative regions.
///
/// Markers, points and lines share their ids: an object replaces whatever had its id, of whichever
/// type. The store keeps copies, and adding always answers 1. Any thread may call.
#pragma once

#include <vorndu/map_records.h>

/// Not 0: names and remarks are UTF-8. 0, as at first: they are in the calling thread's ANSI code
/// page.
VORNDU_API void COMMONMYMAP_SetFormatUtf8(int isUtf8);
VORNDU_API int COMMONMYMAP_GetFormatUtf8();

/// These two are the same: the record's type says what it is. The object has no long lists.
VORNDU_API int COMMONMYMAP_AddMapMarker(const _tagGPSMapMarker& marker);
VORNDU_API int COMMONMYMAP_AddMapPoint(const _tagGPSMapMarker& point);

/// The long lists are kept for MAP_MARKER_LINE only, a null one as an empty one.
VORNDU_API int COMMONMYMAP_AddMapMarkerEx(const _tagGPSMapMarkerEx& marker);

/// The long lists are kept whatever the type.
VORNDU_API int COMMONMYMAP_AddMapLine(const _tagGPSMapLine& line);

/// Deletes an object of any type.
VORNDU_API void COMMONMYMAP_DelMapMarkerEx(int id);

/// Answers 1 and the stored object itself, or 0 with `*out` unchanged. The store owns the object
/// and its lists. They are valid until that id is added again or deleted, on whichever thread.
VORNDU_API int COMMONMYMAP_FindMapInfo(int id, _tagGPSMapMarkerEx** out);

/// Stores the region under the key 100000 minus its id. A key keeps its first region.
VORNDU_API int COMMONMYMAP_AddAdministiveRegion(const _tagAdministrativeRegions& region);

/// Takes the key, not the region's id. Answers 1 and a copy, or 0 with `out` unchanged.
VORNDU_API int COMMONMYMAP_FindAdministiveRegion(int key, _tagAdministrativeRegions& out);

VORNDU_API CString COMMONMYMAP_GetMarkerName(const _tagGPSMapMarker& marker);
/// The name of the object with this id, else of the region with this key, else empty.
VORNDU_API CString COMMONMYMAP_GetMarkerName(int id);

/// A UTF-8 remark is cut to 63 characters.
VORNDU_API CString COMMONMYMAP_GetMarkerRemark(const _tagGPSMapMarker& marker);
VORNDU_API CString COMMONMYMAP_GetMarkerRemark(int id);

/// The name of the type: texts 69109, 84125, 84126, 69110 and 84124 for the types 1, 2, 3, 4 and
/// 10. Any other type has none.
VORNDU_API CString COMMONMYMAP_GetMarkerType(const _tagGPSMapMarker& marker);
VORNDU_API CString COMMONMYMAP_GetMarkerType(int id);

// The arrays hold copies, in ascending order of id.

/// Every object that is not a point, the lines included.
VORNDU_API void COMMONMYMAP_GetArrayMyMapMarker(_tagGPSMapMarker** out, int& count);
VORNDU_API void COMMONMYMAP_GetArrayMyMapPoint(_tagGPSMapMarker** out, int& count);
/// Every object of type MAP_MARKER_LINE, with each list cut to 109999 characters.
VORNDU_API void COMMONMYMAP_GetArrayMyMapLine(_tagGPSMapLine** out, int& count);
/// The ids of the objects whose type has a name. Bit n of the mask LEAVES OUT type n.
VORNDU_API void COMMONMYMAP_GetArrayMyMapInfo(int** out, int& count, int mask);

/// Has no effect.
VORNDU_API void COMMONMYMAP_FillCombox(CComboBox* box, int kind, const char* text);
