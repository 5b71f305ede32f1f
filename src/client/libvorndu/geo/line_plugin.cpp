#include "geo/line_plugin.h"

#include "geo/line_manager.h"

namespace {

/// In the order of CPluginHttpEntity::EntryPoint.
constexpr const char* kEntryPointNames[] = {
    "HTTP_Initialize",       "HTTP_UnInitialize",          "HTTP_OpenLineInfo",
    "HTTP_CloseLineInfo",    "HTTP_SetLineGPSInfoCB",      "HTTP_SetGetLineMsgCB",
    "HTTP_GetLineGPSInfoEx", "HTTP_SetGetStartEndPointCB", "HTTP_GetStartPoint",
    "HTTP_GetEndPoint",      "HTTP_SetVehicleTypeCB",      "HTTP_GetVehicleType",
};

constexpr int kNoEntryPoint = 1;

}  // namespace

CPluginHttpEntity::~CPluginHttpEntity() {
    CPluginHttpEntity::Unload();
}

int CPluginHttpEntity::Unload() {
    m_lines.WaitForWorkers();
    return CPluginEntity::Unload();
}

int CPluginHttpEntity::GetProcs() {
    static_assert(std::size(kEntryPointNames) == kEntryPointCount);
    for (std::size_t i = 0; i < m_entryPoints.size(); ++i)
        m_entryPoints[i] = GetProcAddress(GetModule(), kEntryPointNames[i]);
    if (m_entryPoints[kInitialize] != nullptr)
        return 1;
    Unload();
    return 0;
}

int CPluginHttpEntity::ClearProcs() {
    m_entryPoints = {};
    return 0;
}

template <class... Arguments>
int CPluginHttpEntity::Call(EntryPoint entryPoint, Arguments... arguments) const {
    const auto function = reinterpret_cast<int(WINAPI*)(Arguments...)>(m_entryPoints[entryPoint]);
    return function != nullptr ? function(arguments...) : kNoEntryPoint;
}

int CPluginHttpEntity::OpenLineInfo(int* handle) const {
    return Call(kOpenLineInfo, handle);
}

int CPluginHttpEntity::CloseLineInfo(int handle) const {
    return Call(kCloseLineInfo, handle);
}

int CPluginHttpEntity::SetLineGPSInfoCB(int handle, void* user, LineGPSInfoCB callback) const {
    return Call(kSetLineGPSInfoCB, handle, user, callback);
}

int CPluginHttpEntity::SetGetLineMsgCB(int handle, void* user, LineMsgCB callback) const {
    return Call(kSetGetLineMsgCB, handle, user, callback);
}
