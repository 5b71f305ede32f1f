#include "arm_plugin.h"

#include <new>

#include "foundation/bad_input.h"

PluginResult CArmPlugin::Initialize() {
    InitAlarmTypes();
    m_pArmAction.reset();
    m_pArmAction.reset(new (std::nothrow) CArmAction);
    return ReloadAlarmAction();
}

PluginResult CArmPlugin::ReloadAlarmAction() {
    if (!m_pArmAction)
        return kRefused;

    m_pArmAction->Load(g_strActionPath);
    return kDone;
}

PluginResult CArmPlugin::GetDevAction(_tagAlarmAction& action) {
    if (action.VehiID < 0 || !m_pArmAction || !VehicleSupports(action.VehiID, action.AlarmType))
        return kRefused;

    _tagAlarmDevAction record;
    m_pArmAction->GetDevAction(action.VehiID, record);
    GetActionSlot(action.AlarmType, record, &action);
    return kDone;
}

PluginResult CArmPlugin::SetDevAction(int count, const _tagAlarmAction* actions) {
    // Unlike the other setters it does not report this refusal, and callers may count on that.
    if (!AcceptsActionsFor(actions->AlarmType))
        return kDone;
    return ApplyDevActions(count, actions);
}

PluginResult CArmPlugin::UpdateAction(const _tagAlarmAction& action) {
    if (action.VehiID < 0 || !AcceptsActionsFor(action.AlarmType))
        return kRefused;
    return ApplyDevActions(1, &action);
}

PluginResult CArmPlugin::GetDefultAction(_tagAlarmAction& action) const {
    if (!AcceptsActionsFor(action.AlarmType))
        return kRefused;

    _tagAlarmDevAction record;
    m_pArmAction->GetDefaultAction(record);
    GetActionSlot(action.AlarmType, record, &action);
    return kDone;
}

PluginResult CArmPlugin::SetDefultAction(const _tagAlarmAction& action) {
    if (!AcceptsActionsFor(action.AlarmType))
        return kRefused;

    _tagAlarmDevAction record;
    m_pArmAction->GetDefaultAction(record);
    record.VehiID = action.VehiID;
    const SlotSet changed = PutActionSlot(action, record);
    return m_pArmAction->SaveDefaultAction(record, changed) ? kDone : kRefused;
}

bool CArmPlugin::AcceptsActionsFor(int type) const {
    return m_pArmAction && CheckType(type, false);
}

PluginResult CArmPlugin::ApplyDevActions(int count, const _tagAlarmAction* actions) {
    // The first record carries the action; the others only name further vehicles.
    for (const _tagAlarmAction& named : ArrayOrEmpty(actions, count)) {
        _tagAlarmDevAction record;
        m_pArmAction->GetDevAction(named.VehiID, record);
        const SlotSet changed = PutActionSlot(actions[0], record);
        m_pArmAction->StoreDevAction(named.VehiID, record, changed);
    }
    return m_pArmAction->SaveDevActions() ? kDone : kRefused;
}
