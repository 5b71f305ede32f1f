#include "geo/my_map.h"

#include <utility>
#include <vector>

#include "foundation/bad_input.h"
#include "foundation/bits.h"
#include "foundation/encodings.h"
#include "foundation/exported_array.h"
#include "foundation/language.h"

namespace {

constexpr std::uint32_t kRegionKeyBase = 100000;
constexpr std::size_t kLongestUtf8Text = 63;

struct TypeName {
    MapMarkerType Type;
    int TextId;
};

constexpr TypeName kTypeNames[] = {
    {MAP_MARKER_POINT, 69109}, {MAP_MARKER_TYPE_2, 84125},  {MAP_MARKER_TYPE_3, 84126},
    {MAP_MARKER_LINE, 69110},  {MAP_MARKER_TYPE_10, 84124},
};

const TypeName* FindTypeName(int type) {
    const auto* found = std::ranges::find(kTypeNames, type, &TypeName::Type);
    return found != std::end(kTypeNames) ? found : nullptr;
}

int RegionKey(std::int32_t regionId) {
    // Unsigned, so that the lowest ids wrap and do not overflow.
    return static_cast<int>(kRegionKeyBase - static_cast<std::uint32_t>(regionId));
}

void FillMarker(_tagGPSMapMarker& marker, const _tagGPSMapMarkerEx* stored) {
    marker = stored->Marker;
}

void FillLine(_tagGPSMapLine& line, const _tagGPSMapMarkerEx* stored) {
    line.Marker = stored->Marker;
    CopyText(line.Longitudes, TextOrEmpty(stored->Longitudes), CP_UTF8);
    CopyText(line.Latitudes, TextOrEmpty(stored->Latitudes), CP_UTF8);
}

void FillId(int& id, const _tagGPSMapMarkerEx* stored) {
    id = stored->Marker.ID;
}

}  // namespace

int CVMgrMyMapInfomation::AddMapMarker(const _tagGPSMapMarker& marker) {
    return Store(marker, std::nullopt);
}

int CVMgrMyMapInfomation::AddMapMarkerEx(const _tagGPSMapMarkerEx& marker) {
    if (marker.Marker.Type != MAP_MARKER_LINE)
        return AddMapMarker(marker.Marker);
    return Store(marker.Marker, PointLists{std::string(TextOrEmpty(marker.Longitudes)),
                                           std::string(TextOrEmpty(marker.Latitudes))});
}

int CVMgrMyMapInfomation::AddMapLine(const _tagGPSMapLine& line) {
    return Store(line.Marker, PointLists{std::string(FieldText(line.Longitudes)),
                                         std::string(FieldText(line.Latitudes))});
}

int CVMgrMyMapInfomation::Store(const _tagGPSMapMarker& marker, std::optional<PointLists> lists) {
    CAutoLock guard(&m_lock);
    Object& object = m_objects[marker.ID];
    object.Lists = std::move(lists);
    object.Record.Marker = marker;
    object.Record.Longitudes = object.Lists ? object.Lists->Longitudes.c_str() : nullptr;
    object.Record.Latitudes = object.Lists ? object.Lists->Latitudes.c_str() : nullptr;
    return 1;
}

void CVMgrMyMapInfomation::DelMapMarkerEx(int id) {
    CAutoLock guard(&m_lock);
    m_objects.erase(id);
}

int CVMgrMyMapInfomation::FindMapInfo(int id, _tagGPSMapMarkerEx** out) {
    CAutoLock guard(&m_lock);
    const auto found = m_objects.find(id);
    if (found == m_objects.end() || out == nullptr)
        return 0;
    *out = &found->second.Record;
    return 1;
}

const _tagGPSMapMarker* CVMgrMyMapInfomation::FindMarker(int id) const {
    const auto found = m_objects.find(id);
    return found != m_objects.end() ? &found->second.Record.Marker : nullptr;
}

int CVMgrMyMapInfomation::AddAdministiveRegion(const _tagAdministrativeRegions& region) {
    CAutoLock guard(&m_lock);
    m_regions.try_emplace(RegionKey(region.ID), region);
    return 1;
}

int CVMgrMyMapInfomation::FindAdministiveRegion(int key, _tagAdministrativeRegions& out) const {
    CAutoLock guard(&m_lock);
    const auto found = m_regions.find(key);
    if (found == m_regions.end())
        return 0;
    out = found->second;
    return 1;
}

CString CVMgrMyMapInfomation::Decode(std::string_view text) const {
    if (m_isUtf8 == 0)
        return AnsiText(text);
    return ToCString(CutText(ViewOf(DecodeText(text, CP_UTF8)), kLongestUtf8Text));
}

CString CVMgrMyMapInfomation::GetMarkerName(const _tagGPSMapMarker& marker) const {
    return Decode(FieldText(marker.Name));
}

CString CVMgrMyMapInfomation::GetMarkerName(int id) const {
    CAutoLock guard(&m_lock);
    if (const _tagGPSMapMarker* marker = FindMarker(id))
        return GetMarkerName(*marker);
    const auto region = m_regions.find(id);
    return region != m_regions.end() ? ToCString(FieldText(region->second.Name)) : CString();
}

CString CVMgrMyMapInfomation::GetMarkerRemark(const _tagGPSMapMarker& marker) const {
    return Decode(FieldText(marker.Remark));
}

CString CVMgrMyMapInfomation::GetMarkerRemark(int id) const {
    CAutoLock guard(&m_lock);
    const _tagGPSMapMarker* marker = FindMarker(id);
    return marker != nullptr ? GetMarkerRemark(*marker) : CString();
}

CString CVMgrMyMapInfomation::GetMarkerType(const _tagGPSMapMarker& marker) const {
    const TypeName* name = FindTypeName(marker.Type);
    return name != nullptr ? LoadText(name->TextId) : CString();
}

CString CVMgrMyMapInfomation::GetMarkerType(int id) const {
    CAutoLock guard(&m_lock);
    const _tagGPSMapMarker* marker = FindMarker(id);
    return marker != nullptr ? GetMarkerType(*marker) : CString();
}

template <class Element, class TypeTest, class Fill>
void CVMgrMyMapInfomation::HandOutObjects(Element** out, int& count, TypeTest isWanted,
                                          Fill fill) const {
    CAutoLock guard(&m_lock);
    std::vector<const _tagGPSMapMarkerEx*> wanted;
    for (const auto& [id, object] : m_objects) {
        if (isWanted(object.Record.Marker.Type))
            wanted.push_back(&object.Record);
    }
    HandOutArray(wanted, out, count, fill);
}

void CVMgrMyMapInfomation::GetArrayMyMapMarker(_tagGPSMapMarker** out, int& count) const {
    const auto isWanted = [](int type) { return type != MAP_MARKER_POINT; };
    HandOutObjects(out, count, isWanted, FillMarker);
}

void CVMgrMyMapInfomation::GetArrayMyMapPoint(_tagGPSMapMarker** out, int& count) const {
    const auto isWanted = [](int type) { return type == MAP_MARKER_POINT; };
    HandOutObjects(out, count, isWanted, FillMarker);
}

void CVMgrMyMapInfomation::GetArrayMyMapLine(_tagGPSMapLine** out, int& count) const {
    const auto isWanted = [](int type) { return type == MAP_MARKER_LINE; };
    HandOutObjects(out, count, isWanted, FillLine);
}

void CVMgrMyMapInfomation::GetArrayMyMapInfo(int** out, int& count, int mask) const {
    const auto isWanted = [mask](int type) {
        return FindTypeName(type) != nullptr && !IsBitSet(mask, type);
    };
    HandOutObjects(out, count, isWanted, FillId);
}
