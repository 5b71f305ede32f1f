#include "actions/arm_action.h"

#include <utility>

#include "actions/record_file.h"

namespace {

constexpr WCHAR kDevFileName[] = _T("action_ex");
constexpr WCHAR kDefaultFileName[] = _T("default_ex");
constexpr WCHAR kOldDevFileName[] = _T("action");
constexpr WCHAR kOldDefaultFileName[] = _T("default");

}  // namespace

void CArmAction::HeldRecord::Set(const _tagAlarmDevAction& record, const SlotSet& changed) {
    Record = record;
    Kept |= changed;
}

void CArmAction::HeldRecord::FillFrom(const _tagAlarmDevAction& stored) {
    for (int index = 0; index < kSlotCount; ++index) {
        if (!Kept[index])
            Record.Slots[index] = stored.Slots[index];
    }
}

bool CArmAction::ActionFile::Replace(const std::vector<const _tagAlarmDevAction*>& records) {
    Unsaved = Unread || !ReplaceRecords(Path, records);
    return !Unsaved;
}

void CArmAction::Load(const CString& prefix) {
    m_devFile.Path = prefix + kDevFileName;
    m_defaultFile.Path = prefix + kDefaultFileName;
    ReadDevActions();
    ReadDefaultAction();
    ConvertOldFiles(prefix);
}

void CArmAction::GetDevAction(int vehiID, _tagAlarmDevAction& out) const {
    if (const auto held = m_records.find(vehiID); held != m_records.end())
        out = held->second.Record;
    else
        GetDefaultAction(out);
}

void CArmAction::GetDefaultAction(_tagAlarmDevAction& out) const {
    out = m_defaultStored ? m_default.Record : FactoryDefaultActions();
}

void CArmAction::StoreDevAction(int vehiID, const _tagAlarmDevAction& record,
                                const SlotSet& changed) {
    HeldRecord& held = m_records[vehiID];
    held.Set(record, changed);
    held.Record.VehiID = vehiID;
    m_devFile.Unsaved = true;
}

bool CArmAction::SaveDevActions() {
    if (m_defaultFile.Unsaved)
        WriteDefaultAction();
    return WriteDevActions();
}

bool CArmAction::SaveDefaultAction(const _tagAlarmDevAction& record, const SlotSet& changed) {
    StoreDefaultAction(record, changed);
    if (m_devFile.Unsaved)
        WriteDevActions();
    return WriteDefaultAction();
}

void CArmAction::ReadDevActions() {
    const auto take = [this](const _tagAlarmDevAction& stored) {
        const auto [entry, added] = m_records.try_emplace(stored.VehiID);
        HeldRecord& held = entry->second;
        if (added)
            held.Record = stored;
        else
            held.FillFrom(stored);
        held.Kept.set();
    };
    m_devFile.Unread = ReadRecords<_tagAlarmDevAction>(m_devFile.Path, take) == ReadResult::Failed;
}

void CArmAction::ReadDefaultAction() {
    bool taken = false;
    const auto take = [&](const _tagAlarmDevAction& stored) {
        if (std::exchange(taken, true))
            return;
        if (m_defaultFile.Unsaved)
            m_default.FillFrom(stored);
        else
            m_default.Record = stored;
        m_defaultStored = true;
    };
    m_defaultFile.Unread =
        ReadRecords<_tagAlarmDevAction>(m_defaultFile.Path, take) == ReadResult::Failed;
}

CArmAction::OldRecords CArmAction::ReadOldFiles(const CString& prefix) {
    OldRecords old;
    if (const auto records = m_devFile.Old.Read(prefix + kOldDevFileName)) {
        old.Vehicles.emplace();
        for (const _tagAlarmDevActionOld& record : *records)
            old.Vehicles->try_emplace(record.VehiID, record);
    }
    const auto defaults = m_defaultFile.Old.Read(prefix + kOldDefaultFileName);
    if (defaults && !defaults->empty())
        old.Default = defaults->front();
    return old;
}

void CArmAction::ConvertOldFiles(const CString& prefix) {
    const OldRecords old = ReadOldFiles(prefix);
    if (old.Vehicles) {
        for (const auto& [vehiID, oldRecord] : *old.Vehicles) {
            // One that is new to the store starts from zeros, not from the default.
            _tagAlarmDevAction record = m_records[vehiID].Record;
            const SlotSet converted = ConvertOldRecord(oldRecord, record);
            StoreDevAction(vehiID, record, converted);
        }
        m_devFile.Old.SetConverted();
    }
    if (old.Default) {
        _tagAlarmDevAction record = m_default.Record;
        const SlotSet converted = ConvertOldRecord(*old.Default, record);
        StoreDefaultAction(record, converted);
        m_defaultFile.Old.SetConverted();
    }

    // This also finishes the conversion of an earlier load, whose save failed.
    if (m_devFile.Old.IsConverted())
        WriteDevActions();
    if (m_defaultFile.Old.IsConverted())
        WriteDefaultAction();
}

void CArmAction::StoreDefaultAction(const _tagAlarmDevAction& record, const SlotSet& changed) {
    m_default.Set(record, changed);
    m_defaultStored = true;
    m_defaultFile.Unsaved = true;
}

bool CArmAction::WriteDevActions() {
    if (m_devFile.Unread)
        ReadDevActions();

    std::vector<const _tagAlarmDevAction*> records;
    records.reserve(m_records.size());
    for (const auto& [vehiID, held] : m_records)
        records.push_back(&held.Record);
    if (!m_devFile.Replace(records))
        return false;

    for (auto& [vehiID, held] : m_records)
        held.Kept.set();
    return m_devFile.Old.Retire();
}

bool CArmAction::WriteDefaultAction() {
    if (m_defaultFile.Unread)
        ReadDefaultAction();
    if (!m_defaultFile.Replace({&m_default.Record}))
        return false;

    // Unlike a vehicle's record, a saved default gives way to the file at the next load.
    m_default.Kept.reset();
    return m_defaultFile.Old.Retire();
}
