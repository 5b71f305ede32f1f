#pragma once

#include <deque>
#include <memory>
#include <unordered_map>

#include "foundation/locks.h"
#include "foundation/time_spans.h"

/// Recycles records, for any thread. It owns every record that it has made, handed out or not, and
/// does not clear one between uses.
template <class Record>
class CObjPool {
public:
    /// Makes `growStep` records now, and again whenever none is free. Free records beyond
    /// `keepLimit` are deleted from time to time.
    CObjPool(unsigned growStep, unsigned keepLimit) : m_growStep(growStep), m_keepLimit(keepLimit) {
        Grow(m_growStep);
    }
    virtual ~CObjPool() { Clear(); }
    CObjPool(const CObjPool&) = delete;
    CObjPool& operator=(const CObjPool&) = delete;

    /// The record that was given back last, or a new one. Never null.
    Record* Alloc() {
        CAutoLock guard(&m_lock);
        if (m_free.empty())
            Grow(m_growStep);
        Record* record = m_free.front();
        m_free.pop_front();
        return record;
    }

    void Free(Record* record) {
        CAutoLock guard(&m_lock);
        m_free.push_front(record);
        if (IsTickTimeOut(&m_lastTrim, kTrimInterval)) {
            Shrink(m_keepLimit);
            m_lastTrim = GetTickCount();
        }
    }

private:
    static constexpr DWORD kTrimInterval = 300000;  // Milliseconds.

    void Grow(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            auto record = std::make_unique<Record>();
            Record* address = record.get();
            m_records.emplace(address, std::move(record));
            m_free.push_back(address);
        }
    }

    void Shrink(unsigned keep) {
        for (; m_free.size() > keep; m_free.pop_front())
            m_records.erase(m_free.front());
    }

    void Clear() {
        CAutoLock guard(&m_lock);
        m_free.clear();
        m_records.clear();
    }

    CMutexLock m_lock;  ///< Over everything below.
    std::unordered_map<Record*, std::unique_ptr<Record>> m_records;
    std::deque<Record*> m_free;
    const unsigned m_growStep;
    const unsigned m_keepLimit;
    DWORD m_lastTrim = GetTickCount();
};
