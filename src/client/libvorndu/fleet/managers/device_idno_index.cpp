#include "fleet/managers/device_idno_index.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

#include "fleet/model/device.h"

namespace {

/// Grows as a push would, so that the push itself cannot fail.
template <class Element>
void MakeRoomForOneMore(std::vector<Element>& elements) {
    if (elements.size() == elements.capacity())
        elements.reserve(2 * elements.size() + 1);
}

}  // namespace

void CDeviceIdnoIndex::Add(std::string_view idno, CVehicleBase& vehicle, const CDevBase& device) {
    if (idno.size() > kIdnoWidth)
        return;
    const std::size_t hash = HashOf(idno);
    std::size_t slot = SlotOf(idno, hash);
    if (m_tags[slot] == kFree) {
        // An entry's number must fit its slot; so many devices would not fit in memory anyway.
        if (m_entries.size() == std::numeric_limits<std::uint32_t>::max())
            return;
        if (2 * (m_entries.size() + 1) > m_tags.size()) {
            Grow();
            slot = SlotOf(idno, hash);
        }
        // Whatever allocates comes first, so that an index that runs out of memory is left whole.
        MakeRoomForOneMore(m_idnos);
        MakeRoomForOneMore(m_entries);
        Idno& held = m_idnos.emplace_back();
        std::ranges::copy(idno, held.Text);
        held.Length = static_cast<std::uint8_t>(idno.size());
        m_entries.emplace_back();
        m_tags[slot] = TagOf(hash);
        m_entryOfSlot[slot] = static_cast<std::uint32_t>(m_entries.size() - 1);
    }
    Entry& entry = m_entries[m_entryOfSlot[slot]];
    if (entry.Vehicle == nullptr)
        entry = {&vehicle, device.GetReportLines()};
}

bool CDeviceIdnoIndex::Remove(std::string_view idno) {
    if (idno.size() > kIdnoWidth)
        return false;
    const std::size_t slot = SlotOf(idno, HashOf(idno));
    if (m_tags[slot] == kFree)
        return false;
    return std::exchange(m_entries[m_entryOfSlot[slot]], {}).Vehicle != nullptr;
}

void CDeviceIdnoIndex::Reset(std::size_t expectedSize) {
    std::vector<std::uint8_t> tags(std::bit_ceil(2 * expectedSize), kFree);
    std::vector<std::uint32_t> entryOfSlot(tags.size());
    m_entries.clear();
    m_idnos.clear();
    m_tags = std::move(tags);
    m_entryOfSlot = std::move(entryOfSlot);
    m_entries.reserve(expectedSize);
    m_idnos.reserve(expectedSize);
}

std::size_t CDeviceIdnoIndex::SlotOf(std::string_view idno, std::size_t hash) const {
    const std::uint8_t tag = TagOf(hash);
    const std::size_t mask = m_tags.size() - 1;
    std::size_t slot = hash & mask;
    while (m_tags[slot] != kFree &&
           (m_tags[slot] != tag || m_idnos[m_entryOfSlot[slot]].Get() != idno))
        slot = (slot + 1) & mask;
    return slot;
}

void CDeviceIdnoIndex::Grow() {
    std::vector<std::uint8_t> tags(2 * m_tags.size(), kFree);
    std::vector<std::uint32_t> entryOfSlot(tags.size());
    const std::size_t mask = tags.size() - 1;
    for (std::size_t entry = 0; entry < m_idnos.size(); ++entry) {
        const std::size_t hash = HashOf(m_idnos[entry].Get());
        std::size_t slot = hash & mask;
        while (tags[slot] != kFree)
            slot = (slot + 1) & mask;
        tags[slot] = TagOf(hash);
        entryOfSlot[slot] = static_cast<std::uint32_t>(entry);
    }
    m_tags = std::move(tags);
    m_entryOfSlot = std::move(entryOfSlot);
}
