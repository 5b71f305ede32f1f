#pragma once

#include <vector>

#include <vorndu/line_info.h>

#include "foundation/locks.h"
#include "foundation/thread_base.h"

class CPluginHttpEntity;

/// What lies behind a CLineInfo: the line's records, and the worker that asks the plug-in for them.
class CRouteLine final : public CLineInfo {
public:
    CRouteLine(const _tagQXLineBaseInfo& info, const CPluginHttpEntity& plugin)
        : m_info(info), m_plugin(plugin) {}
    ~CRouteLine() override { WaitForWorker(); }

    const _tagQXLineBaseInfo& GetBaseInfo() const override { return m_info; }
    std::vector<_tagLineGPSInfo> GetRecords() const override;

    /// The worker runs once in a line's life. False when no thread could be started.
    bool StartWorker() { return m_worker.Start(WorkThread, this) != 0; }
    void WaitForWorker() const { m_worker.Wait(); }

private:
    static DWORD WINAPI WorkThread(void* line);
    static void CALLBACK OnLineGPSInfo(const void* record, void* line);

    const _tagQXLineBaseInfo m_info;
    const CPluginHttpEntity& m_plugin;
    mutable CMutexLock m_lock;  ///< Over the records.
    std::vector<_tagLineGPSInfo> m_records;
    CThreadBase m_worker;
};
