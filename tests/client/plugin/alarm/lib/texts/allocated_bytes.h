/// What the libraries allocate on the heap, as this test program counts it.
#pragma once

#include <cstddef>
#include <functional>

namespace test {

/// The bytes that operator new hands out, to the libraries as well, on any thread while the work
/// runs. The program's own operator new counts them.
std::size_t BytesAllocatedBy(const std::function<void()>& work);

}  // namespace test
