#include "actions/old_records.h"

#include "foundation/bits.h"

namespace {

/// The last two slots of the older form are not carried over.
constexpr int kConvertedSlotCount = 46;

_tagAlarmActionSlot ConvertOldSlot(const _tagAlarmActionSlotOld& old) {
    _tagAlarmActionSlot slot{};
    slot.SlotValue = old.SlotValue;
    // Channel 0 becomes bit 31, as it has in every file converted so far.
    slot.ChannelMask = BitMask(static_cast<int>(old.Channel - 1));
    slot.SlotByte = old.SlotByte;
    slot.SlotCount = old.SlotCount;
    slot.SlotWord1 = old.SlotWord1;
    slot.SlotWord2 = old.SlotWord2;

    int bit = 0;
    for (const int flag : {old.Flag0, old.Flag1, old.Flag2, old.Flag3, old.Flag4, old.Flag5}) {
        if (flag != 0)
            slot.SlotFlags |= static_cast<std::uint8_t>(BitMask(bit));
        ++bit;
    }
    return slot;
}

}  // namespace

SlotSet ConvertOldRecord(const _tagAlarmDevActionOld& old, _tagAlarmDevAction& target) {
    target.VehiID = old.VehiID;
    target.ArmEnable = old.ArmEnable;
    target.ArmBegin = old.ArmBegin;
    target.ArmEnd = old.ArmEnd;

    SlotSet converted;
    for (int index = 0; index < kConvertedSlotCount; ++index) {
        target.Slots[index] = ConvertOldSlot(old.Slots[index]);
        converted.set(index);
    }
    return converted;
}
