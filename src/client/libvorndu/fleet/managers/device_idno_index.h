#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include <vorndu/device_records.h>

#include "fleet/model/report_lines.h"

class CVehicleBase;
class CDevBase;

/// Which vehicle holds the device with an IDNO. It takes no lock; its owner does.
///
/// Every report is looked up here, and in a large fleet the time goes into cache misses: the
/// vehicle's and the device's lines are a miss each whenever the fleet outgrows the cache. So what
/// a look-up must read before it knows those lines is kept small and apart from the rest, where it
/// is read far more often for its size than any vehicle is, and so tends to stay in the cache while
/// the vehicles do not: a byte of the IDNO's hash for each slot, the entry that each slot names,
/// and each entry's vehicle and device. The IDNOs themselves lie apart, and are compared while the
/// vehicle's and the device's lines are on their way.
class CDeviceIdnoIndex {
public:
    /// What a look-up finds: the vehicle, or null, and the lines that a report to the device
    /// writes, as they were when the device was added.
    struct Entry {
        CVehicleBase* Vehicle = nullptr;
        ReportLines DeviceLines;
    };

    /// An IDNO is at most its field wide; a longer one is never held.
    static constexpr std::size_t kIdnoWidth = sizeof(_tagGPSVehiDevRelation::DevIDNO);

    Entry Find(std::string_view idno) const {
        return Find(idno, [](const Entry& /*likely*/) {});
    }
    /// Hands `ahead` each entry whose slot's tag is the IDNO's, before that entry's IDNO is
    /// compared, so that what the caller asks of it can arrive during the comparison. That is
    /// nearly always the one entry found, and rarely another or none.
    template <class Ahead>
    Entry Find(std::string_view idno, Ahead ahead) const;

    /// A device that has a vehicle keeps it.
    void Add(std::string_view idno, CVehicleBase& vehicle, const CDevBase& device);
    /// Answers whether the device had a vehicle. The IDNO keeps its entry until the next Reset, so
    /// that no search is cut short.
    bool Remove(std::string_view idno);
    /// Empties the index, and makes room for this many devices.
    void Reset(std::size_t expectedSize);

private:
    /// The tag of a free slot; a taken one's is never 0.
    static constexpr std::uint8_t kFree = 0;

    /// The length comes first, so that a comparison reads the bytes at the start alone.
    struct Idno {
        std::uint8_t Length = 0;
        char Text[kIdnoWidth] = {};

        static_assert(kIdnoWidth <= std::numeric_limits<std::uint8_t>::max(),
                      "a held IDNO's length must fit its byte");

        std::string_view Get() const { return {Text, Length}; }
    };

    static std::size_t HashOf(std::string_view idno) { return std::hash<std::string_view>()(idno); }
    static std::uint8_t TagOf(std::size_t hash) {
        // The top byte of the hash, which a slot's number uses only in a table of more than 2^56
        // slots (2^24 in a 32-bit build); there the tag is a weaker filter, never a wrong one.
        constexpr int kTopByteShift =
            std::numeric_limits<std::size_t>::digits - std::numeric_limits<std::uint8_t>::digits;
        // As many as there are tags other than kFree.
        constexpr unsigned kTakenTags = std::numeric_limits<std::uint8_t>::max();
        return static_cast<std::uint8_t>(kFree + 1 + (hash >> kTopByteShift) % kTakenTags);
    }

    /// The IDNO's slot, or the free one that it would get.
    std::size_t SlotOf(std::string_view idno, std::size_t hash) const;
    void Grow();

    // The slots: a power of two of them, never more than half taken.
    std::vector<std::uint8_t> m_tags = std::vector<std::uint8_t>(1, kFree);
    std::vector<std::uint32_t> m_entryOfSlot = std::vector<std::uint32_t>(1);
    // The entries, in the order in which their IDNOs were first added.
    std::vector<Entry> m_entries;
    std::vector<Idno> m_idnos;
};

template <class Ahead>
CDeviceIdnoIndex::Entry CDeviceIdnoIndex::Find(std::string_view idno, Ahead ahead) const {
    if (idno.size() > kIdnoWidth)
        return {};
    const std::size_t hash = HashOf(idno);
    const std::uint8_t tag = TagOf(hash);
    const std::size_t mask = m_tags.size() - 1;
    for (std::size_t slot = hash & mask; m_tags[slot] != kFree; slot = (slot + 1) & mask) {
        if (m_tags[slot] != tag)
            continue;
        const std::uint32_t entry = m_entryOfSlot[slot];
        ahead(m_entries[entry]);
        if (m_idnos[entry].Get() == idno)
            return m_entries[entry];
    }
    return {};
}
