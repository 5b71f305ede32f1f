#include <vornalarm/vornalarm.h>
#include <vorndu/vorndu.h>

#include "arm_plugin.h"
#include "foundation/folders.h"
#include "foundation/language.h"
#include "texts/alarm_formatter.h"

namespace {

constexpr unsigned int kLastMessage = 6;
constexpr WCHAR kLanguageFolder[] = _T("language\\");
constexpr WCHAR kFallbackLanguage[] = _T("english");

PluginResult SetLanguagePath(const WCHAR* languageName) {
    if (g_hPluginModule == nullptr)
        return kRefused;

    WCHAR moduleFolder[MAX_PATH] = {};
    GetModuleFolder(g_hPluginModule, moduleFolder);
    if (moduleFolder[0] == 0)
        return kRefused;

    const CString folder = CString(moduleFolder) + kLanguageFolder;
    const CString path = folder + languageName;
    CLanguage::GetInstance()->SetLanguageFile(PathExists(path) ? path : folder + kFallbackLanguage);
    return kDone;
}

}  // namespace

int WINAPI PA_SetModule(HMODULE module) {
    g_hPluginModule = module;
    return kDone;
}

int WINAPI PA_SetLangPath(const WCHAR* languageName) {
    return languageName != nullptr ? SetLanguagePath(languageName) : kRefused;
}

int WINAPI PA_SetAlarmActionFilePath(const WCHAR* prefix) {
    if (prefix == nullptr)
        return kRefused;
    g_strActionPath = prefix;
    return kDone;
}

int WINAPI PA_Initialize() {
    return g_armPlugin.Initialize();
}

int WINAPI PA_UnInitialize() {
    return kDone;
}

int WINAPI PA_SendMsg(unsigned int message, int /*param1*/, int /*param2*/) {
    return message <= kLastMessage ? kDone : kRefused;
}

int WINAPI PA_IsShowAlarm(const _tagAlarmInfo* alarm) {
    return alarm != nullptr && g_armPlugin.CheckType(alarm->AlarmType, false);
}

int WINAPI PA_FormatAlarmString(const _tagAlarmInfo* alarm, int devID, _tagAlarmText* text,
                                WCHAR* detail, int detailLen) {
    if (alarm == nullptr || text == nullptr)
        return kRefused;

    const long vehicle = COMMONMGRVEHI_FindVechicleFromDevID(devID);
    const long mainDevice = COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_MAIN);
    if (mainDevice != 0 && COMMONDEV_GetDevInt(mainDevice, DEVINT_TYPE2_PROTOCOL2) == 0)
        FormatAlarmByType(*alarm, mainDevice, text, detail, detailLen);
    else
        FormatAlarmGeneric(*alarm, text, detail, detailLen);
    return kDone;
}

int WINAPI PA_GetAlarmShield(void* user, AlarmShieldCallback callback) {
    g_armPlugin.EnumTypeInfo(user, callback);
    return kDone;
}

int WINAPI PA_FindAlarmShield(int alarmType, _tagAlarmTypeInfo* out) {
    return g_armPlugin.FindTypeInfo(alarmType, out);
}

int WINAPI PA_GetAlarmLinkInfo(int vehicleID, void* user, AlarmLinkInfoCallback callback) {
    return callback != nullptr ? g_armPlugin.EnumLinkInfo(vehicleID, user, callback) : kRefused;
}

int WINAPI PA_GetAlarmHandle(const _tagAlarmDevInfo* alarm) {
    return alarm != nullptr ? g_armPlugin.GetAlarmHandle(*alarm) : ALARM_HANDLE_NONE;
}

int WINAPI PA_GetDevAction(_tagAlarmAction* action) {
    return action != nullptr ? g_armPlugin.GetDevAction(*action) : kRefused;
}

int WINAPI PA_SetDevAction(int count, const _tagAlarmAction* actions) {
    return actions != nullptr ? g_armPlugin.SetDevAction(count, actions) : kRefused;
}

int WINAPI PA_GetDefultAction(_tagAlarmAction* action) {
    return action != nullptr ? g_armPlugin.GetDefultAction(*action) : kRefused;
}

int WINAPI PA_SetDefultAction(const _tagAlarmAction* action) {
    return action != nullptr ? g_armPlugin.SetDefultAction(*action) : kRefused;
}

int WINAPI PA_UpdateAction(_tagAlarmAction* action) {
    return action != nullptr ? g_armPlugin.UpdateAction(*action) : kRefused;
}

int WINAPI PA_ReloadAlarmAction() {
    return g_armPlugin.ReloadAlarmAction();
}
