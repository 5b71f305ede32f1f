#include "texts/area_alarms.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <vorndu/vorndu.h>

#include "foundation/bad_input.h"
#include "texts/alarm_rows.h"
#include "texts/speed_alarms.h"
#include "texts/text_ids.h"

namespace {

enum TextId {
    kTextSecondCount = 20001,
    kTextVehicleSpeed = 32100,
    kTextReportedSpeed = 32101,
    kTextRoad = 32102,
    kTextFirstRoadKind = 32103,
    kTextAreaKind = 84120,
    kTextAreaId = 84121,
    kTextFirstCount = 84122,
    kTextKindUnknown = 84123,
    kTextAreaState = 84130,
    kTextAreaName = 84152,
    kTextLineName = 84153,
    kTextKindRegion = 84155,
    kTextKindInStateText = 84156,
};

// Each of these goes by Param3.
constexpr NamedValue kLabelledStates[] = {{0, 84131}, {1, 84132}};
constexpr NamedValue kStateTexts[] = {{0, 84139}, {1, 84140}};
constexpr NamedValue kNamesByState[] = {{0, 84113}, {1, 84133}};

CString DescribeArea(int label, const CString& name, const CString& kind) {
    return Formatted(_T("%s(%s),%s(%s)"), LoadText(label), name, LoadText(kTextAreaKind), kind);
}

/// How often an object that the store still finds is looked for in its copies. Only one that turns
/// into a point, or from one, between two of them is missed by a look.
constexpr int kMostLooks = 4;

/// The copy of the object with this id among the copies that the store hands out, if it is there.
std::optional<_tagGPSMapMarker> FindCopy(void (*handOut)(_tagGPSMapMarker** out, int& count),
                                         int id) {
    _tagGPSMapMarker* objects = nullptr;
    int count = 0;
    handOut(&objects, count);
    if (count <= 0)
        return std::nullopt;
    // In ascending order of id.
    const _tagGPSMapMarker* const begin = objects;
    const _tagGPSMapMarker* const end = begin + count;
    const _tagGPSMapMarker* const found = std::lower_bound(
        begin, end, id,
        [](const _tagGPSMapMarker& object, int wanted) { return object.ID < wanted; });
    std::optional<_tagGPSMapMarker> copy;
    if (found != end && found->ID == id)
        copy = *found;
    LIBCOMMON_Release(objects);
    return copy;
}

/// A copy of the stored object's marker record, if the store holds one. Another thread may delete
/// or replace the object at any moment, and each call reads it under a hold of the store's lock of
/// its own: label, name and kind read call by call could belong to two objects. So they all come
/// from one copy, which the store hands out, with those of the other objects, under one hold. It
/// hands out points apart from the rest. Nothing is read through the pointer that FindMapInfo
/// answers.
std::optional<_tagGPSMapMarker> CopyOfMapObject(int id) {
    for (int look = 0; look < kMostLooks; ++look) {
        _tagGPSMapMarkerEx* unread = nullptr;
        if (COMMONMYMAP_FindMapInfo(id, &unread) == 0)
            return std::nullopt;  // As most ids that are region keys are: nothing to copy.
        if (auto copy = FindCopy(COMMONMYMAP_GetArrayMyMapMarker, id))
            return copy;
        if (auto copy = FindCopy(COMMONMYMAP_GetArrayMyMapPoint, id))
            return copy;
    }
    return std::nullopt;
}

/// The description of the map object with this id, if the store holds one.
std::optional<CString> DescribeMapObject(int id, int kindText) {
    const auto object = CopyOfMapObject(id);
    if (!object)
        return std::nullopt;
    const int label = object->Type == MAP_MARKER_LINE ? kTextLineName : kTextAreaName;
    const CString kind =
        kindText == kKindOfObject ? COMMONMYMAP_GetMarkerType(*object) : LoadText(kindText);
    return DescribeArea(label, COMMONMYMAP_GetMarkerName(*object), kind);
}

/// These speeds are whole km/h, whatever unit the user chose.
CString PlaceWithSpeeds(const CString& place, const _tagAlarmInfo& alarm) {
    return Formatted(_T("%s, %s(%dkm/h), %s(%dkm/h)"), place, LoadText(kTextReportedSpeed),
                     alarm.Param3, LoadText(kTextVehicleSpeed), SpeedAtAlarm(alarm) / 10);
}

CString AreaDetail(const _tagAlarmInfo& alarm) {
    return FormatAreaText(alarm);
}

CString AreaWithSuffixDetail(const _tagAlarmInfo& alarm) {
    CString detail = FormatAreaText(alarm);
    if (const auto state = NameOfValue(kLabelledStates, alarm.Param3))
        detail.AppendFormat(_T(",%s(%s)"), LoadText(kTextAreaState), *state);
    return detail;
}

CString SpeedDetail(const _tagAlarmInfo& alarm) {
    return PlaceWithSpeeds(FormatAreaText(alarm), alarm);
}

CString RoadSpeedDetail(const _tagAlarmInfo& alarm) {
    // The language file decides how many kinds there are. An unsigned sum cannot overflow.
    const auto kind = static_cast<int>(kTextFirstRoadKind + static_cast<unsigned>(alarm.Param1));
    return PlaceWithSpeeds(Formatted(_T("%s(%s)"), LoadText(kTextRoad), LoadText(kind)), alarm);
}

CString LabelledStateDetail(const _tagAlarmInfo& alarm) {
    const auto state = NameOfValue(kLabelledStates, alarm.Param3);
    if (!state)
        return {};
    return Formatted(_T("%s, %s(%s)"), FormatAreaText(alarm), LoadText(kTextAreaState), *state);
}

CString StateTextDetail(const _tagAlarmInfo& alarm) {
    const auto state = NameOfValue(kStateTexts, alarm.Param3);
    if (!state)
        return {};
    return Formatted(_T("%s, %s"), FormatAreaText(alarm, kTextKindInStateText), *state);
}

CString CountsDetail(const _tagAlarmInfo& alarm) {
    return Formatted(_T("%s(%d),%s(%d)%s"), LoadText(kTextFirstCount), alarm.Param1,
                     LoadText(kTextSecondCount), alarm.Param2, LoadText(kTextCountUnit));
}

/// In place of a row's name: the name is one of kNamesByState.
constexpr int kNamedByState = 0;

struct AreaRow {
    int StartType;
    int Name;
    CString (*Detail)(const _tagAlarmInfo& alarm);  ///< Null leaves the client's buffer alone.
};

constexpr AreaRow kAreaRows[] = {
    {200, 84100, AreaDetail},
    {211, 84111, AreaWithSuffixDetail},
    {212, 84112, AreaWithSuffixDetail},
    {213, kNamedByState, CountsDetail},
    {300, 31148, SpeedDetail},
    {301, 31149, SpeedDetail},
    {302, 31150, LabelledStateDetail},
    {303, 31151, LabelledStateDetail},
    {304, 31152, nullptr},
    {305, 31153, nullptr},
    {306, 31154, nullptr},
    {307, 31155, nullptr},
    {308, 31164, StateTextDetail},
    {309, 31162, SpeedDetail},
    {310, 31163, SpeedDetail},
    {311, 31165, RoadSpeedDetail},
};

}  // namespace

CString FormatAreaText(const _tagAlarmInfo& alarm, int kindText) {
    const int id = alarm.Param2;
    if (auto object = DescribeMapObject(id, kindText))
        return *std::move(object);
    if (_tagAdministrativeRegions region{}; COMMONMYMAP_FindAdministiveRegion(id, region) != 0) {
        return DescribeArea(kTextAreaName, ToCString(FieldText(region.Name)),
                            LoadText(kTextKindRegion));
    }
    return DescribeArea(kTextAreaId, Formatted(_T("%d"), id), LoadText(kTextKindUnknown));
}

bool FormatAreaAlarm(const _tagAlarmInfo& alarm, long /*device*/, CAlarmOutput& out) {
    const AreaRow* row = FindAlarmRow(kAreaRows, alarm);
    if (row == nullptr)
        return false;

    const CString name = row->Name == kNamedByState
                             ? NameOfValue(kNamesByState, alarm.Param3).value_or(CString())
                             : LoadText(row->Name);
    out.SetWordedText(name, IsAlarmEnd(alarm));
    if (row->Detail != nullptr)
        out.SetDetail(row->Detail(alarm));
    return true;
}
