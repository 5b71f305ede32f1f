#include "actions/action_slots.h"

#include <optional>

#include <vorndu/alarm_types.h>

namespace {

/// Consecutive start types that have consecutive slots.
struct SlotRun {
    int FirstSlot;
    int FirstType;
    int LastType;
};

/// The files rely on these places. Slots 12 to 15, and those from 80 on, belong to no type.
constexpr SlotRun kSlotRuns[] = {
    {0, 19, 26},    {8, 41, 44},    {16, 2, 2},     {17, 4, 4},     {18, 6, 6},     {19, 10, 11},
    {21, 14, 15},   {23, 18, 18},   {24, 9, 9},     {25, 27, 34},   {33, 46, 47},   {35, 3, 3},
    {36, 48, 49},   {38, 151, 151}, {39, 153, 153}, {40, 155, 155}, {41, 157, 157}, {42, 159, 159},
    {43, 162, 162}, {44, 166, 166}, {45, 216, 216}, {46, 200, 215}, {62, 217, 219}, {65, 300, 310},
    {76, 17, 17},   {77, 67, 67},   {78, 311, 311}, {79, 168, 168},
};

struct SlotRange {
    int First;
    int Last;
};

/// The factory default has values in these slots only; the others are all zero.
constexpr SlotRange kFactoryFilledSlots[] = {{0, 44}, {46, 74}, {76, 77}};
constexpr std::int32_t kFactorySlotCount = 3;
constexpr std::int16_t kFactorySlotWord = 30;
constexpr std::int32_t kLastSecondOfDay = 86399;

std::optional<int> SlotIndexOf(int type) {
    const int startType = StartTypeOf(type);
    for (const SlotRun& run : kSlotRuns) {
        if (startType >= run.FirstType && startType <= run.LastType)
            return run.FirstSlot + startType - run.FirstType;
    }
    return std::nullopt;
}

template <class Source, class Target>
void CopyHeaderValues(const Source& source, Target& target) {
    target.ArmEnable = source.ArmEnable;
    target.ArmBegin = source.ArmBegin;
    target.ArmEnd = source.ArmEnd;
}

}  // namespace

const _tagAlarmActionSlot* GetActionSlot(int type, const _tagAlarmDevAction& record,
                                         _tagAlarmAction* out) {
    const std::optional<int> index = SlotIndexOf(type);
    if (!index)
        return nullptr;

    const _tagAlarmActionSlot& slot = record.Slots[*index];
    if (out != nullptr) {
        out->AlarmType = StartTypeOf(type);
        CopyHeaderValues(record, *out);
        out->Slot = slot;
    }
    return &slot;
}

SlotSet PutActionSlot(const _tagAlarmAction& action, _tagAlarmDevAction& record) {
    SlotSet written;
    CopyHeaderValues(action, record);
    if (const std::optional<int> index = SlotIndexOf(action.AlarmType)) {
        record.Slots[*index] = action.Slot;
        written.set(*index);
    }
    return written;
}

_tagAlarmDevAction FactoryDefaultActions() {
    _tagAlarmDevAction record{};
    record.ArmEnable = 1;
    record.ArmEnd = kLastSecondOfDay;
    for (const SlotRange& range : kFactoryFilledSlots) {
        for (int index = range.First; index <= range.Last; ++index) {
            _tagAlarmActionSlot& slot = record.Slots[index];
            slot.SlotCount = kFactorySlotCount;
            slot.SlotWord1 = kFactorySlotWord;
            slot.SlotWord2 = kFactorySlotWord;
        }
    }
    return record;
}
