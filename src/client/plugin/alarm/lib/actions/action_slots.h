/// Where an alarm's action lies in a record, and what a record holds from the factory.
#pragma once

#include <bitset>
#include <type_traits>

#include <vornalarm/vornalarm.h>

inline constexpr int kSlotCount = std::extent_v<decltype(_tagAlarmDevAction::Slots)>;

/// Some of a record's slots.
using SlotSet = std::bitset<kSlotCount>;

/// The slot of a start or end type, or null when it has none. With a slot, `out` gets the start
/// type, the record's three header values and the slot; its VehiID is left alone.
const _tagAlarmActionSlot* GetActionSlot(int type, const _tagAlarmDevAction& record,
                                         _tagAlarmAction* out);

/// Writes the action's three header values into the record, and its slot when its type has one.
/// Answers the slots that were written.
SlotSet PutActionSlot(const _tagAlarmAction& action, _tagAlarmDevAction& record);

_tagAlarmDevAction FactoryDefaultActions();
