/// The two ways from an alarm record to its display text, its end flag and its detail line.
///
/// Both keep no state. `text` is never null. `detail` holds `detailLen` characters; a null one, or
/// a length below 1, gets no detail.
#pragma once

#include <vornalarm/vornalarm.h>

/// Words the alarm in the way of its type, with the names that the fleet and the user's map give.
/// `device` is the main device of the alarm's vehicle. Answers 0 when the type has no wording of
/// its own and is shown by its number, else 1.
int FormatAlarmByType(const _tagAlarmInfo& alarm, long device, _tagAlarmText* text, WCHAR* detail,
                      int detailLen);

/// Words the alarm without asking the fleet, which leaves few types with a name. Answers 0 when the
/// type is shown by its number, else 1.
int FormatAlarmGeneric(const _tagAlarmInfo& alarm, _tagAlarmText* text, WCHAR* detail,
                       int detailLen);
