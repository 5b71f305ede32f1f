/// The alarms that have a text and no detail. Each formatter answers whether the type is its own.
#pragma once

#include "texts/alarm_output.h"

/// The alarms whose name is a text of the language file.
bool FormatNamedAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);

/// The alarms of the twelve inputs, by the name that the device gives the input. One without a name
/// gets its end flag only.
bool FormatInputAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out);
