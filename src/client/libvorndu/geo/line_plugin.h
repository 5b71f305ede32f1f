#pragma once

#include <array>

#include "foundation/plugin_entity.h"
#include "foundation/static_object.h"

class CMgrLineInfo;

/// Delivers one record of a line, which is valid during the call only.
using LineGPSInfoCB = void(CALLBACK*)(const void* record, void* user);
/// The first two values are the plug-in's business.
using LineMsgCB = void(CALLBACK*)(int first, int second, void* user);

/// The loader of the HTTP line plug-in. Load answers 1 for a library that has HTTP_Initialize; any
/// other is unloaded again at once. No line may be added during Load or Unload.
///
/// The plug-in may call back on threads of its own, and must have ended them when it unloads.
class CPluginHttpEntity : public CPluginEntity, public CStaticObject<CPluginHttpEntity> {
public:
    /// `lines` are those whose workers call the plug-in. They outlive the loader.
    explicit CPluginHttpEntity(const CMgrLineInfo& lines) : m_lines(lines) {}
    ~CPluginHttpEntity() override;

    /// Waits for the workers first: they may be running the library's code.
    int Unload() override;

    /// Each calls the entry point of its name, or answers 1 when there is none.
    int OpenLineInfo(int* handle) const;
    int CloseLineInfo(int handle) const;
    int SetLineGPSInfoCB(int handle, void* user, LineGPSInfoCB callback) const;
    int SetGetLineMsgCB(int handle, void* user, LineMsgCB callback) const;

protected:
    int GetProcs() override;
    int ClearProcs() override;

private:
    enum EntryPoint {
        kInitialize,
        kUnInitialize,
        kOpenLineInfo,
        kCloseLineInfo,
        kSetLineGPSInfoCB,
        kSetGetLineMsgCB,
        kGetLineGPSInfoEx,
        kSetGetStartEndPointCB,
        kGetStartPoint,
        kGetEndPoint,
        kSetVehicleTypeCB,
        kGetVehicleType,
        kEntryPointCount,
    };

    template <class... Arguments>
    int Call(EntryPoint entryPoint, Arguments... arguments) const;

    const CMgrLineInfo& m_lines;
    std::array<FARPROC, kEntryPointCount> m_entryPoints{};
};

extern CPluginHttpEntity g_linePlugin;
