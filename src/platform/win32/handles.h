/// The handles that CloseHandle closes: those of events, threads, files and searches. A handle is
/// looked up before it is used, so one that was never given out, one already closed, or one of
/// another kind than the call wants is refused with ERROR_INVALID_HANDLE rather than followed. Any
/// thread may make and close them, and a forked child makes and uses its own at once.
#pragma once

#include <memory>

#include "win32/failure.h"

namespace vornplatform {

/// What a handle stands for, other than an event, which its handle holds itself. It lives while
/// its handle is open, and after that while a call or a thread still uses it: a thread runs on
/// when its handle is closed.
class KernelObject {
public:
    KernelObject() = default;
    virtual ~KernelObject() = default;
    KernelObject(const KernelObject&) = delete;
    KernelObject& operator=(const KernelObject&) = delete;
};

/// An object that a wait may end on, as a thread's end.
class Waitable : public KernelObject {
public:
    /// Whether it was signalled within the time.
    virtual bool Wait(DWORD milliseconds) = 0;
};

/// What FindFirstFileW hands out, which FindClose ends, and CloseHandle, as on Windows, does not.
class Search : public KernelObject {};

/// Null, with ERROR_NOT_ENOUGH_MEMORY, when no handle can be had.
HANDLE AddHandle(std::shared_ptr<KernelObject> object);

/// Null, with ERROR_INVALID_HANDLE, when no open handle of an object of this kind is this one.
std::shared_ptr<KernelObject> FindHandle(HANDLE handle);

template <class Kind>
std::shared_ptr<Kind> FindHandleOfKind(HANDLE handle) {
    auto object = std::dynamic_pointer_cast<Kind>(FindHandle(handle));
    if (object == nullptr)
        Fail(ERROR_INVALID_HANDLE);
    return object;
}

/// Forgets the handle; its object ends once nothing uses it. False, with ERROR_INVALID_HANDLE,
/// when no open handle is this one, or `isKind` refuses its object, which is null for an event.
bool RemoveHandle(HANDLE handle, bool (*isKind)(const KernelObject* object));

template <class Kind>
bool IsOfKind(const KernelObject* object) {
    return dynamic_cast<const Kind*>(object) != nullptr;
}

/// An event: null, with ERROR_NOT_ENOUGH_MEMORY, when no handle can be had.
HANDLE AddEvent(bool manualReset, bool signalled);

/// False, with ERROR_INVALID_HANDLE, when the handle is not an open event's.
bool SignalEvent(HANDLE event, bool signalled);

/// WaitForSingleObject, for the handle of an event or a Waitable.
DWORD WaitOnHandle(HANDLE handle, DWORD milliseconds);

}  // namespace vornplatform
