/*
 * Writes the names and details of overspeed and fence alarms, with speeds in the unit that the
 * settings choose. FormatFenceAlarm and FormatSpeedAlarm first match the alarm's type and answer
 * false, with the output untouched, when it is not their own. A fence alarm's row gives both its
 * name and its kind, and the kind decides between a marker's name alone and the name with three
 * speeds. Speeds reach SpeedIn as whole steps, hundredths of a km/h for overspeed and tenths for
 * fences.
 */
#include "texts/speed_alarms.h"

#include <vorndu/vorndu.h>

#include "foundation/bad_input.h"
#include "foundation/display_units.h"
#include "texts/alarm_rows.h"

namespace {

enum TextId {
    kTextMarker = 31052,
    kTextSpeed = 31110,
    kTextFenceSecondSpeed = 31111,
    kTextFenceThirdSpeed = 31112,
};

/// By the speed alarm's AlarmParam.
constexpr NamedValue kSpeedAlarmNames[] = {{0, 31067}, {1, 31026}};

struct FenceRow {
    int StartType;
    int Name;
    FenceKind Kind;
};

constexpr FenceRow kFenceRows[] = {
    {27, 31027, FenceKind::Marker}, {28, 31028, FenceKind::Marker}, {29, 31029, FenceKind::Speed},
    {30, 31030, FenceKind::Speed},  {31, 31031, FenceKind::Speed},  {32, 31032, FenceKind::Speed},
    {33, 31033, FenceKind::Marker}, {34, 31034, FenceKind::Marker},
};

/// A record's speed in the unit. It passes through single precision, which decides how a half is
/// rounded: 123.45 km/h shows as 123.4.
double SpeedIn(const DisplayUnit& unit, int steps, float stepsPerKilometre) {
    return static_cast<float>(steps) / stepsPerKilometre / unit.Kilometres;
}

/// Null when the setting names no unit; then no speed is shown.
const DisplayUnit* ChosenSpeedUnit() {
    const int setting = COMMONINI_ReadIniInt(INI_KEY_SPEED_UNIT);
    // The setting is an index into the table, so it is checked before use; one outside would read
    // past the end.
    return IsIndexOf(kDisplayUnits, setting) ? &kDisplayUnits[setting] : nullptr;
}

CString OverspeedDetail(const _tagAlarmInfo& alarm) {
    const DisplayUnit* unit = ChosenSpeedUnit();
    if (unit == nullptr)
        return {};
    return Formatted(_T("%s:%0.1f %s"), LoadText(kTextSpeed), SpeedIn(*unit, alarm.Param1, 100),
                     unit->SpeedWord);
}

CString FenceMarkerDetail(const _tagAlarmInfo& alarm) {
    const CString marker = COMMONMYMAP_GetMarkerName(alarm.Param1);
    return marker.IsEmpty() ? CString() : LoadText(kTextMarker) + marker;
}

CString FenceSpeedDetail(const _tagAlarmInfo& alarm) {
    const DisplayUnit* unit = ChosenSpeedUnit();
    if (unit == nullptr)
        return {};

    const auto speed = [unit](int label, int tenths) {
        return Formatted(_T("%s:%0.2f %s"), LoadText(label), SpeedIn(*unit, tenths, 10),
                         unit->SpeedWord);
    };
    // Param1 holds the marker here, so the first speed comes from SpeedAtAlarm. In a unit of one
    // kilometre, 805 tenths show as 80.50.
    return Formatted(
        _T("%s%s %s, %s, %s"), LoadText(kTextMarker), COMMONMYMAP_GetMarkerName(alarm.Param1),
        speed(kTextSpeed, SpeedAtAlarm(alarm)), speed(kTextFenceSecondSpeed, alarm.Param2),
        speed(kTextFenceThirdSpeed, alarm.Param3));
}

}  // namespace

std::optional<FenceKind> FenceKindOf(const _tagAlarmInfo& alarm) {
    const FenceRow* row = FindAlarmRow(kFenceRows, alarm);
    return row != nullptr ? std::optional(row->Kind) : std::nullopt;
}

CString FormatFenceName(const _tagAlarmInfo& alarm) {
    const FenceRow* row = FindAlarmRow(kFenceRows, alarm);
    if (row == nullptr)
        return {};
    return LoadText(row->Name) + StartOrEndWord(IsAlarmEnd(alarm));
}

void FormatFenceSpeed(const _tagAlarmInfo& alarm, CAlarmOutput& out) {
    out.SetDetail(FenceSpeedDetail(alarm));
}

bool FormatFenceAlarm(const _tagAlarmInfo& alarm, long /*device*/, CAlarmOutput& out) {
    const std::optional<FenceKind> kind = FenceKindOf(alarm);
    if (!kind)
        return false;

    if (kind == FenceKind::Marker)
        out.SetDetail(FenceMarkerDetail(alarm));
    else
        FormatFenceSpeed(alarm, out);
    // Clients expect a fence alarm's end flag to follow its kind, for its start and its end alike.
    out.SetText(FormatFenceName(alarm), /*ended=*/kind == FenceKind::Marker);
    return true;
}

bool FormatSpeedAlarm(const _tagAlarmInfo& alarm, long /*device*/, CAlarmOutput& out) {
    // An end type maps to the same start type, so both get past this test and IsAlarmEnd tells
    // them apart.
    if (StartTypeOf(alarm.AlarmType) != ALARM_TYPE_OVERSPEED)
        return false;

    const bool ended = IsAlarmEnd(alarm);
    out.SetDetail(ended ? CString() : OverspeedDetail(alarm));
    // AlarmParam 0 or 1 picks a name. Any other value leaves the text empty, yet the alarm still
    // counts as handled.
    if (const auto name = NameOfValue(kSpeedAlarmNames, alarm.AlarmParam))
        out.SetWordedText(*name, ended);
    else
        out.SetText({}, ended);
    return true;
}

int SpeedAtAlarm(const _tagAlarmInfo& alarm) {
    // SpeedFuel is read through Speed() of an otherwise zeroed sample, so the rule for unpacking
    // it stays in one place.
    _tagGPSVehicleGps sample{};
    sample.SpeedFuel = alarm.SpeedFuel;
    return sample.Speed();
}
