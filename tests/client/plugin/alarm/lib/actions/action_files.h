/// Builds action records, and puts them into files and reads them back.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "support/alarm_plugin.h"
#include "support/test.h"

namespace test {

inline constexpr int kRecordSize = 13448;

inline CString ActionPath(const WCHAR* name) {
    return CString(kActionFolder) + name;
}

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

/// An action that its value tells from every other, in the header and in the slot.
inline _tagAlarmAction Action(int vehicle, int type, int value = 0) {
    _tagAlarmAction action{};
    action.VehiID = vehicle;
    action.AlarmType = type;
    action.ArmBegin = value;
    action.Slot.SlotValue = value;
    return action;
}

inline int SetDevAction(const _tagAlarmAction& action) {
    return PA_SetDevAction(1, &action);
}

inline int SetDefaultAction(const _tagAlarmAction& action) {
    return PA_SetDefultAction(&action);
}

inline _tagAlarmAction DefaultAction(int type) {
    _tagAlarmAction action = Action(0, type);
    EXPECT_EQ(PA_GetDefultAction(&action), 0);
    return action;
}

/// The bytes of a record that has this value in ArmBegin and in every SlotValue.
inline std::string Record(int vehicle, int value) {
    _tagAlarmDevAction record{};
    record.VehiID = vehicle;
    record.ArmBegin = value;
    for (_tagAlarmActionSlot& slot : record.Slots)
        slot.SlotValue = value;
    return BytesOf(record);
}

inline void PutInt(std::string& bytes, int offset, std::int32_t value) {
    bytes.replace(offset, sizeof(value), BytesOf(value));
}

/// The same in the older form.
inline std::string OldRecord(int vehicle, int value) {
    std::string bytes(4816, '\0');
    PutInt(bytes, 0, vehicle);
    PutInt(bytes, 8, value);
    for (int slot = 0; slot < 48; ++slot)
        PutInt(bytes, 16 + 100 * slot, value);
    return bytes;
}

inline std::vector<_tagAlarmDevAction> RecordsIn(const WCHAR* name) {
    const std::string bytes = ReadFile(ActionPath(name));
    EXPECT_EQ(bytes.size() % kRecordSize, 0u);
    std::vector<_tagAlarmDevAction> records(bytes.size() / kRecordSize);
    for (std::size_t index = 0; index < records.size(); ++index)
        std::memcpy(&records[index], bytes.data() + index * kRecordSize, kRecordSize);
    return records;
}

/// For each record of the file: its VehiID, its ArmBegin, and the values of slots 16 (type 2),
/// 17 (type 4) and 46 (type 200, the first that no conversion writes).
inline std::vector<std::string> Digest(const WCHAR* name) {
    std::vector<std::string> lines;
    for (const _tagAlarmDevAction& record : RecordsIn(name)) {
        std::string line = std::to_string(record.VehiID) + ": " + std::to_string(record.ArmBegin);
        for (const int slot : {16, 17, 46})
            line.append(" ").append(std::to_string(record.Slots[slot].SlotValue));
        lines.push_back(line);
    }
    return lines;
}

/// The names in the action folder.
inline std::vector<std::string> ActionFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host::HostPath(kActionFolder)))
        names.push_back(entry.path().filename());
    return names;
}

}  // namespace test
