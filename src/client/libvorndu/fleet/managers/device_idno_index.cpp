#include "fleet/managers/device_idno_index.h"

#include <bit>
#include <functional>
#include <utility>

void CDeviceIdnoIndex::Add(std::string_view idno, CVehicleBase& vehicle) {
    if (2 * (m_used + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[SlotOf(idno)];
    if (!slot.Idno) {
        slot.Idno = idno;
        ++m_used;
    }
    if (slot.Vehicle == nullptr)
        slot.Vehicle = &vehicle;
}

bool CDeviceIdnoIndex::Remove(std::string_view idno) {
    return std::exchange(m_slots[SlotOf(idno)].Vehicle, nullptr) != nullptr;
}

void CDeviceIdnoIndex::Reset(std::size_t expectedSize) {
    m_slots = std::vector<Slot>(std::bit_ceil(2 * expectedSize));
    m_used = 0;
}

std::size_t CDeviceIdnoIndex::SlotOf(std::string_view idno) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t index = std::hash<std::string_view>()(idno) & mask;
    while (m_slots[index].Idno && *m_slots[index].Idno != idno)
        index = (index + 1) & mask;
    return index;
}

void CDeviceIdnoIndex::Grow() {
    for (Slot& slot : std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()))) {
        if (!slot.Idno)
            continue;
        const std::size_t index = SlotOf(*slot.Idno);
        m_slots[index] = std::move(slot);
    }
}
