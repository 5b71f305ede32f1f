#pragma once

#include <map>
#include <optional>
#include <vector>

#include "actions/action_slots.h"
#include "actions/old_action_file.h"
#include "actions/record_file.h"

/// The alarm action store: the vehicles' records and the default one, and their two files.
///
/// Users enter these settings by hand, so no failure may lose any. A file is replaced in one step,
/// and never before it has been read. A change that could not be saved stays in the store, and the
/// next save of either file writes it.
class CArmAction {
public:
    virtual ~CArmAction() = default;

    /// Reads the files whose names follow the prefix, and converts those of the older form.
    /// Vehicles that are already held keep their records.
    void Load(const CString& prefix);

    /// The vehicle's record, or the default when it has none.
    void GetDevAction(int vehiID, _tagAlarmDevAction& out) const;

    /// The stored default, or that of the factory when there is none.
    void GetDefaultAction(_tagAlarmDevAction& out) const;

    /// Makes a copy of the record the vehicle's, without saving it. `changed` names the slots that
    /// the caller has set, as against those that it took over from GetDevAction.
    void StoreDevAction(int vehiID, const _tagAlarmDevAction& record, const SlotSet& changed);

    /// Both answer whether the next load will find what was saved.
    bool SaveDevActions();
    bool SaveDefaultAction(const _tagAlarmDevAction& record, const SlotSet& changed);

private:
    /// A record may be edited while its file cannot be read. When the file is read after all, it
    /// supplies the slots that were not edited.
    struct HeldRecord {
        void Set(const _tagAlarmDevAction& record, const SlotSet& changed);
        void FillFrom(const _tagAlarmDevAction& stored);

        _tagAlarmDevAction Record{};
        SlotSet Kept;  ///< The slots that reading the file does not replace.
    };

    struct ActionFile {
        void SetPath(const CString& path);
        bool Replace(const std::vector<const _tagAlarmDevAction*>& records);

        CString Path;
        /// Read once the store has all that the file holds. Until then each save tries again, even
        /// for a missing file, whose drive may have been away.
        ReadResult LastRead = ReadResult::Failed;
        bool Unsaved = false;  ///< The store holds a change that it lacks.
        COldActionFile Old;
    };

    struct OldRecords {
        std::optional<std::map<int, _tagAlarmDevActionOld>> Vehicles;
        std::optional<_tagAlarmDevActionOld> Default;
    };

    void ReadDevActions();
    void ReadDefaultAction();
    OldRecords ReadOldFiles(const CString& prefix);
    void ConvertOldFiles(const CString& prefix);
    void StoreDefaultAction(const _tagAlarmDevAction& record, const SlotSet& changed);
    bool WriteDevActions();
    bool WriteDefaultAction();

    std::map<int, HeldRecord> m_records;
    HeldRecord m_default;
    bool m_defaultStored = false;
    ActionFile m_devFile;
    ActionFile m_defaultFile;
};
