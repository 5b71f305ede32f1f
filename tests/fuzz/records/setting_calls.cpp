/*
 * Sets and reads what holds for the whole client: versions, keys, rights, layout and login.
 * ChooseSettings runs at the start of each run and is also an entry of the table, so records that
 * were made under one choice can be read under another.
 */
#include "fuzz/records/tables.h"

namespace fuzz {
namespace {

/// The integer keys that the libraries act on.
constexpr IniKey kKeys[] = {
    INI_KEY_3G_NETWORK_JUDGE,
    INI_KEY_AUTO_SHOW_PICTURE,
    INI_KEY_CALIBRATE_DIRECTION,
    INI_KEY_DEVICE_LOST_HOURS,
    INI_KEY_DISABLE_FENCE_ALARM,
    INI_KEY_DISK,
    INI_KEY_GPS_FIX,
    INI_KEY_IO_NAME_ENABLE,
    INI_KEY_LAYOUT,
    INI_KEY_LAYOUT_VIEW_MODE,
    INI_KEY_MAP_TIP_ADDEND_INFO,
    INI_KEY_MAP_TYPE,
    INI_KEY_NO_GPS,
    INI_KEY_PARSE_ADDRESS,
    INI_KEY_SHOW_PANE_NAV,
    INI_KEY_SHOW_PLATE,
    INI_KEY_SPEED_UNIT,
};

/// UTF-8, code pages of two bytes and of one, and one that does not exist.
constexpr UINT kCodePages[] = {CP_UTF8, 936, 932, 950, 1252, 1256, 12345};

/// Mostly few bits, since several of them switch a whole part off.
int AnyFeatureMask(Input& in) {
    // One mask in eight is arbitrary. The others are 0 or a single bit from 0 to 19, so a draw of
    // 3 gives 8.
    if (in.OneIn(8))
        return in.Raw<int>();
    return in.OneIn(2) ? 1 << in.Below(20) : 0;
}

// Passes 0 to 7 numbers. The type of the template parameter also selects the overload of
// COMMONPRIVILEGE_SetUserPrivilege that takes a list and not a record.
template <void (*Export)(int*, int)>
void WithNumbers(Input& in) {
    std::vector<int> numbers(in.Below(8));
    for (int& number : numbers)
        number = AnyAlarmType(in);
    Export(numbers.data(), static_cast<int>(numbers.size()));
}

void ReadWebUrl() {
    WCHAR url[MAX_PATH];
    COMMONAPP_GetWebUrl(url);
}

// The functions are set first, so the answers depend on them. Types run from 0 to 30, one past the
// last.
void ShowWindows(_tagClientFunction* functions) {
    constexpr int kLastWindowType = 29;
    COMMONLAYOUT_SetClientFunction(functions);
    for (int type = 0; type <= kLastWindowType + 1; ++type)
        COMMONLAYOUT_IsShowLayoutWnd(type);
}

}  // namespace

// Draws each of these settings anew, so none of them carries over from an earlier run.
void ChooseSettings(Input& in) {
    host::SetThreadCodePage(in.OneOf(kCodePages));
    COMMONVERSION_SetVersionValue(AnyFeatureMask(in));
    COMMONVERSION_SetSubVersionValue(in.Below(2));
    COMMONSVRVER_SetSvrVer(in.OneIn(2) ? SERVER_VERSION_V7 : 0);
    COMMONAPP_SetAppInfo(Any<_tagGPSAppInfo>(in));
    for (const IniKey key : kKeys)
        COMMONINI_UpdateIniInt(key, in.Number());
    COMMONPRIVILEGE_SetUserPrivilege(Any<_tagUserPrivilege>(in));
    WithNumbers<COMMONPRIVILEGE_SetShieldPrivilege>(in);
    WithNumbers<COMMONSHIELD_SetListAlarmShield>(in);
}

// The clock entry takes an unsigned short, so one call moves the time by at most 65535 seconds,
// about 18 hours. Overload<> picks the form of COMMONAPP_GetWebUrl without parameters, and
// ReadWebUrl covers the one with a buffer.
const Calls kSettingCalls = {
    ChooseSettings,
    ReadWebUrl,
    ShowWindows,
    WithNumbers<COMMONPRIVILEGE_SetUserPrivilege>,
    [](unsigned short seconds) { host::AdvanceClocks(std::chrono::seconds(seconds)); },
    Overload<>(COMMONAPP_GetWebUrl),
    Overload<int>(COMMONVERSION_IsVersions),
    Overload<int, int>(COMMONVERSION_IsVersions),
    COMMONAPP_GetAppInfo,
    COMMONAPP_GetDirSvrIP,
    COMMONAPP_GetDirSvrPort,
    COMMONAPP_GetLoginCmp,
    COMMONAPP_GetLoginPwd,
    COMMONAPP_GetLoginUsr,
    COMMONAPP_GetWebPort,
    COMMONAPP_SetLoginInfo,
    COMMONINI_ReadIniInt,
    COMMONINI_ReadIniStr,
    COMMONLAYOUT_GetCurLayoutSubType,
    COMMONLAYOUT_GetCurLayoutType,
    COMMONLAYOUT_IsShowLayoutWnd,
    COMMONLAYOUT_SetCurLayoutType,
    COMMONLOGO_GetSvrLogoURL,
    COMMONPRIVILEGE_GetShieldPrivilege,
    COMMONPRIVILEGE_GetUserPrivilege,
    COMMONPRIVILEGE_IsPrivilege,
    COMMONSHIELD_FindAlarmType,
    COMMONSVRVER_IsSvrVer,
    COMMONSVRVER_IsSvrVerV6,
    COMMONSYSNAME_GetSvrConfigURL,
    COMMONVERSION_IsSubVersions,
};

}  // namespace fuzz
