/*
 * Words the alarms that need no detail, and leaves the detail buffer as it came. Named alarms are
 * looked up first in a table whose rows serve a start and its end, then in two tables that go by
 * the exact type. Input alarms take their name from the device, by the position of their type in
 * kIOInputTypes.
 */
#include "texts/plain_alarms.h"

#include <algorithm>

#include <vorndu/vorndu.h>

#include "foundation/wide_text.h"
#include "input_alarms.h"
#include "texts/alarm_rows.h"
#include "texts/text_ids.h"

namespace {

struct NamedRow {
    int StartType;
    int Name;
};

constexpr NamedRow kNamedRows[] = {
    {1, 31003},   {2, 31004},   {3, 31005},   {6, 31008},   {7, 31009},   {8, 31010},
    {13, 31015},  {18, 31025},  {49, 31072},  {151, 30048}, {155, 31142}, {159, 31144},
    {166, 31159}, {201, 84101}, {202, 84102}, {203, 84103}, {204, 84104}, {205, 84105},
    {206, 84106}, {207, 84107}, {208, 84108}, {209, 84109}, {210, 84110}, {214, 84114},
    {215, 84115}, {216, 84116}, {217, 84117}, {218, 84118}, {219, 84119},
};

/// Alarms whose text says by itself whether something starts or ends.
constexpr NamedValue kStartTexts[] = {{16, 31021}, {17, 31016}};
// These ends have texts of their own, so the table in which a type is found decides its end flag.
constexpr NamedValue kEndTexts[] = {{66, 31022}, {67, 31017}};

/// What follows the name. Only type 2 has anything: its first parameter, for two values of it.
CString NameSuffix(const _tagAlarmInfo& alarm) {
    constexpr int kSmallCount = 1;
    constexpr int kLargeCount = 5;
    // Compares the type as reported and not its start type, so the end of the same alarm gets no
    // suffix. A Param1 of 5 adds 5 and the unit; 3 adds nothing.
    if (alarm.AlarmType != ALARM_TYPE_2 ||
        (alarm.Param1 != kSmallCount && alarm.Param1 != kLargeCount))
        return {};
    return Formatted(_T("%d%s"), alarm.Param1, LoadText(kTextCountUnit));
}

}  // namespace

bool FormatNamedAlarm(const _tagAlarmInfo& alarm, long /*device*/, CAlarmOutput& out) {
    if (const NamedRow* row = FindAlarmRow(kNamedRows, alarm))
        out.SetWordedText(LoadText(row->Name) + NameSuffix(alarm), IsAlarmEnd(alarm));
    else if (const auto start = NameOfValue(kStartTexts, alarm.AlarmType))
        out.SetText(*start, /*ended=*/false);
    else if (const auto end = NameOfValue(kEndTexts, alarm.AlarmType))
        out.SetText(*end, /*ended=*/true);
    else
        return false;
    return true;
}

bool FormatInputAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out) {
    const int* type =
        std::find(std::begin(kIOInputTypes), std::end(kIOInputTypes), StartTypeOf(alarm.AlarmType));
    if (type == std::end(kIOInputTypes))
        return false;

    // The position in the list is the index under which the device is asked for the name, so
    // reordering kIOInputTypes would name the wrong inputs.
    const auto input = static_cast<int>(type - kIOInputTypes);
    const bool ended = IsAlarmEnd(alarm);
    const CString name = COMMONDEV_GetDevStr(device, DEVSTR_OWN_IO_NAME, input);
    // With an empty name the text would be just a blank and the start or end word.
    if (name.IsEmpty())
        out.SetEndFlag(ended);
    else
        out.SetWordedText(name, ended);
    return true;
}
