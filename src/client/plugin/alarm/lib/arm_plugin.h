#pragma once

#include <bitset>
#include <map>
#include <memory>

#include <vornalarm/vornalarm.h>
#include <vorndu/alarm_types.h>

#include "actions/arm_action.h"

/// What most exports answer.
enum PluginResult : int {
    kDone = 0,
    kRefused = 1,
};

/// The plug-in's state: the registry of alarm types, the alarms of the vehicle that was last asked
/// about, and the action store. The public operations are the bodies of the exports.
class CArmPlugin {
public:
    PluginResult Initialize();

    // The registry: alarm_registry.cpp.

    /// Whether the start or end type is registered and, when `supported` is asked for, is among the
    /// alarms of the last build.
    bool CheckType(int type, bool supported) const;
    void EnumTypeInfo(void* user, AlarmShieldCallback callback) const;
    bool FindTypeInfo(int type, _tagAlarmTypeInfo* out) const;

    // The alarms of a vehicle: vehicle_alarms.cpp.

    PluginResult EnumLinkInfo(int vehicleID, void* user, AlarmLinkInfoCallback callback);
    AlarmHandleClass GetAlarmHandle(const _tagAlarmDevInfo& alarm);

    // The actions: arm_plugin.cpp.

    PluginResult GetDevAction(_tagAlarmAction& action);
    PluginResult SetDevAction(int count, const _tagAlarmAction* actions);
    PluginResult GetDefultAction(_tagAlarmAction& action) const;
    PluginResult SetDefultAction(const _tagAlarmAction& action);
    PluginResult UpdateAction(const _tagAlarmAction& action);
    PluginResult ReloadAlarmAction();

private:
    /// Names cost far more than the rest of a build, and only the link information shows them.
    enum class Names { Without, With };

    void InitAlarmTypes();
    void RegisterAlarmType(int start, int end, const CString& name);
    void ClearAlarmTypes();

    void ResetSupported();
    void BuildVehicleAlarms(long vehicle, Names names);
    void AddIOInputAlarms(long device, Names names);
    /// Marks a start type and its end type.
    void MarkSupported(int type, const CString& name);
    /// Builds the vehicle's alarms anew. A vehicle that does not exist supports nothing.
    bool VehicleSupports(int vehicleID, int type);

    bool AcceptsActionsFor(int type) const;
    PluginResult ApplyDevActions(int count, const _tagAlarmAction* actions);

    /// Null until Initialize.
    std::unique_ptr<CArmAction> m_pArmAction;
    /// Which types the vehicle of the last build supports, and the names that it gives them.
    std::bitset<EndTypeOf(ALARM_TYPE_311) + 1> m_supportedTypes;
    std::map<int, CString> m_mapDevTypeName;
    /// A start type and its end type share one record.
    std::map<int, std::shared_ptr<const _tagAlarmTypeInfo>> m_mapTypeInfo;
};

extern CArmPlugin g_armPlugin;

/// The module beside which the language files lie.
extern HMODULE g_hPluginModule;

/// What stands in front of the action files' names.
extern CString g_strActionPath;
