/// What the formatters' tables have in common.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include <vornalarm/vornalarm.h>
#include <vorndu/alarm_types.h>

#include "foundation/language.h"

/// The row of the alarm, or null. One row serves a start type and its end type.
template <class Row, std::size_t Count>
constexpr const Row* FindAlarmRow(const Row (&rows)[Count], const _tagAlarmInfo& alarm) {
    const int startType = StartTypeOf(alarm.AlarmType);
    for (const Row& row : rows) {
        if (row.StartType == startType)
            return &row;
    }
    return nullptr;
}

/// For an alarm that has a row: whether the record reports its end.
constexpr bool IsAlarmEnd(const _tagAlarmInfo& alarm) {
    return alarm.AlarmType != StartTypeOf(alarm.AlarmType);
}

/// A value of a record's field, and the id of the text that names it.
struct NamedValue {
    int Value;
    int Text;
};

/// The value's name, if the table lists the value. The language file may still leave it empty.
inline std::optional<CString> NameOfValue(std::span<const NamedValue> names, int value) {
    for (const NamedValue& name : names) {
        if (name.Value == value)
            return LoadText(name.Text);
    }
    return std::nullopt;
}
