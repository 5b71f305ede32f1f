#include "texts/alarm_formatter.h"

#include <algorithm>

#include "foundation/wide_text.h"
#include "texts/alarm_rows.h"
#include "texts/area_alarms.h"
#include "texts/device_alarms.h"
#include "texts/plain_alarms.h"
#include "texts/report_alarms.h"
#include "texts/speed_alarms.h"

namespace {

enum TextId {
    kTextUnnamedAlarm = 31001,
};

/// Words the alarm and answers true when its type is one of the family's; else touches nothing.
using FamilyFormatter = bool (*)(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// Each family lists its types in its own table, and no type is in two.
constexpr FamilyFormatter kFamilies[] = {
    FormatSpeedAlarm, FormatNamedAlarm, FormatInputAlarm,   FormatFenceAlarm,  FormatDeviceAlarm,
    FormatAreaAlarm,  FormatFileAlarm,  FormatStationAlarm, FormatDriverAlarm,
};

/// For these the full formatter leaves the text and the detail as the client passed them.
constexpr int kUnwordedTypes[] = {101, 102, 103, 104, 105, 106, 107, 108, 111, 114, 115, 132};

/// The types, beside the fence alarms, that the generic formatter can name.
constexpr NamedValue kGenericNames[] = {
    {17, 31016}, {35, 31037},  {36, 31038},  {37, 31039},  {38, 31040},
    {67, 31017}, {121, 31123}, {122, 31124}, {123, 31122},
};

void FormatTypeNumber(int type, CAlarmOutput& out) {
    out.SetText(Formatted(_T("%s(%d)"), LoadText(kTextUnnamedAlarm), type), /*ended=*/true);
}

void FormatGenericFence(const _tagAlarmInfo& alarm, FenceKind kind, CAlarmOutput& out) {
    if (kind == FenceKind::Speed)
        FormatFenceSpeed(alarm, out);

    const CString name = FormatFenceName(alarm);
    if (name.IsEmpty())
        out.SetText(LoadText(kTextUnnamedAlarm), /*ended=*/false);
    else
        out.SetText(name, /*ended=*/true);
}

}  // namespace

int FormatAlarmByType(const _tagAlarmInfo& alarm, long device, _tagAlarmText* text, WCHAR* detail,
                      int detailLen) {
    CAlarmOutput out(*text, detail, detailLen);
    for (const FamilyFormatter format : kFamilies) {
        if (format(alarm, device, out))
            return 1;
    }
    if (std::count(std::begin(kUnwordedTypes), std::end(kUnwordedTypes), alarm.AlarmType) != 0)
        return 1;

    FormatTypeNumber(alarm.AlarmType, out);
    return 0;
}

int FormatAlarmGeneric(const _tagAlarmInfo& alarm, _tagAlarmText* text, WCHAR* detail,
                       int detailLen) {
    CAlarmOutput out(*text, detail, detailLen);
    if (const auto name = NameOfValue(kGenericNames, alarm.AlarmType)) {
        out.SetText(*name, /*ended=*/false);
        return 1;
    }
    if (const auto kind = FenceKindOf(alarm)) {
        FormatGenericFence(alarm, *kind, out);
        return 1;
    }
    FormatTypeNumber(alarm.AlarmType, out);
    return 0;
}
