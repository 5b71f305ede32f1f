#include "texts/speed_alarms.h"

#include <vorndu/vorndu.h>

#include "foundation/bad_input.h"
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

struct SpeedUnit {
    double KilometresPerHour;
    const WCHAR* Symbol;

    /// A record's speed in this unit. It passes through single precision, which decides how a half
    /// is rounded: 123.45 km/h shows as 123.4.
    double Convert(int steps, float stepsPerKilometre) const {
        return static_cast<float>(steps) / stepsPerKilometre / KilometresPerHour;
    }
};

/// By the value of the setting.
constexpr SpeedUnit kSpeedUnits[] = {{1, _T("km/h")}, {1.6093, _T("mp/h")}, {1.852, _T("kn")}};

/// Null when the setting names no unit; then no speed is shown.
const SpeedUnit* ChosenSpeedUnit() {
    const int setting = COMMONINI_ReadIniInt(INI_KEY_SPEED_UNIT);
    return IsIndexOf(kSpeedUnits, setting) ? &kSpeedUnits[setting] : nullptr;
}

CString OverspeedDetail(const _tagAlarmInfo& alarm) {
    const SpeedUnit* unit = ChosenSpeedUnit();
    if (unit == nullptr)
        return {};
    return Formatted(_T("%s:%0.1f %s"), LoadText(kTextSpeed), unit->Convert(alarm.Param1, 100),
                     unit->Symbol);
}

CString FenceMarkerDetail(const _tagAlarmInfo& alarm) {
    const CString marker = COMMONMYMAP_GetMarkerName(alarm.Param1);
    return marker.IsEmpty() ? CString() : LoadText(kTextMarker) + marker;
}

CString FenceSpeedDetail(const _tagAlarmInfo& alarm) {
    const SpeedUnit* unit = ChosenSpeedUnit();
    if (unit == nullptr)
        return {};

    const auto speed = [unit](int label, int tenths) {
        return Formatted(_T("%s:%0.2f %s"), LoadText(label), unit->Convert(tenths, 10),
                         unit->Symbol);
    };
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
    if (StartTypeOf(alarm.AlarmType) != ALARM_TYPE_OVERSPEED)
        return false;

    const bool ended = IsAlarmEnd(alarm);
    out.SetDetail(ended ? CString() : OverspeedDetail(alarm));
    if (const auto name = NameOfValue(kSpeedAlarmNames, alarm.AlarmParam))
        out.SetWordedText(*name, ended);
    else
        out.SetText({}, ended);
    return true;
}

int SpeedAtAlarm(const _tagAlarmInfo& alarm) {
    _tagGPSVehicleGps sample{};
    sample.SpeedFuel = alarm.SpeedFuel;
    return sample.Speed();
}
