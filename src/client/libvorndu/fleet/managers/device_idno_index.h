#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CVehicleBase;

/// Which vehicle holds the device with an IDNO. It takes no lock; its owner does.
///
/// Every report is looked up here, and in a large fleet the time goes into cache misses. So this is
/// one flat table, in which a look-up usually costs one miss where std::unordered_map costs three.
class CDeviceIdnoIndex {
public:
    /// Null when no vehicle holds the device.
    CVehicleBase* Find(std::string_view idno) const { return m_slots[SlotOf(idno)].Vehicle; }

    /// A device that has a vehicle keeps it.
    void Add(std::string_view idno, CVehicleBase& vehicle);
    /// Answers whether the device had a vehicle. The IDNO keeps its slot until the next Reset, so
    /// that no search is cut short.
    bool Remove(std::string_view idno);
    /// Empties the index, and makes room for this many devices.
    void Reset(std::size_t expectedSize);

private:
    struct Slot {
        std::optional<std::string> Idno;
        CVehicleBase* Vehicle = nullptr;
    };

    /// The IDNO's slot, or the free one that it would get.
    std::size_t SlotOf(std::string_view idno) const;
    void Grow();

    /// A power of two in size, and never more than half full.
    std::vector<Slot> m_slots = std::vector<Slot>(1);
    std::size_t m_used = 0;
};
