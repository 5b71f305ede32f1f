#include "geo/route_line.h"

#include "geo/line_plugin.h"

namespace {

void CALLBACK IgnoreLineMessage(int /*first*/, int /*second*/, void* /*line*/) {}

}  // namespace

std::vector<_tagLineGPSInfo> CRouteLine::GetRecords() const {
    CAutoLock guard(&m_lock);
    return m_records;
}

DWORD WINAPI CRouteLine::WorkThread(void* line) {
    const CPluginHttpEntity& plugin = static_cast<CRouteLine*>(line)->m_plugin;
    int handle = 0;
    plugin.OpenLineInfo(&handle);
    plugin.SetLineGPSInfoCB(handle, line, OnLineGPSInfo);
    plugin.SetGetLineMsgCB(handle, line, IgnoreLineMessage);
    plugin.CloseLineInfo(handle);
    return 0;
}

void CALLBACK CRouteLine::OnLineGPSInfo(const void* record, void* line) {
    if (record == nullptr || line == nullptr)
        return;
    auto& self = *static_cast<CRouteLine*>(line);
    CAutoLock guard(&self.m_lock);
    self.m_records.push_back(*static_cast<const _tagLineGPSInfo*>(record));
}
