#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <vorndu/device_records.h>

#include "fleet/model/report_lines.h"

class CVehicleBase;
class CDevBase;

/// Which vehicle holds the device with an IDNO. It takes no lock; its owner does.
///
/// Every report is looked up here, and in a large fleet the time goes into cache misses. So this is
/// one flat table of slots that each fill one cache line, with the IDNO in the slot: a look-up
/// usually costs one miss.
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

    Entry Find(std::string_view idno) const;

    /// A device that has a vehicle keeps it.
    void Add(std::string_view idno, CVehicleBase& vehicle, const CDevBase& device);
    /// Answers whether the device had a vehicle. The IDNO keeps its slot until the next Reset, so
    /// that no search is cut short.
    bool Remove(std::string_view idno);
    /// Empties the index, and makes room for this many devices.
    void Reset(std::size_t expectedSize);

private:
    /// The size of a cache line of the x86 processors that the libraries run on.
    static constexpr std::size_t kLineSize = 64;

    struct alignas(kLineSize) Slot {
        char Idno[kIdnoWidth] = {};
        std::uint8_t Length = 0;
        bool IsTaken = false;
        Entry Found;

        std::string_view GetIdno() const { return {Idno, Length}; }
    };
    static_assert(sizeof(Slot) == kLineSize);

    /// The IDNO's slot, or the free one that it would get.
    std::size_t SlotOf(std::string_view idno) const;
    void Grow();

    /// A power of two in size, and never more than half full.
    std::vector<Slot> m_slots = std::vector<Slot>(1);
    std::size_t m_used = 0;
};
