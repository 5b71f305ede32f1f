#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include <vorndu/my_map.h>

#include "foundation/locks.h"
#include "foundation/static_object.h"

/// The user's markers, points, lines and regions. <vorndu/my_map.h> gives the rules.
class CVMgrMyMapInfomation : public CStaticObject<CVMgrMyMapInfomation> {
public:
    void SetFormatUtf8(int isUtf8) { m_isUtf8 = isUtf8; }
    int GetFormatUtf8() const { return m_isUtf8; }

    int AddMapMarker(const _tagGPSMapMarker& marker);
    int AddMapMarkerEx(const _tagGPSMapMarkerEx& marker);
    int AddMapLine(const _tagGPSMapLine& line);
    void DelMapMarkerEx(int id);
    int FindMapInfo(int id, _tagGPSMapMarkerEx** out);

    int AddAdministiveRegion(const _tagAdministrativeRegions& region);
    int FindAdministiveRegion(int key, _tagAdministrativeRegions& out) const;

    CString GetMarkerName(const _tagGPSMapMarker& marker) const;
    CString GetMarkerName(int id) const;
    CString GetMarkerRemark(const _tagGPSMapMarker& marker) const;
    CString GetMarkerRemark(int id) const;
    CString GetMarkerType(const _tagGPSMapMarker& marker) const;
    CString GetMarkerType(int id) const;

    void GetArrayMyMapMarker(_tagGPSMapMarker** out, int& count) const;
    void GetArrayMyMapPoint(_tagGPSMapMarker** out, int& count) const;
    void GetArrayMyMapLine(_tagGPSMapLine** out, int& count) const;
    void GetArrayMyMapInfo(int** out, int& count, int mask) const;

private:
    struct PointLists {
        std::string Longitudes;
        std::string Latitudes;
    };

    /// The record points into the lists, so an object stays where it is in the map.
    struct Object {
        _tagGPSMapMarkerEx Record;
        std::optional<PointLists> Lists;
    };

    int Store(const _tagGPSMapMarker& marker, std::optional<PointLists> lists);

    /// Null when the id is not stored. The caller holds the lock.
    const _tagGPSMapMarker* FindMarker(int id) const;

    /// An array with one element, made by `fill`, for each object whose type `isWanted`.
    template <class Element, class TypeTest, class Fill>
    void HandOutObjects(Element** out, int& count, TypeTest isWanted, Fill fill) const;

    CString Decode(std::string_view text) const;

    mutable CMutexLock m_lock;  ///< Over both maps.
    std::map<int, Object> m_objects;
    std::atomic<int> m_isUtf8 = 0;
    std::unordered_map<int, _tagAdministrativeRegions> m_regions;
};

extern CVMgrMyMapInfomation g_myMap;
