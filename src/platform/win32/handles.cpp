#include "win32/handles.h"

#include <pthread.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

using namespace vornplatform;

namespace {

class HandleTable {
public:
    /// Never destroyed: a library closes its handles while it is unloaded, and a thread may still
    /// be running when the process ends.
    static HandleTable& Instance() {
        static auto* const table = new HandleTable;
        return *table;
    }

    HANDLE Add(std::shared_ptr<KernelObject> object) {
        const std::lock_guard lock(m_mutex);
        // Counted, as Windows counts its handles in steps of four, rather than the object's
        // address, which the next object soon has: a handle closed twice, or kept by another
        // thread after its closing, is then refused rather than taken for the object made next.
        // None is null, and none is INVALID_HANDLE_VALUE, which is no multiple of four.
        for (;;) {
            m_lastHandle += kHandleStep;
            auto* const handle = reinterpret_cast<HANDLE>(m_lastHandle);
            if (handle != nullptr && m_objects.try_emplace(handle, std::move(object)).second)
                return handle;
        }
    }

    std::shared_ptr<KernelObject> Find(HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(handle);
        return found != m_objects.end() ? found->second : nullptr;
    }

    /// The object, which the caller lets go outside the lock: its end may close a file.
    std::shared_ptr<KernelObject> Remove(HANDLE handle) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(handle);
        if (found == m_objects.end())
            return nullptr;
        std::shared_ptr<KernelObject> object = std::move(found->second);
        m_objects.erase(found);
        return object;
    }

private:
    HandleTable() { pthread_atfork(LockForFork, UnlockAfterFork, UnlockAfterFork); }

    // A fork while another thread holds the lock would leave it held in the child for good.
    static void LockForFork() { Instance().m_mutex.lock(); }
    static void UnlockAfterFork() { Instance().m_mutex.unlock(); }

    static constexpr std::uintptr_t kHandleStep = 4;

    std::uintptr_t m_lastHandle = 0;
    std::mutex m_mutex;
    std::unordered_map<HANDLE, std::shared_ptr<KernelObject>> m_objects;
};

}  // namespace

HANDLE vornplatform::AddHandle(std::shared_ptr<KernelObject> object) {
    return HandleTable::Instance().Add(std::move(object));
}

std::shared_ptr<KernelObject> vornplatform::FindHandle(HANDLE handle) {
    auto object = HandleTable::Instance().Find(handle);
    if (object == nullptr)
        Fail(ERROR_INVALID_HANDLE);
    return object;
}

bool vornplatform::RemoveHandle(HANDLE handle) {
    return HandleTable::Instance().Remove(handle) != nullptr || Fail(ERROR_INVALID_HANDLE);
}
