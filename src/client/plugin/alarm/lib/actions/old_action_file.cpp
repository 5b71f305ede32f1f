#include "actions/old_action_file.h"

#include <span>

#include "actions/record_file.h"

namespace {

constexpr WCHAR kMarkerSuffix[] = _T(".converted");

/// FNV-1a. Markers outlive a build of the library, which rules out std::hash.
std::uint64_t HashOf(const COldActionFile::Records& records) {
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t hash = kOffsetBasis;
    for (const std::byte byte : std::as_bytes(std::span(records)))
        hash = (hash ^ std::to_integer<std::uint64_t>(byte)) * kPrime;
    return hash;
}

template <class Record>
ReadResult ReadAll(const CString& path, std::vector<Record>& records) {
    return ReadRecords<Record>(path, [&](const Record& record) { records.push_back(record); });
}

}  // namespace

std::optional<COldActionFile::Records> COldActionFile::Read(const CString& path) {
    if (path != m_path) {
        m_path = path;
        m_convertedHash.reset();
    }

    Records records;
    const ReadResult result = ReadAll(m_path, records);
    if (result == ReadResult::Missing)
        DeleteFileW(MarkerPath());
    if (result != ReadResult::Read)
        return std::nullopt;

    m_readHash = HashOf(records);
    if (m_convertedHash == m_readHash)
        return std::nullopt;

    m_convertedHash.reset();
    std::vector<std::uint64_t> marker;
    if (ReadAll(MarkerPath(), marker) == ReadResult::Failed)
        return std::nullopt;
    if (!marker.empty() && marker.front() == m_readHash) {
        Delete();
        return std::nullopt;
    }
    return records;
}

bool COldActionFile::Retire() {
    if (!m_convertedHash)
        return true;

    // The save that succeeds may come long after the conversion, when the content is another.
    Records records;
    const ReadResult result = ReadAll(m_path, records);
    const bool same = result == ReadResult::Read && HashOf(records) == m_convertedHash;
    const bool gone = result == ReadResult::Missing || (same && Delete());
    if (!gone && !ReplaceRecords<std::uint64_t>(MarkerPath(), {&*m_convertedHash}))
        return false;

    m_convertedHash.reset();
    return true;
}

CString COldActionFile::MarkerPath() const {
    return m_path + kMarkerSuffix;
}

bool COldActionFile::Delete() const {
    if (!DeleteFileW(m_path))
        return false;

    DeleteFileW(MarkerPath());
    return true;
}
