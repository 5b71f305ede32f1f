/// Files that are a row of records of one size, with nothing before, between or after them.
#pragma once

#include <functional>
#include <vector>

#include <vornplatform/vornplatform.h>

enum class ReadResult {
    Read,
    Missing,
    Failed,  ///< The file is there, and what it holds is not known, or only in part.
};

namespace detail {

ReadResult ReadRecords(const CString& path, void* buffer, UINT recordSize,
                       const std::function<void()>& take);
bool ReplaceRecords(const CString& path, const std::vector<const void*>& records, UINT recordSize);

}  // namespace detail

/// Calls `take(record)` for each whole record. A shorter tail is ignored.
template <class Record, class Take>
ReadResult ReadRecords(const CString& path, Take take) {
    Record record;
    return detail::ReadRecords(path, &record, sizeof(Record), [&] { take(record); });
}

/// Answers true when the file holds these records and is on disk. After a failure or a crash it is
/// the old file or the new one.
template <class Record>
bool ReplaceRecords(const CString& path, const std::vector<const Record*>& records) {
    return detail::ReplaceRecords(path, {records.begin(), records.end()}, sizeof(Record));
}
