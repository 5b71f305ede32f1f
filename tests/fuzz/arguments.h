/// Arbitrary values of the types that the exports take.
#pragma once

#include <type_traits>

#include <vornalarm/vornalarm.h>
#include <vorndu/vorndu.h>

#include "fuzz/input.h"

namespace fuzz {

// Chance alone would seldom give a record the ids, kinds and lists that lead somewhere. These
// choose those fields anew, and leave the others as they are.
void Steer(Input& in, _GPSVehicleState& state);
void Steer(Input& in, _tagAdministrativeRegions& region);
void Steer(Input& in, _tagAlarmAction& action);
void Steer(Input& in, _tagAlarmDevInfo& alarm);
void Steer(Input& in, _tagAlarmInfo& alarm);
void Steer(Input& in, _tagGPSAppInfo& info);
void Steer(Input& in, _tagGPSDEVDevInfo& update);
void Steer(Input& in, _tagGPSDEVGroup& group);
void Steer(Input& in, _tagGPSDevInfo& info);
void Steer(Input& in, _tagGPSFile& file);
void Steer(Input& in, _tagGPSMapMarker& marker);
void Steer(Input& in, _tagGPSVehiDevRelation& relation);
void Steer(Input& in, _tagGPSVehicleGps& gps);
void Steer(Input& in, _tagGPSVehicleStateExDataAlarm& data);
void Steer(Input& in, _tagUserPrivilege& privilege);

/// A number, a text or a record.
template <class Value>
Value Any(Input& in) {
    if constexpr (std::is_same_v<Value, CString>) {
        return in.WideText();
    } else if constexpr (std::is_floating_point_v<Value>) {
        return in.OneIn(2) ? in.Raw<Value>() : static_cast<Value>(in.Number());
    } else if constexpr (std::is_integral_v<Value>) {
        return static_cast<Value>(in.Number());
    } else {
        static_assert(std::is_trivially_copyable_v<Value> && !std::is_pointer_v<Value>);
        Value record;
        std::memcpy(&record, in.Block(sizeof record).data(), sizeof record);
        if constexpr (requires { Steer(in, record); }) {
            if (!in.OneIn(16))
                Steer(in, record);
        }
        return record;
    }
}

int AnyAlarmType(Input& in);

}  // namespace fuzz
