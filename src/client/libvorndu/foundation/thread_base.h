#pragma once

#include <vornplatform/vornplatform.h>

/// One worker thread, which runs a given function or else Run, and an event for derived classes.
///
/// The destructor does not wait: the owner calls Wait before it destroys what the thread uses.
class CThreadBase {
public:
    CThreadBase();
    virtual ~CThreadBase();
    CThreadBase(const CThreadBase&) = delete;
    CThreadBase& operator=(const CThreadBase&) = delete;

    /// Answers 1 when the thread was created. An object starts one thread in its life; a start that
    /// failed may be tried again.
    int Start(LPTHREAD_START_ROUTINE function, void* data);

    /// Returns when the thread has ended, or at once when none was started.
    void Wait() const;

protected:
    /// What a thread that was started without a function does. Here, nothing.
    virtual DWORD Run();

    /// A manual-reset event that Start resets. This class neither signals it nor waits for it.
    HANDLE GetEvent() const { return m_event; }

private:
    static DWORD WINAPI ThreadProc(void* self);

    HANDLE m_thread = nullptr;
    DWORD m_threadId = 0;
    HANDLE m_event;
    LPTHREAD_START_ROUTINE m_function = nullptr;
    void* m_data = nullptr;
};
