#include "foundation/thread_base.h"

CThreadBase::CThreadBase()
    : m_event(CreateEventW(nullptr, /*manualReset=*/TRUE, /*signalled=*/FALSE, nullptr)) {}

CThreadBase::~CThreadBase() {
    if (m_event != nullptr)
        CloseHandle(m_event);
    if (m_thread != nullptr)
        CloseHandle(m_thread);
}

int CThreadBase::Start(LPTHREAD_START_ROUTINE function, void* data) {
    if (m_thread != nullptr)
        return 0;

    m_function = function;
    m_data = data;
    ResetEvent(m_event);
    m_thread = CreateThread(nullptr, 0, ThreadProc, this, 0, &m_threadId);
    return m_thread != nullptr;
}

void CThreadBase::Wait() const {
    if (m_thread != nullptr)
        WaitForSingleObject(m_thread, INFINITE);
}

DWORD CThreadBase::Run() {
    return 0;
}

DWORD WINAPI CThreadBase::ThreadProc(void* self) {
    auto& thread = *static_cast<CThreadBase*>(self);
    return thread.m_function != nullptr ? thread.m_function(thread.m_data) : thread.Run();
}
