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

/// The name that the store gives objects of this type, in the language of the moment.
CString NameOfType(int type) {
    _tagGPSMapMarker record{};
    record.Type = type;
    return COMMONMYMAP_GetMarkerType(record);
}

/// The types whose name a language could make that of a line: those with a name of their own, and
/// one of those without, which the store names alike.
constexpr int kTypeWithoutName = 0;
constexpr int kTypesBesideLines[] = {MAP_MARKER_POINT, MAP_MARKER_TYPE_2, MAP_MARKER_TYPE_3,
                                     MAP_MARKER_TYPE_10, kTypeWithoutName};

/// Whether the store holds a line with this id. It hands the ids out in ascending order.
bool IsStoredLine(int id) {
    constexpr int kLeaveOutAllButLines = ~(1 << MAP_MARKER_LINE);
    int* lines = nullptr;
    int count = 0;
    COMMONMYMAP_GetArrayMyMapInfo(&lines, count, kLeaveOutAllButLines);
    if (count <= 0)
        return false;
    const bool found = std::binary_search(lines, lines + count, id);
    LIBCOMMON_Release(lines);
    return found;
}

/// Whether the object with this id, whose type has the name `kind`, is a line. The name tells,
/// unless the language gives another type the same name as a line's: then the list of the lines
/// does, which the store builds by walking all its objects.
bool IsLine(int id, const CString& kind) {
    const CString lineKind = NameOfType(MAP_MARKER_LINE);
    if (kind != lineKind)
        return false;
    const bool isNameShared = std::ranges::any_of(
        kTypesBesideLines, [&lineKind](int type) { return NameOfType(type) == lineKind; });
    return !isNameShared || IsStoredLine(id);
}

/// What the store answers about one object, question by question.
struct MapObjectReading {
    CString Name;
    CString Kind;  ///< The name of its type.

    bool operator==(const MapObjectReading&) const = default;
};

bool IsStored(int id) {
    _tagGPSMapMarkerEx* unread = nullptr;
    return COMMONMYMAP_FindMapInfo(id, &unread) != 0;
}

/// One reading of the object, or none once the store is seen not to hold it. For an id that it does
/// not hold the store gives no kind and the name of the region under that key, as if for an object,
/// so a reading without a kind counts only if the store still holds the object after it.
std::optional<MapObjectReading> ReadMapObject(int id, bool isNameFirst) {
    MapObjectReading reading;
    if (isNameFirst) {
        reading.Name = COMMONMYMAP_GetMarkerName(id);
        reading.Kind = COMMONMYMAP_GetMarkerType(id);
    } else {
        reading.Kind = COMMONMYMAP_GetMarkerType(id);
        reading.Name = COMMONMYMAP_GetMarkerName(id);
    }
    if (reading.Kind.IsEmpty() && !IsStored(id))
        return std::nullopt;
    return reading;
}

/// How many readings in a row must agree, and how many are made before the object is given up as
/// changing faster than it can be read.
constexpr int kReadingsThatAgree = 3;
constexpr int kMostReadings = 24;

/// The stored object with this id, if the store holds one. Another thread may delete or replace it
/// at any moment, and each answer comes from a hold of the store's lock of its own, so one reading
/// could join the name of one object to the type of the next. Readings in a row that agree are of
/// one object, for no user or server replaces an object again and again while it is read. One that
/// is deleted and added again while it is read gives readings without a kind while it is away: the
/// store is seen not to hold it after the first of them, unless it is back by then, and then the
/// readings beside that one do not agree with it. Each reading asks in the other order from the one
/// before, so that one question is asked twice with no other between: a writer that replaces the
/// object at every hold of the lock, as one in a loop can, then gets no two readings to agree.
/// Nothing is read through the pointer that FindMapInfo answers: the store may overwrite the object
/// meanwhile.
std::optional<MapObjectReading> ReadStableMapObject(int id) {
    if (!IsStored(id))
        return std::nullopt;  // As most ids that are region keys are.
    std::optional<MapObjectReading> last = ReadMapObject(id, true);
    int agreeing = 1;
    for (int reading = 1; last && reading < kMostReadings; ++reading) {
        std::optional<MapObjectReading> next = ReadMapObject(id, reading % 2 == 0);
        agreeing = next == last ? agreeing + 1 : 1;
        // Deleted meanwhile, the object is not found: its name may already be that of a region.
        if (agreeing == kReadingsThatAgree)
            return IsStored(id) ? std::move(next) : std::nullopt;
        last = std::move(next);
    }
    return std::nullopt;
}

/// The description of the map object with this id, if the store holds one.
std::optional<CString> DescribeMapObject(int id, int kindText) {
    const auto object = ReadStableMapObject(id);
    if (!object)
        return std::nullopt;
    const int label = IsLine(id, object->Kind) ? kTextLineName : kTextAreaName;
    const CString kind = kindText == kKindOfObject ? object->Kind : LoadText(kindText);
    return DescribeArea(label, object->Name, kind);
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
