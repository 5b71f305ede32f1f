/// Display names for the numbers by which devices and servers report alarms and errors.
#pragma once

#include <vorndu/alarm_types.h>
#include <vorndu/api.h>

/// The name of a start type. Text 27002 for one that has no name, and for every other number.
VORNDU_API CString GetAlarmType(int alarmType);

/// The message of an error code. Text 10534 for one that is unknown.
VORNDU_API CString GETErrorString(int errorCode);
