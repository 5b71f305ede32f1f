#include "actions/arm_action.h"

#include <utility>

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

void CArmAction::ActionFile::SetPath(const CString& path) {
    // A change that one file lacks is no reason to overwrite another.
    if (path != Path)
        Unsaved = false;
    Path = path;
    LastRead = ReadResult::Failed;
}

bool CArmAction::ActionFile::Replace(const std::vector<const _tagAlarmDevAction*>& records) {
    Unsaved = LastRead == ReadResult::Failed || !ReplaceRecords(Path, records);
    if (!Unsaved)
        LastRead = ReadResult::Read;
    return !Unsaved;
}

void CArmAction::Load(const CString& prefix) {
    m_devFile.SetPath(prefix + kDevFileName);
    m_defaultFile.SetPath(prefix + kDefaultFileName);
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
    m_devFile.LastRead = ReadRecords<_tagAlarmDevAction>(m_devFile.Path, take);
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
    m_defaultFile.LastRead = ReadRecords<_tagAlarmDevAction>(m_defaultFile.Path, take);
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
    // Unlike a vehicle's record, the default holds against its file only while it is unsaved.
    if (!m_defaultFile.Unsaved)
        m_default.Kept.reset();
    m_default.Set(record, changed);
    m_defaultStored = true;
    m_defaultFile.Unsaved = true;
}

bool CArmAction::WriteDevActions() {
    if (m_devFile.LastRead != ReadResult::Read)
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
    if (m_defaultFile.LastRead != ReadResult::Read)
        ReadDefaultAction();
    return m_defaultFile.Replace({&m_default.Record}) && m_defaultFile.Old.Retire();
}
