#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>
#include <utility>

#include <vornplatform/last_error.h>
#include <vornplatform/threads.h>

#include "win32/handles.h"

namespace {

/// What Windows gives a thread. The host's 8 MiB would soon fill a 32-bit address space.
constexpr std::size_t kDefaultStackSize = std::size_t{1} << 20;

using namespace vornplatform;

/// Something to wait for: an event, or the end of a thread.
class Signal : public KernelObject {
public:
    Signal(bool manualReset, bool signalled) : m_manualReset(manualReset), m_signalled(signalled) {}

    void Set(bool signalled) {
        const std::lock_guard lock(m_mutex);
        m_signalled = signalled;
        m_changed.notify_all();
    }

    bool Wait(DWORD milliseconds) {
        std::unique_lock lock(m_mutex);
        const auto isSignalled = [this] { return m_signalled; };
        if (milliseconds == INFINITE)
            m_changed.wait(lock, isSignalled);
        else if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), isSignalled))
            return false;
        m_signalled = m_manualReset;
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    const bool m_manualReset;
    bool m_signalled;
};

BOOL SetSignal(HANDLE event, bool signalled) {
    const auto signal = FindHandleOfKind<Signal>(event);
    if (signal != nullptr)
        signal->Set(signalled);
    return signal != nullptr;
}

struct ThreadStart {
    LPTHREAD_START_ROUTINE Routine;
    void* Parameter;
    std::shared_ptr<Signal> Ended;  ///< Shared with the handle, which may be closed first.
};

void* RunThread(void* argument) {
    const std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(argument));
    start->Routine(start->Parameter);
    start->Ended->Set(true);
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
    return AddHandle(std::make_shared<Signal>(manualReset, signalled));
}

BOOL SetEvent(HANDLE event) {
    return SetSignal(event, true);
}

BOOL ResetEvent(HANDLE event) {
    return SetSignal(event, false);
}

HANDLE CreateThread(void* /*security*/, std::size_t stackSize, LPTHREAD_START_ROUTINE routine,
                    void* parameter, DWORD /*flags*/, DWORD* threadId) {
    static std::atomic<DWORD> lastId{0};
    if (threadId != nullptr)
        *threadId = ++lastId;

    auto ended = std::make_shared<Signal>(/*manualReset=*/true, /*signalled=*/false);
    // All that can run out of memory comes before the start, so that no thread runs on its
    // parameter while the caller is told that none was made.
    auto start = std::make_unique<ThreadStart>(ThreadStart{routine, parameter, ended});
    HANDLE const handle = AddHandle(std::move(ended));
    ThreadStart* const thread = start.release();  // The thread's to delete.
    if (!StartDetached(stackSize, thread)) {
        delete thread;
        RemoveHandle(handle);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return handle;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    const auto signal = FindHandleOfKind<Signal>(object);
    if (signal == nullptr)
        return WAIT_FAILED;
    return signal->Wait(milliseconds) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL CloseHandle(HANDLE object) {
    return RemoveHandle(object) ? TRUE : FALSE;
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}

void Sleep(DWORD milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
