#include "win32/handles.h"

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
        // The object's address: no two that live at once have the same, and the table keeps it
        // alive while its handle is open.
        HANDLE const handle = object.get();
        const std::lock_guard lock(m_mutex);
        m_objects.emplace(handle, std::move(object));
        return handle;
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
