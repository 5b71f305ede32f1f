#include <algorithm>

#include "fuzz/engine.h"
#include "fuzz/records/tables.h"

namespace fuzz {
namespace {

void FormatAlarm(Input& in, const _tagAlarmInfo* alarm) {
    _tagAlarmText text{};
    std::vector<WCHAR> detail(in.OneIn(2) ? in.Below(16) : 1024);
    PA_FormatAlarmString(alarm, in.Id(), &text, detail.data(), static_cast<int>(detail.size()));
    Require(std::count(std::begin(text.Text), std::end(text.Text), 0) > 0, "an alarm's text ends");
}

/// Most of this library is the wording of alarms.
void FormatAlarms(Input& in) {
    for (int count = 0; count < 4; ++count)
        Call{FormatAlarm}(in);
}

void ListAlarmsOfVehicle(Input& in) {
    PA_GetAlarmLinkInfo(in.Id(), nullptr,
                        [](void* /*user*/, const _tagAlarmLinkInfo* info)
                            CALLBACK { PA_IsShowAlarm(&info->Alarm); });
}

void ListAlarmTypes(Input& in) {
    PA_GetAlarmShield(&in, [](void* /*user*/, const _tagAlarmTypeInfo* info)
                               CALLBACK { PA_FindAlarmShield(info->EndType, nullptr); });
}

}  // namespace

// Setting an action writes a file, which is the other fuzzer's business.
const Calls kAlarmCalls = {
    FormatAlarm,       FormatAlarms,       ListAlarmsOfVehicle, ListAlarmTypes, PA_FindAlarmShield,
    PA_GetAlarmHandle, PA_GetDefultAction, PA_GetDevAction,     PA_IsShowAlarm, PA_SendMsg,
};

}  // namespace fuzz
