#pragma once

#include <array>
#include <cstddef>

#include <vorndu/device_records.h>

/// The set of numbers in one of a relation record's lists. It allocates nothing, because every
/// fleet update builds three for each device.
class CModuleNumbers {
public:
    using List = decltype(_tagGPSVehiDevRelation::ChnList);

    /// Every item counts, and one that is no number counts as 0. An empty list is one such item.
    void Assign(const List& list);

    int GetCount() const { return m_count; }
    bool Contains(unsigned number) const;

private:
    /// Each number but 0 takes a digit, and each but the last a comma too.
    static constexpr std::size_t kCapacity = (sizeof(List) + 1) / 2 + 1;

    std::array<unsigned, kCapacity> m_numbers{};
    int m_count = 0;
};
