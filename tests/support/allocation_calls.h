/// A stand-in for operator new that a test can make fail, as when memory runs out, and that counts
/// what goes by its aligned path. A program that includes this links `allocation_calls`, and its
/// operator new takes the place of the C++ library's for the whole process, the libraries included.
#pragma once

namespace test {

/// While it lives, the allocations through operator new of the thread that made it succeed
/// `allowed` more times, and every one after those fails with std::bad_alloc. Other threads
/// allocate as ever.
class FailingAllocations {
public:
    explicit FailingAllocations(int allowed);
    ~FailingAllocations();
    FailingAllocations(const FailingAllocations&) = delete;
    FailingAllocations& operator=(const FailingAllocations&) = delete;

    /// Whether an allocation has failed since it was made.
    bool HasFailed() const;
};

/// Stops one thread in one of its allocations through operator new, as the system may stop a
/// thread at any moment, until Release. The thread calls Arm and, when it is done, Disarm; another
/// waits with WaitUntilHeld until that allocation has begun. One at a time.
class AllocationHold {
public:
    AllocationHold() = default;
    /// Releases it.
    ~AllocationHold();
    AllocationHold(const AllocationHold&) = delete;
    AllocationHold& operator=(const AllocationHold&) = delete;

    /// Holds the calling thread's allocation that comes after `allowed` more.
    void Arm(int allowed);
    /// Says that no allocation comes that is to be held, if none has been.
    void Disarm();
    /// True once the allocation is held; false when the thread disarmed before it came.
    bool WaitUntilHeld() const;
    void Release();
};

/// How many allocations, on any thread, have gone by the aligned path of operator new, which a
/// class aligned beyond what the C library's allocator gives takes.
int AlignedAllocations();

}  // namespace test
