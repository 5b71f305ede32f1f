/// The devices that a vehicle owns, in their order.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "fleet/model/device.h"

/// A list that also keeps the address of its first device in front of its block. A report for a
/// vehicle's first device, which is nearly every report, then reads the vehicle and that device
/// and nothing between them: in a large fleet each of those reads may be a cache miss.
///
/// It takes no lock; its vehicle does.
class COwnedDevices {
public:
    using Device = std::unique_ptr<CDevBase>;
    using Items = std::vector<Device>;
    using const_iterator = Items::const_iterator;
    using const_reverse_iterator = Items::const_reverse_iterator;

    COwnedDevices() = default;
    COwnedDevices(const COwnedDevices&) = delete;
    COwnedDevices& operator=(const COwnedDevices&) = delete;

    /// Just past the first device's address: the end of what a report reads of the list.
    const void* EndOfFirst() const { return &m_first + 1; }

    /// The first device that passes the test, or null.
    template <class Test>
    CDevBase* FindFirst(Test test) const {
        if (m_first == nullptr || test(*m_first))
            return m_first;
        for (auto device = std::next(m_items.begin()); device != m_items.end(); ++device) {
            if (test(**device))
                return device->get();
        }
        return nullptr;
    }

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    const_reverse_iterator rbegin() const { return m_items.rbegin(); }
    const_reverse_iterator rend() const { return m_items.rend(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const Device& operator[](std::size_t index) const { return m_items[index]; }

    void Append(Device device) {
        m_items.push_back(std::move(device));
        Refresh();
    }
    /// Deletes the device.
    void Erase(const_iterator device) {
        m_items.erase(device);
        Refresh();
    }
    /// Deletes every device.
    void Clear() { Assign({}); }
    void Assign(Items devices) {
        m_items = std::move(devices);
        Refresh();
    }
    /// Makes room for this many devices, so that the appends up to them cannot fail.
    void Reserve(std::size_t count) { m_items.reserve(count); }
    /// Empties the list without deleting the devices, which belong to someone else by then.
    void ReleaseAll() {
        for (Device& device : m_items)
            std::ignore = device.release();
        m_items.clear();
        Refresh();
    }

private:
    void Refresh() { m_first = m_items.empty() ? nullptr : m_items.front().get(); }

    // First, so that it shares a line with what lies before the list in the vehicle.
    CDevBase* m_first = nullptr;
    Items m_items;
};
