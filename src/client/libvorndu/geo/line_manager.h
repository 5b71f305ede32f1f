#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "foundation/locks.h"
#include "geo/route_line.h"

/// The route lines, and the names of their start points, end points and vehicle types.
/// <vorndu/line_info.h> gives the rules.
class CMgrLineInfo {
public:
    /// The loader may be built later and destroyed earlier. Only the workers use it, and it waits
    /// for them before it goes.
    explicit CMgrLineInfo(const CPluginHttpEntity* plugin) : m_plugin(plugin) {}

    int AddLineBase(const _tagQXLineBaseInfo* info);
    int FindLine(const _tagQXLineBaseInfo* info) const;
    CLineInfo* GetLine(const char* firstName, const char* secondName);

    void AddLineStartPoint(const char* name) { AddName(m_startPoints, name); }
    void AddLineEndPoint(const char* name) { AddName(m_endPoints, name); }
    void AddVehicleType(const char* name);
    void GetAllLineStartPoint(CString** out, int& count) const;
    void GetAllLineEndPoint(CString** out, int& count) const;

    /// Returns when the workers of all lines added so far have ended.
    void WaitForWorkers() const;

private:
    static CString MakeLineKey(std::string_view firstName, std::string_view secondName);
    static CString MakeLineKey(const _tagQXLineBaseInfo& info);

    void AddName(std::vector<CString>& names, const char* name);

    const CPluginHttpEntity* m_plugin;
    mutable CMutexLock m_lock;              ///< Over everything below.
    std::map<CString, CRouteLine> m_lines;  ///< A line is never removed, and never moves.
    std::vector<CString> m_startPoints;
    std::vector<CString> m_endPoints;
    std::vector<CString> m_vehicleTypes;
};

extern CMgrLineInfo g_lineManager;
