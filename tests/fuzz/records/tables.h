/// The exports that the records fuzzer calls, by the kind of handle that they take.
///
/// Missing are those that use files or paint, and those that no record or argument bears on.
#pragma once

#include "fuzz/call.h"

namespace fuzz {

extern const Calls kDeviceCalls;
extern const Calls kDeviceTextCalls;
extern const Calls kVehicleCalls;
extern const Calls kVehicleTextCalls;
extern const Calls kGroupCalls;

// These take none.
extern const Calls kAlarmCalls;
extern const Calls kGeoCalls;
extern const Calls kManagerCalls;
extern const Calls kSettingCalls;
extern const Calls kTextCalls;

/// Gives the feature bits, the server's generation and encoding, the thread's code page, the user's
/// rights and every key that the libraries act on a new value.
void ChooseSettings(Input& in);

/// Replaces all markers, points and lines.
void ChooseMapObjects(Input& in);

}  // namespace fuzz
