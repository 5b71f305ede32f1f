#include "foundation/exported_array.h"

#include <limits>
#include <new>

namespace {

struct alignas(std::max_align_t) ArrayHeader {
    std::size_t Count;
    detail::DestroyElements Destroy;
};

}  // namespace

void* detail::AllocateArray(std::size_t count, std::size_t elementSize, DestroyElements destroy) {
    if (count > (std::numeric_limits<std::size_t>::max() - sizeof(ArrayHeader)) / elementSize)
        throw std::bad_array_new_length();
    void* block = ::operator new(sizeof(ArrayHeader) + count * elementSize);
    return new (block) ArrayHeader{count, destroy} + 1;
}

void ReleaseArray(void* elements) {
    if (elements == nullptr)
        return;
    ArrayHeader* header = static_cast<ArrayHeader*>(elements) - 1;
    header->Destroy(elements, header->Count);
    ::operator delete(header);
}
