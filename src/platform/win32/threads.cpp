#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include <vornplatform/last_error.h>
#include <vornplatform/threads.h>

#include "win32/handles.h"

namespace {

/// What Windows gives a thread. The host's 8 MiB would soon fill a 32-bit address space.
constexpr std::size_t kDefaultStackSize = std::size_t{1} << 20;

using namespace vornplatform;

/// The end of a thread, which the thread and its handle share: either may go first.
class ThreadEnd : public Waitable {
public:
    void Set() {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_changed.notify_all();
    }

    bool Wait(DWORD milliseconds) override {
        std::unique_lock lock(m_mutex);
        const auto hasEnded = [this] { return m_ended; };
        if (milliseconds == INFINITE)
            m_changed.wait(lock, hasEnded);
        else
            return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), hasEnded);
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
};

struct ThreadStart {
    LPTHREAD_START_ROUTINE Routine;
    void* Parameter;
    std::shared_ptr<ThreadEnd> Ended;  ///< Shared with the handle, which may be closed first.
};

void* RunThread(void* argument) {
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
    start->Routine(start->Parameter);
    start->Ended->Set();
    return nullptr;
}

/// Detached, because a thread that waits to be joined keeps its stack.
bool StartDetached(std::size_t stackSize, ThreadStart* start) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attributes, std::max(stackSize, kDefaultStackSize));
    pthread_t thread;
    const bool started = pthread_create(&thread, &attributes, RunThread, start) == 0;
    pthread_attr_destroy(&attributes);
    return started;
}

}  // namespace

HANDLE CreateEventW(void* /*security*/, BOOL manualReset, BOOL signalled, const WCHAR* /*name*/) {
    return AddEvent(manualReset != FALSE, signalled != FALSE);
}

BOOL SetEvent(HANDLE event) {
    return SignalEvent(event, true) ? TRUE : FALSE;
}

BOOL ResetEvent(HANDLE event) {
    return SignalEvent(event, false) ? TRUE : FALSE;
}

HANDLE CreateThread(void* /*security*/, std::size_t stackSize, LPTHREAD_START_ROUTINE routine,
                    void* parameter, DWORD /*flags*/, DWORD* threadId) {
    static std::atomic<DWORD> lastId{0};
    if (threadId != nullptr)
        *threadId = ++lastId;

    // All that can run out of memory comes before the start, so that no thread runs on its
    // parameter while the caller is told that none was made.
    std::unique_ptr<ThreadStart> start;
    try {
        auto ended = std::make_shared<ThreadEnd>();
        start = std::make_unique<ThreadStart>(ThreadStart{routine, parameter, ended});
    } catch (const std::bad_alloc&) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    HANDLE const handle = AddHandle(start->Ended);
    if (handle == nullptr)
        return nullptr;
    ThreadStart* const thread = start.release();  // The thread's to delete.
    if (!StartDetached(stackSize, thread)) {
        delete thread;
        CloseHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return handle;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    return WaitOnHandle(object, milliseconds);
}

BOOL CloseHandle(HANDLE object) {
    const auto isKernelObject = [](const KernelObject* kernelObject) {
        return !IsOfKind<Search>(kernelObject);
    };
    return RemoveHandle(object, isKernelObject) ? TRUE : FALSE;
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
