/// Critical sections, events and threads.
#pragma once

#include <mutex>

#include <vornplatform/types.h>

/// A lock that its owner may take again.
struct CRITICAL_SECTION {
    std::recursive_mutex Mutex;
};

inline void InitializeCriticalSection(CRITICAL_SECTION* /*section*/) {}
inline void DeleteCriticalSection(CRITICAL_SECTION* /*section*/) {}
inline void EnterCriticalSection(CRITICAL_SECTION* section) {
    section->Mutex.lock();
}
inline void LeaveCriticalSection(CRITICAL_SECTION* section) {
    section->Mutex.unlock();
}

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(void* parameter);

/// Events have no names here. Null, with ERROR_NOT_ENOUGH_MEMORY, when no handle can be had.
VORNPLATFORM_API HANDLE CreateEventW(void* security, BOOL manualReset, BOOL signalled,
                                     const WCHAR* name);
/// Fail with ERROR_INVALID_HANDLE for a handle that is not an open event's, such as a thread's,
/// whose end only the thread signals. Calls on different events never wait for each other.
VORNPLATFORM_API BOOL SetEvent(HANDLE event);
VORNPLATFORM_API BOOL ResetEvent(HANDLE event);

/// Starts a thread at once; null when it cannot. A thread that has ended gives up its stack whether
/// or not its handle is still open.
VORNPLATFORM_API HANDLE CreateThread(void* security, std::size_t stackSize,
                                     LPTHREAD_START_ROUTINE routine, void* parameter, DWORD flags,
                                     DWORD* threadId);

/// Waits until an event is signalled or a thread has ended. WAIT_FAILED, with ERROR_INVALID_HANDLE,
/// for a handle that is neither. As on Windows, a wait on an event whose handle is closed meanwhile
/// runs out its time.
VORNPLATFORM_API DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

/// Gives up the handle of an event, a thread or a file from CreateFileW. The thread runs on. Fails
/// with ERROR_INVALID_HANDLE for a handle that is not open: one never given out, or already closed,
/// and for a search's, which FindClose ends. A closed handle's value is given out again only after
/// many others.
VORNPLATFORM_API BOOL CloseHandle(HANDLE object);

/// The host's process id. Processes in separate PID namespaces, such as those of sandboxes, may
/// have the same one at once.
VORNPLATFORM_API DWORD GetCurrentProcessId();

/// Suspends the calling thread for this long, by the host's own clock: AdvanceClocks does not
/// shorten it.
VORNPLATFORM_API void Sleep(DWORD milliseconds);
