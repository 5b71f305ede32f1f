#include "win32/handles.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <utility>

#include <vornplatform/threads.h>

using namespace vornplatform;

namespace {

// A handle names a slot of a table and the generation of the slot's use, as Windows counts its
// handles in steps of four:
//
//     handle = generation << (2 + kIndexBits) | index << 2
//
// A slot's generation is odd while it is open and goes up by one at every opening and closing, so
// a handle closed, or kept by another thread after its closing, is refused rather than taken for
// the next objects in its slot, until the generations come round: after 2^31 openings of the slot
// in 64 bits, and 2^15 in 32. None is null, since an open generation is odd, and none is
// INVALID_HANDLE_VALUE, which is no multiple of four.
//
// Slots are made in chunks that live as long as the process, and no look-up takes a lock but the
// slot's own: calls on different handles never wait for each other, and an event's calls take one
// lock each, its own, which is the slot's.

constexpr unsigned kHandleShift = 2;
/// Enough handles for any client, beside the few that each thread keeps to open (see FreeSlots).
constexpr unsigned kIndexBits = sizeof(std::uintptr_t) == 8 ? 20 : 14;
constexpr unsigned kGenerationShift = kHandleShift + kIndexBits;
constexpr unsigned kGenerationBits =
    std::min<unsigned>(32, sizeof(std::uintptr_t) * 8 - kGenerationShift);
constexpr std::uint32_t kGenerationMask =
    static_cast<std::uint32_t>((std::uint64_t{1} << kGenerationBits) - 1);

constexpr std::uint32_t kMostSlots = std::uint32_t{1} << kIndexBits;
constexpr unsigned kChunkBits = 6;
constexpr std::uint32_t kChunkSize = std::uint32_t{1} << kChunkBits;
constexpr std::uint32_t kChunks = kMostSlots / kChunkSize;
constexpr std::uint32_t kNoSlot = kMostSlots;

/// Two cache lines, which processors fetch in pairs, so that calls on neighbouring slots do not
/// slow each other.
constexpr std::size_t kSlotAlignment = 128;

struct alignas(kSlotAlignment) Slot {
    std::mutex Mutex;
    std::condition_variable Changed;  ///< An event's, and its closing.
    /// Odd while open. Written under the mutex, but for the opening of a slot, which nobody else
    /// has yet: what the opener writes before it is seen by whoever sees the generation.
    std::atomic<std::uint32_t> Generation{0};
    bool IsEvent = false;
    bool ManualReset = false;
    bool Signalled = false;
    std::shared_ptr<KernelObject> Object;  ///< Null for an event.
};

constinit std::atomic<Slot*> g_chunks[kChunks]{};

/// The slots that no thread keeps for its own use: those closed, and those never used yet. The lock
/// is never held while memory is allocated or freed, so that a fork, which waits for it, never
/// waits for long.
struct Pool {
    std::mutex Mutex;
    /// Closed slots, by index, so that moving them touches no slot. Its pages are taken as it
    /// fills.
    std::uint32_t Free[kMostSlots]{};
    std::uint32_t FreeCount = 0;
    std::uint32_t FirstUnused = 0;  ///< Those after it, in the chunks made so far, were never used.
    std::uint32_t Made = 0;         ///< The slots of the chunks made so far.
};

constinit Pool g_pool;

Slot& SlotAt(std::uint32_t index) {
    return g_chunks[index >> kChunkBits].load(std::memory_order_acquire)[index & (kChunkSize - 1)];
}

/// The few slots that one thread has to open, and those that it has closed, which it opens again
/// oldest first, and only while at least four others wait behind: a handle's value comes back only
/// after several others, and many openings of its slot. A thread keeps so few that some three
/// thousand threads that hold a handle each find slots in a 32-bit process, more than its address
/// space has room for with the stacks that CreateThread gives them.
class FreeSlots {
public:
    /// kNoSlot when no slot can be had.
    std::uint32_t Take() {
        if (m_count <= kKeptBehind)
            Refill();  // Where none can be had, one that waits behind fewer will do.
        if (m_count == 0)
            return kNoSlot;
        const std::uint32_t index = m_indices[m_first];
        m_first = (m_first + 1) % kCapacity;
        --m_count;
        return index;
    }

    void Give(std::uint32_t index) {
        WatchForEnd();
        if (m_hasEnded) {
            // Closed as the thread ends, after it gave its slots back.
            const std::lock_guard lock(g_pool.Mutex);
            g_pool.Free[g_pool.FreeCount++] = index;
            return;
        }
        if (m_count == kCapacity) {
            const std::lock_guard lock(g_pool.Mutex);
            while (m_count > kGivenBackTo)
                ReturnOldest();
        }
        Keep(index);
    }

    /// As the thread ends.
    void GiveAllBack() {
        const std::lock_guard lock(g_pool.Mutex);
        while (m_count > 0)
            ReturnOldest();
        m_hasEnded = true;
        m_isWatched = false;  // A slot taken after this goes back at the next round.
    }

private:
    /// A 64-bit process has slots enough to move them in batches, so that threads that make or
    /// close many handles at once seldom meet at the pool's lock; a 32-bit one keeps few.
    static constexpr bool kHasRoom = sizeof(std::uintptr_t) == 8;
    static constexpr std::uint32_t kCapacity = kHasRoom ? 64 : 8;
    static constexpr std::uint32_t kKeptBehind = 4;
    static constexpr std::uint32_t kRefilled = kHasRoom ? kKeptBehind + 32 : kKeptBehind + 1;
    static constexpr std::uint32_t kGivenBackTo = kHasRoom ? kCapacity - 32 : kKeptBehind;

    void WatchForEnd();

    void Keep(std::uint32_t index) {
        m_indices[(m_first + m_count) % kCapacity] = index;
        ++m_count;
    }

    /// Under the pool's lock.
    void ReturnOldest() {
        const std::uint32_t index = m_indices[m_first];
        m_first = (m_first + 1) % kCapacity;
        --m_count;
        g_pool.Free[g_pool.FreeCount++] = index;
    }

    /// Under the pool's lock: closed slots first, then unused ones. Whether there are enough.
    bool TakeFromPool() {
        while (m_count < kRefilled && g_pool.FreeCount > 0)
            Keep(g_pool.Free[--g_pool.FreeCount]);
        while (m_count < kRefilled && g_pool.FirstUnused < g_pool.Made)
            Keep(g_pool.FirstUnused++);
        return m_count >= kRefilled;
    }

    void Refill();

    std::uint32_t m_indices[kCapacity];
    std::uint32_t m_first;
    std::uint32_t m_count;
    bool m_isWatched;
    bool m_hasEnded;
};

/// Plain, so that reaching it needs no check of whether it is made yet.
constinit thread_local FreeSlots t_freeSlots{};

/// Gives a thread's slots to the others when it ends. A key's value is kept without allocating.
void GiveSlotsBack(void* /*value*/) {
    t_freeSlots.GiveAllBack();
}

/// None when every key is taken: then the slots that threads keep as they end are lost.
std::optional<pthread_key_t> MakeThreadEndKey() {
    pthread_key_t key{};
    return pthread_key_create(&key, GiveSlotsBack) == 0 ? std::optional(key) : std::nullopt;
}

const std::optional<pthread_key_t> g_threadEnd = MakeThreadEndKey();

void FreeSlots::WatchForEnd() {
    if (!m_isWatched && g_threadEnd) {
        pthread_setspecific(*g_threadEnd, this);
        m_isWatched = true;
    }
}

void FreeSlots::Refill() {
    WatchForEnd();
    {
        const std::lock_guard lock(g_pool.Mutex);
        if (TakeFromPool() || g_pool.Made == kMostSlots)
            return;
    }
    // Made outside the lock, and freed after it, should another thread have made one meanwhile.
    std::unique_ptr<Slot[]> chunk(new (std::nothrow) Slot[kChunkSize]);
    const std::lock_guard lock(g_pool.Mutex);
    if (!TakeFromPool() && chunk != nullptr && g_pool.Made < kMostSlots) {
        g_chunks[g_pool.Made >> kChunkBits].store(chunk.release(), std::memory_order_release);
        g_pool.Made += kChunkSize;
        TakeFromPool();
    }
}

// The child of a fork has only the thread that forked, and the locks as they were: one that
// another thread held would stay held for good. The pool's is taken over the fork; a slot's is
// made anew in the child, with the slot's signal, whose waiters are gone.
void LockPoolForFork() {
    g_pool.Mutex.lock();
}

void UnlockPoolAfterFork() {
    g_pool.Mutex.unlock();
}

void RenewLocksInChild() {
    for (std::uint32_t index = 0; index < g_pool.Made; ++index) {
        Slot& slot = SlotAt(index);
        new (&slot.Mutex) std::mutex;
        new (&slot.Changed) std::condition_variable;
    }
    g_pool.Mutex.unlock();
}

[[maybe_unused]] const bool g_forkHandled =
    pthread_atfork(LockPoolForFork, UnlockPoolAfterFork, RenewLocksInChild) == 0;

HANDLE HandleOf(std::uint32_t index, std::uint32_t generation) {
    return reinterpret_cast<HANDLE>(static_cast<std::uintptr_t>(generation & kGenerationMask)
                                        << kGenerationShift |
                                    static_cast<std::uintptr_t>(index) << kHandleShift);
}

std::uint32_t IndexOf(HANDLE handle) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(handle) >> kHandleShift) &
           (kMostSlots - 1);
}

/// The slot that the handle names, and the generation that it names, or null when it names none.
Slot* SlotOf(HANDLE handle, std::uint32_t& generation) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const std::uintptr_t generationBits = value >> kGenerationShift;
    generation = static_cast<std::uint32_t>(generationBits);
    if ((value & ((std::uintptr_t{1} << kHandleShift) - 1)) != 0 ||
        generationBits > kGenerationMask || generation % 2 == 0)
        return nullptr;
    const std::uint32_t index = IndexOf(handle);
    Slot* const chunk = g_chunks[index >> kChunkBits].load(std::memory_order_acquire);
    return chunk != nullptr ? &chunk[index & (kChunkSize - 1)] : nullptr;
}

bool IsOpen(const Slot& slot, std::uint32_t generation) {
    return (slot.Generation.load(std::memory_order_acquire) & kGenerationMask) == generation;
}

/// Opens a slot for what the work puts in it, which nobody else can see until it is open.
template <class Fill>
HANDLE Open(Fill fill) {
    const std::uint32_t index = t_freeSlots.Take();
    if (index == kNoSlot) {
        Fail(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    Slot& slot = SlotAt(index);
    fill(slot);
    const std::uint32_t generation = slot.Generation.load(std::memory_order_relaxed) + 1;
    slot.Generation.store(generation, std::memory_order_release);
    return HandleOf(index, generation);
}

/// Waits out a wait's time that began at `start`.
void RunOut(std::chrono::steady_clock::time_point start, DWORD milliseconds) {
    if (milliseconds != INFINITE) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(milliseconds));
        return;
    }
    for (;;)
        std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace

HANDLE vornplatform::AddHandle(std::shared_ptr<KernelObject> object) {
    return Open([&object](Slot& slot) {
        slot.IsEvent = false;
        slot.Object = std::move(object);
    });
}

HANDLE vornplatform::AddEvent(bool manualReset, bool signalled) {
    return Open([=](Slot& slot) {
        slot.IsEvent = true;
        slot.ManualReset = manualReset;
        slot.Signalled = signalled;
    });
}

std::shared_ptr<KernelObject> vornplatform::FindHandle(HANDLE handle) {
    std::uint32_t generation = 0;
    if (Slot* const slot = SlotOf(handle, generation)) {
        const std::lock_guard lock(slot->Mutex);
        if (IsOpen(*slot, generation) && !slot->IsEvent)
            return slot->Object;
    }
    Fail(ERROR_INVALID_HANDLE);
    return nullptr;
}

bool vornplatform::RemoveHandle(HANDLE handle, bool (*isKind)(const KernelObject* object)) {
    std::uint32_t generation = 0;
    Slot* const slot = SlotOf(handle, generation);
    if (slot == nullptr)
        return Fail(ERROR_INVALID_HANDLE);
    std::shared_ptr<KernelObject> object;  // Let go outside the lock: its end may close a file.
    {
        const std::lock_guard lock(slot->Mutex);
        if (!IsOpen(*slot, generation) || !isKind(slot->Object.get()))
            return Fail(ERROR_INVALID_HANDLE);
        const std::uint32_t closed = slot->Generation.load(std::memory_order_relaxed) + 1;
        slot->Generation.store(closed, std::memory_order_release);
        object = std::move(slot->Object);
        if (slot->IsEvent)
            slot->Changed.notify_all();  // Those who wait for it wait out their time.
    }
    object.reset();
    t_freeSlots.Give(IndexOf(handle));
    return true;
}

bool vornplatform::SignalEvent(HANDLE event, bool signalled) {
    std::uint32_t generation = 0;
    if (Slot* const slot = SlotOf(event, generation)) {
        const std::lock_guard lock(slot->Mutex);
        if (IsOpen(*slot, generation) && slot->IsEvent) {
            slot->Signalled = signalled;
            if (signalled)
                slot->Changed.notify_all();
            return true;
        }
    }
    return Fail(ERROR_INVALID_HANDLE);
}

DWORD vornplatform::WaitOnHandle(HANDLE handle, DWORD milliseconds) {
    std::uint32_t generation = 0;
    Slot* const slot = SlotOf(handle, generation);
    if (slot == nullptr) {
        Fail(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    std::unique_lock lock(slot->Mutex);
    if (!IsOpen(*slot, generation)) {
        Fail(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    if (!slot->IsEvent) {
        const auto waitable = std::dynamic_pointer_cast<Waitable>(slot->Object);
        lock.unlock();
        if (waitable == nullptr) {
            Fail(ERROR_INVALID_HANDLE);
            return WAIT_FAILED;
        }
        return waitable->Wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
    }
    // The generation first: once the handle is closed, the slot may be another's.
    const auto isDone = [&] { return !IsOpen(*slot, generation) || slot->Signalled; };
    if (!isDone()) {
        if (milliseconds == 0)
            return WAIT_TIMEOUT;
        const auto start = std::chrono::steady_clock::now();
        if (milliseconds == INFINITE)
            slot->Changed.wait(lock, isDone);
        else if (!slot->Changed.wait_for(lock, std::chrono::milliseconds(milliseconds), isDone))
            return WAIT_TIMEOUT;
        if (!IsOpen(*slot, generation)) {
            // Closed meanwhile. As on Windows nobody can set it any more, and the wait runs out
            // its time, without another look at the slot, which may be another event's by then.
            lock.unlock();
            RunOut(start, milliseconds);
            return WAIT_TIMEOUT;
        }
    }
    if (!slot->ManualReset)
        slot->Signalled = false;
    return WAIT_OBJECT_0;
}
