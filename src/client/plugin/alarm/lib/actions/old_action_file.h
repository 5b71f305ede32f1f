#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "actions/old_records.h"

/// A file of the older form, from the load that finds it until it is deleted.
///
/// Its content must be converted once only, or it would undo the edits made since. So a file that
/// is converted and cannot be deleted gets a marker: a sibling that holds the content's hash.
class COldActionFile {
public:
    using Records = std::vector<_tagAlarmDevActionOld>;

    /// The whole records, in the file's order. None when the file is missing, has been converted
    /// before, or it or its marker cannot be read.
    std::optional<Records> Read(const CString& path);

    /// Says that the store has taken the records of the last Read.
    void SetConverted() { m_convertedHash = m_readHash; }

    /// Whether the file is converted and waits for Retire.
    bool IsConverted() const { return m_convertedHash.has_value(); }

    /// Deletes or marks a converted file; call it once the converted form is on disk. Answers false
    /// when a new store would convert the file again.
    bool Retire();

private:
    CString MarkerPath() const;
    bool Delete() const;

    CString m_path;
    std::uint64_t m_readHash = 0;
    std::optional<std::uint64_t> m_convertedHash;
};
