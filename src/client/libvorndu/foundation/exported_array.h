/// The arrays that exports hand to the client, which frees them all through one export.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

namespace detail {

using DestroyElements = void (*)(void* elements, std::size_t count);

/// Room for the elements, behind a hidden header that says how to destroy them.
void* AllocateArray(std::size_t count, std::size_t elementSize, DestroyElements destroy);

}  // namespace detail

/// Destroys the elements of an array that was handed out, and frees it. Null is ignored.
void ReleaseArray(void* elements);

/// Sets `count`, and when that is above 0 stores a new array in `*out`, with one element for each
/// item: zeroed, and then given to `fill(element, item)`. A null `out` gets a count of 0.
template <class Items, class Element, class Fill>
void HandOutArray(const Items& items, Element** out, int& count, Fill fill) {
    static_assert(alignof(Element) <= alignof(std::max_align_t));
    count = out != nullptr ? static_cast<int>(std::size(items)) : 0;
    if (count == 0)
        return;

    const auto destroy = [](void* elements, std::size_t size) {
        std::destroy_n(static_cast<Element*>(elements), size);
    };
    auto* first = static_cast<Element*>(detail::AllocateArray(count, sizeof(Element), destroy));
    std::uninitialized_value_construct_n(first, count);
    std::unique_ptr<Element, decltype(&ReleaseArray)> array(first, &ReleaseArray);
    for (const auto& item : items)
        fill(*first++, item);
    *out = array.release();
}

/// The same, with each element a copy of its item.
template <class Items, class Element>
void HandOutArray(const Items& items, Element** out, int& count) {
    HandOutArray(items, out, count, [](Element& element, const auto& item) { element = item; });
}
