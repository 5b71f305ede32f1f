#include "fleet/managers/device_idno_index.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <utility>

#include "fleet/model/device.h"

CDeviceIdnoIndex::Entry CDeviceIdnoIndex::Find(std::string_view idno) const {
    if (idno.size() > kIdnoWidth)
        return {};
    return m_slots[SlotOf(idno)].Found;
}

void CDeviceIdnoIndex::Add(std::string_view idno, CVehicleBase& vehicle, const CDevBase& device) {
    if (idno.size() > kIdnoWidth)
        return;
    if (2 * (m_used + 1) > m_slots.size())
        Grow();
    Slot& slot = m_slots[SlotOf(idno)];
    if (!slot.IsTaken) {
        std::ranges::copy(idno, slot.Idno);
        slot.Length = static_cast<std::uint8_t>(idno.size());
        slot.IsTaken = true;
        ++m_used;
    }
    if (slot.Found.Vehicle == nullptr)
        slot.Found = {&vehicle, device.GetReportLines()};
}

bool CDeviceIdnoIndex::Remove(std::string_view idno) {
    if (idno.size() > kIdnoWidth)
        return false;
    return std::exchange(m_slots[SlotOf(idno)].Found, {}).Vehicle != nullptr;
}

void CDeviceIdnoIndex::Reset(std::size_t expectedSize) {
    m_slots = std::vector<Slot>(std::bit_ceil(2 * expectedSize));
    m_used = 0;
}

std::size_t CDeviceIdnoIndex::SlotOf(std::string_view idno) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t index = std::hash<std::string_view>()(idno) & mask;
    while (m_slots[index].IsTaken && m_slots[index].GetIdno() != idno)
        index = (index + 1) & mask;
    return index;
}

void CDeviceIdnoIndex::Grow() {
    for (const Slot& slot : std::exchange(m_slots, std::vector<Slot>(2 * m_slots.size()))) {
        if (slot.IsTaken)
            m_slots[SlotOf(slot.GetIdno())] = slot;
    }
}
