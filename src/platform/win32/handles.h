/// The handles that CloseHandle closes: those of events, threads and files. A handle is looked up
/// before it is used, so one that was never given out, one already closed, or a file's where an
/// event's or a thread's is wanted, and the other way round, is refused with ERROR_INVALID_HANDLE
/// rather than followed. Any thread may make and close them.
#pragma once

#include <memory>

#include "win32/failure.h"

namespace vornplatform {

/// What a handle stands for. It lives while its handle is open, and after that while a call or a
/// thread still uses it: a thread runs on when its handle is closed.
class KernelObject {
public:
    KernelObject() = default;
    virtual ~KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
};

HANDLE AddHandle(std::shared_ptr<KernelObject> object);

/// Null, with ERROR_INVALID_HANDLE, when no open handle is this one.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);

/// Null, with ERROR_INVALID_HANDLE, also when the object is of another kind.
template <class Kind>
std::shared_ptr<Kind> FindHandleOfKind(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<Kind>(FindHandle(handle));
    if (object == nullptr)
        Fail(ERROR_INVALID_HANDLE);
    return object;
}

/// Forgets the handle; its object ends once nothing uses it. False, with ERROR_INVALID_HANDLE,
/// when no open handle is this one.
bool RemoveHandle(HANDLE handle);

}  // namespace vornplatform
