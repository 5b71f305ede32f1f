/// The older form of the action records, which is read only to be converted.
#pragma once

#include "actions/action_slots.h"

struct _tagAlarmActionSlotOld {
    std::int32_t SlotValue;
    std::int32_t Flag0;     ///< Each FlagN that is not zero becomes bit N of SlotFlags.
    std::uint32_t Channel;  ///< Counted from 1.
    std::uint8_t SlotByte;
    std::uint8_t Unread1[3];
    std::int32_t Flag1;
    std::uint8_t Unread2[32];
    std::int32_t SlotCount;
    std::int32_t Flag2;
    std::int32_t Flag3;
    std::int32_t Flag4;
    std::int16_t SlotWord1;
    std::uint8_t Unread3[2];
    std::int32_t Flag5;
    std::int16_t SlotWord2;
    std::uint8_t Unread4[22];
};
static_assert(sizeof(_tagAlarmActionSlotOld) == 100);
static_assert(offsetof(_tagAlarmActionSlotOld, Flag1) == 16);
static_assert(offsetof(_tagAlarmActionSlotOld, SlotCount) == 52);
static_assert(offsetof(_tagAlarmActionSlotOld, SlotWord1) == 68);
static_assert(offsetof(_tagAlarmActionSlotOld, SlotWord2) == 76);

struct _tagAlarmDevActionOld {
    std::int32_t VehiID;
    std::int32_t ArmEnable;
    std::int32_t ArmBegin;
    std::int32_t ArmEnd;
    _tagAlarmActionSlotOld Slots[48];
};
static_assert(sizeof(_tagAlarmDevActionOld) == 4816);

/// Replaces the target's header and its slots 0 to 45, which it answers. The other slots stay.
SlotSet ConvertOldRecord(const _tagAlarmDevActionOld& old, _tagAlarmDevAction& target);
