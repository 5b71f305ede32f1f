#pragma once

#include <utility>

#include <vornplatform/vornplatform.h>

/// A lock that its owner may take again. Take it through CAutoLock.
class CMutexLock {
public:
    CMutexLock() { InitializeCriticalSection(&m_section); }
    virtual ~CMutexLock() { DeleteCriticalSection(&m_section); }
    CMutexLock(const CMutexLock&) = delete;
    CMutexLock& operator=(const CMutexLock&) = delete;

    void Lock() { EnterCriticalSection(&m_section); }
    void Unlock() { LeaveCriticalSection(&m_section); }

private:
    CRITICAL_SECTION m_section;
};

/// Holds a lock until the end of the scope or until Unlock. A guard of a null lock does nothing.
class CAutoLock {
public:
    [[nodiscard]] explicit CAutoLock(CMutexLock* lock) : m_lock(lock) {
        if (m_lock != nullptr)
            m_lock->Lock();
    }
    virtual ~CAutoLock() { Unlock(); }
    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

    void Unlock() {
        if (m_lock != nullptr)
            std::exchange(m_lock, nullptr)->Unlock();
    }

private:
    CMutexLock* m_lock;
};
