#include "settings/store/key_table.h"

namespace {

using enum IniFile;

constexpr WCHAR kClientLayout[] = _T("CLIENT_LAYOUT");
constexpr WCHAR kConfig[] = _T("CONFIG");
constexpr WCHAR kMap[] = _T("MAP");

constexpr unsigned kText = INI_FLAG_CACHE;
constexpr unsigned kLongText = kText | INI_FLAG_LONG;
constexpr unsigned kInteger = INI_FLAG_CACHE | INI_FLAG_INT;
constexpr unsigned kRanged = kInteger | INI_FLAG_RANGE;
constexpr unsigned kNeverRead = kInteger | INI_FLAG_LOADED;
constexpr unsigned kPath = INI_FLAG_CACHE | INI_FLAG_LOADED | INI_FLAG_READONLY;
constexpr unsigned kIndexInKey = 0;
constexpr unsigned kIndexInSection = INI_FLAG_SECTION_INDEX;

constexpr IniKeyDefinition kPlainKeys[] = {
    // id, flags, file, section, key, default text, default number, min, max
    {INI_KEY_PRE_VIDEO_COVER_TIP, kInteger, Config, kConfig, _T("PREVIDEOCOVERTIP"), _T("1"), 1},
    {INI_KEY_PRE_VIDEO_COVER, kInteger, Config, kConfig, _T("PREVIDEOCOVER")},
    {INI_KEY_MAP_VEHICLE_COUNT, kInteger, Config, kMap, _T("VEHICOUNT"), _T("3"), 3},
    {INI_KEY_MAP_TYPE, kInteger, Config, kMap, _T("MAPTYPE")},
    {INI_KEY_GPS_FIX, kInteger, Config, kMap, _T("GPSFIX"), _T("1"), 1},
    {INI_KEY_LOGIN_NAME, kText, Config, kConfig, _T("VEXA_LONGINNAME"), _T("1"), 1},
    {INI_KEY_DIR_SERVER, kText, Config, kConfig, _T("DirSvr")},
    {INI_KEY_DIR_PORT, kInteger, Config, kConfig, _T("DirPort"), _T("6605"), 6605},
    {INI_KEY_WEB_PORT, kInteger, Config, kConfig, _T("WebPort"), _T("80"), 80},
    {INI_KEY_WEB_GIS, kText, Config, kConfig, _T("WebGIS"), _T("http://localhost")},
    {INI_KEY_SERVER_IP, kText, Config, kConfig, _T("ServerIP")},
    {INI_KEY_DRAG_MAIN_STREAM, kInteger, Config, kConfig, _T("DRAGMAINSTREAM")},
    {INI_KEY_DOUBLE_CLICK_MAIN_STREAM, kInteger, Config, kConfig, _T("DBCLKMAINSTREAM")},
    {INI_KEY_INPUT_TIMEOUT, kRanged, Config, kConfig, _T("InputTimeout"), _T("30000"), 30000, 10000,
     1800000},
    {INI_KEY_DDRAW_RGB16, kInteger, Config, kConfig, _T("DDRAWRGB16")},
    {INI_KEY_POLLING, kRanged, Config, kConfig, _T("POLLING"), _T("30"), 30, 10, 300},
    {INI_KEY_DOWNLOAD_FOLDER, kText, Config, kConfig, _T("DOWNPATH")},
    {INI_KEY_CAPTURE_FOLDER, kText, Config, kConfig, _T("IMGPATH")},
    {INI_KEY_VIEW_MODE, kRanged, Config, kConfig, _T("VIEWMODE"), _T(""), 0, 0, 1},
    {INI_KEY_VIEW_SIZE, kRanged, Config, kConfig, _T("VIEWSIZE"), _T(""), 0, 0, 2},
    {INI_KEY_CNT_MODE, kRanged, Config, kConfig, _T("CNTMODE"), _T(""), 0, 0, 1},
    {INI_KEY_DELAY_MIN_SECONDS, kRanged, Config, kConfig, _T("DELAYMINSEC"), _T("4"), 4, 2, 20},
    {INI_KEY_DELAY_MAX_SECONDS, kRanged, Config, kConfig, _T("DELAYMAXSEC"), _T("8"), 8, 2, 20},
    {INI_KEY_ALARM_CLOSE_SECONDS, kRanged, Config, kConfig, _T("ALARMCOLSESEC"), _T("1"), 1, 1,
     1800},
    {INI_KEY_ALARM_CK_CLOSE, kInteger, Config, kConfig, _T("ALARMCKCLOSE")},
    {INI_KEY_SPEED_UNIT, kRanged, Config, kConfig, _T("SPEEDUNIT"), _T(""), 0, 0, 2},
    {INI_KEY_VIDEO_AUTO_CLOSE, kRanged, Config, kConfig, _T("VIDEO_AUTO_COLSE"), _T(""), 0, 0,
     3600},
    {INI_KEY_VIDEO_CLOSE, kRanged, Config, kConfig, _T("VIDEO_COLSE"), _T(""), 0, 0, 3600},
    {INI_KEY_VOICE_CLOSE, kRanged, Config, kConfig, _T("VOCIE_CLOSE"), _T(""), 0, 0, 3600},
    {INI_KEY_GOOGLE_HOST_CHECK, kInteger, Config, kConfig, _T("GOOGLE_HOST_CHECK")},
    {INI_KEY_SHOW_VIEW_TITLE, kRanged, Config, kConfig, _T("IS_SHOW_VIWE_TITLE"), _T("1"), 1, 0, 1},
    {INI_KEY_UI_STYLE, kRanged, UiStyle, kConfig, _T("UI_STYLE"), _T("1"), 1, 1, 2},
    {INI_KEY_MAP_ADDRESS, kText, Config, kMap, _T("ADDR")},
    {INI_KEY_MAP_LONGITUDE, kText, Config, kMap, _T("LONGITUDE"), _T("113.93428055555556")},
    {INI_KEY_MAP_LATITUDE, kText, Config, kMap, _T("LATITUDE"), _T("22.553338888888891")},
    {INI_KEY_MAP_ZOOM, kInteger, Config, kMap, _T("ZOOM"), _T("14"), 14},
    {INI_KEY_MAP_TYPE_COUNT, kInteger, MapType, kConfig, _T("COUNT")},
    {INI_KEY_AUTO_LOGIN, kInteger, Config, _T("LOGIN"), _T("AUTO_LOGIN")},
    {INI_KEY_DATA_WATER, kInteger, Config, _T("WATER"), _T("DATA_WATER")},
    {INI_KEY_TALKBACK_COM, kInteger, Config, _T("BKTALKBACK"), _T("COM")},
    {INI_KEY_TALKBACK_IP, kText, Config, _T("BKTALKBACK"), _T("IP"), _T("127.0.0.1")},
    {INI_KEY_TALKBACK_PORT, kText, Config, _T("BKTALKBACK"), _T("Port"), _T("12030")},
    {INI_KEY_TALKBACK_BAUD_RATE, kText, Config, _T("BKTALKBACK"), _T("BaudRate"), _T("115200")},
    {INI_KEY_TALKBACK_MS_ID, kText, Config, _T("BKTALKBACK"), _T("MSID")},
    {INI_KEY_TALKBACK_MS_NAME, kText, Config, _T("BKTALKBACK"), _T("MSName")},
    {INI_KEY_TALKBACK_MS_PASSWORD, kText, Config, _T("BKTALKBACK"), _T("MSPsw")},
    {INI_KEY_TALKBACK_GROUP_ID, kText, Config, _T("BKTALKBACK"), _T("GroupID")},
    {INI_KEY_OPEN_DEVICE_LOG, kInteger, Config, _T("DEV_LOG"), _T("OPEN_LOG")},
    {INI_KEY_VIEW_36, kInteger, Config, _T("VIEW_WND"), _T("VIEW36")},
    {INI_KEY_VIEW_64, kInteger, Config, _T("VIEW_WND"), _T("VIEW64")},
    {INI_KEY_FORMAT_DISK, kInteger, Config, _T("FUNCTION"), _T("FORMATHDD")},
    {INI_KEY_MILEAGE_CLEAR, kInteger, Config, _T("FUNCTION"), _T("MileageClear")},
    {INI_KEY_REMOVE_ALARM, kInteger, Config, _T("FUNCTION"), _T("RemoveAlarm"), _T("1"), 1},
    {INI_KEY_RESTART_DEVICE, kInteger, Config, _T("FUNCTION"), _T("RestartDev"), _T("1"), 1},
    {INI_KEY_RESTORE_FACTORY, kInteger, Config, _T("FUNCTION"), _T("RestoreFactory"), _T("1"), 1},
    {INI_KEY_DISABLE_FENCE_ALARM, kInteger, Config, _T("FUNCTION"), _T("DisableFenceAlarm")},
    {INI_KEY_VIDEO_TIP_3_4, kInteger, Config, kConfig, _T("VideoTip3_4")},
    {INI_KEY_SOUND_OPEN, kInteger, Config, kConfig, _T("SOUND_OPEN")},
    {INI_KEY_KPLM_IP, kText, Config, _T("KPLM"), _T("IP"), _T("127.0.0.1")},
    {INI_KEY_KPLM_PORT, kInteger, Config, _T("KPLM"), _T("PORT"), _T("8000"), 8000},
    {INI_KEY_ENABLE_TRANCE_DATA, kInteger, Config, kConfig, _T("IsEnableTranceData")},
    {INI_KEY_DEVICE_LOST_HOURS, kInteger, Config, kConfig, _T("DevLostTime"), _T("72"), 72},
    {INI_KEY_MAP_AUTO_ADDRESS, kInteger, Config, kConfig, _T("MAP_AUTO_ADDRESS")},
    {INI_KEY_LEFT_WIDTH, kInteger, Config, _T("UI"), _T("LeftWidth"), _T("245"), 245},
    {INI_KEY_BROWSER, kRanged, Config, kConfig, _T("Browser"), _T(""), 0, 0, 1},
    {INI_KEY_SELECT_ALL_ONLINE, kInteger, Config, _T("SELECT"), _T("ALL_ONLINE"), _T("1"), 1},
    {INI_KEY_DISK, kInteger, Config, kConfig, _T("Disk"), _T("1"), 1},
    {INI_KEY_OSD, kInteger, Config, kConfig, _T("OSD")},
    {INI_KEY_OSD_COLOR, kInteger, Config, kConfig, _T("OSDCOLOR"), _T("2263842"), 2263842},
    {INI_KEY_AUTO_SHOW_PICTURE, kInteger, Config, kConfig, _T("AutoShowPictureDlg"), _T("1"), 1},
    {INI_KEY_LAYOUT, kInteger, Config, kClientLayout, _T("Layout"), _T("3"), 3},
    {INI_KEY_LAYOUT_VIEW_MODE, kInteger, Config, kClientLayout, _T("VIEWMODE"), _T("3"), 3},
    {INI_KEY_INSERT_ALARM, kInteger, Config, kConfig, _T("IsInsertAlarm"), _T("1"), 1},
    {INI_KEY_SAVE_PICTURE, kInteger, Config, kConfig, _T("IsSavePic")},
    {INI_KEY_SHOW_BEST_VIEW_NUM, kInteger, Config, _T("VIEW_WND"), _T("ShowBestViewNum"), _T("4"),
     4},
    {INI_KEY_TIME_LOGOUT, kInteger, Config, kConfig, _T("TimeLogout")},
    {INI_KEY_IO_NAME_ENABLE, kInteger, Config, _T("IONAME"), _T("ENABLE")},
    {INI_KEY_IO_NAME_TEXT, kText, Config, _T("IONAME"), _T("TEXT")},
    {INI_KEY_IO_NAME_SHOW, kInteger, Config, _T("IONAME"), _T("SHOW"), _T("1"), 1},
    {INI_KEY_SHOW_CITY, kInteger, Config, kConfig, _T("SHOW_CITY")},
    {INI_KEY_EVENT_MENU, kInteger, Config, kConfig, _T("EVENT_MENU")},
    {INI_KEY_SHOW_CITY_WINDOW, kInteger, Config, kConfig, _T("SHOW_CITY_WND"), _T("1"), 1},
    {INI_KEY_SHOW_OIL_SETUP_MENU, kInteger, Config, kConfig, _T("SHOW_OIL_SETUP_MENU"), _T("1"), 1},
    {INI_KEY_SHOW_3G_NETWORK_MENU, kInteger, Config, kConfig, _T("SHOW_3G_NETWORK_MENU"), _T("1"),
     1},
    {INI_KEY_MULTI_SCREEN, kInteger, Config, kConfig, _T("MULI_SCREEN"), _T("1"), 1},
    {INI_KEY_3G_NETWORK_JUDGE, kInteger, Config, kConfig, _T("3G_NETWORK_JUDGE")},
    {INI_KEY_GPS_UPDATE_TIME, kInteger, Config, kConfig, _T("GPS_UPDATE_TIME"), _T("5000"), 5000},
    {INI_KEY_PRINT_NOTES, kInteger, Config, kConfig, _T("PrintNotes")},
    {INI_KEY_EXPAND_NODE, kInteger, Config, kConfig, _T("ExpandNode"), _T("1"), 1},
    {INI_KEY_MAX_CAPTURE_COUNT, kInteger, Config, _T("ALARM"), _T("MaxCaptureCount"), _T("15"), 15},
    {INI_KEY_EXTEND_TREE, kInteger, Config, kConfig, _T("EXTEND_TREE"), _T("1"), 1},
    {INI_KEY_SNAPSHOT_BUTTON, kInteger, Config, kConfig, _T("SnapshotCtrlBtn"), _T("1"), 1},
    {INI_KEY_OPEN_VIDEO, kInteger, Config, kConfig, _T("OpenVideo")},
    {INI_KEY_TRACKBACK_INVALID_POINT, kInteger, Config, kConfig,
     _T("IsEnableTrackbackInvalidPoint")},
    {INI_KEY_SHOW_MAP_INFO_SPEED, kInteger, Config, kConfig, _T("IsShowMapinfoSpeed"), _T("1"), 1},
    {INI_KEY_SHOW_MAP_INFO_TIME, kInteger, Config, kConfig, _T("IsShowMapinfoTime"), _T("1"), 1},
    {INI_KEY_CALIBRATE_DIRECTION, kInteger, Config, kConfig, _T("IsCalibrationDirection"), _T("1"),
     1},
    {INI_KEY_PARSE_ADDRESS, kInteger, Config, kConfig, _T("IsMapParseAddress"), _T("1"), 1},
    {INI_KEY_MAP_INSERT_VEHICLE, kInteger, Config, kConfig, _T("IsMapInsertVehicle"), _T("1"), 1},
    {INI_KEY_MAP_UPDATE_INFO, kInteger, Config, kConfig, _T("IsMapUpdateInfo"), _T("1"), 1},
    {INI_KEY_IGNORE_NEW_GPS, kInteger, Config, kConfig, _T("IsIgnoreNewGps")},
    {INI_KEY_DEVICE_LIST_DELAY_TIME, kNeverRead, Config, kConfig, _T("DevListDelayTime"),
     _T("10000"), 10000},
    {INI_KEY_DEVICE_STATUS_CHANGE_TIME, kNeverRead, Config, kConfig, _T("DevStatusChangeTime"),
     _T("10000"), 10000},
    {INI_KEY_MONITOR_DEFLATE_LEFT, kInteger, Config, kConfig, _T("MonitorDeflateLeft")},
    {INI_KEY_MONITOR_DEFLATE_TOP, kInteger, Config, kConfig, _T("MonitorDeflateTop")},
    {INI_KEY_MONITOR_DEFLATE_RIGHT, kInteger, Config, kConfig, _T("MonitorDeflateRight")},
    {INI_KEY_MONITOR_DEFLATE_BOTTOM, kInteger, Config, kConfig, _T("MonitorDeflateBottom")},
    {INI_KEY_PANE_VIEW_MAX, kRanged, Config, kClientLayout, _T("PANE_VIEW_MAX"), _T("4"), 4, 1, 12},
    {INI_KEY_SHOW_REAL_RUN, kInteger, Config, kClientLayout, _T("ShowRealRun"), _T("1"), 1},
    {INI_KEY_SHOW_PANE_NAV, kInteger, Config, kClientLayout, _T("ShowPaneNav"), _T("1"), 1},
    {INI_KEY_CURRENT_TAB, kInteger, Config, kClientLayout, _T("CurSelTab")},
    {INI_KEY_FILE_VERSION, kText, Version, _T("FILE_VERSION"), _T("VEXA9")},
    {INI_KEY_ALARM_SHIELD, kLongText, App, _T("Alarm"), _T("Shield")},
    {INI_KEY_SHOW_MARKER, kInteger, MapMarker, _T("MARKER"), _T("bMarker"), _T("1"), 1},
    {INI_KEY_NO_GPS, kInteger, App, _T("NO_ALARM"), _T("NO_GPS")},
    {INI_KEY_FORCE_DDRAW, kInteger, Config, kConfig, _T("IsForceDdraw")},
    {INI_KEY_SHIELDED_PRIVILEGES, kLongText, Config, _T("SHIELD"), _T("LocalPrivilege")},
    {INI_KEY_SHOW_ATTENTION, kInteger, Config, kConfig, _T("ShowAttention"), _T("1"), 1},
    {INI_KEY_TRACK_AUTO_PLAY, kInteger, Config, kConfig, _T("TrackAutoPlay"), _T("1"), 1},
    {INI_KEY_SHOW_ADMINISTRATIVE_REGION, kInteger, Config, kConfig, _T("AdministrativeregionShow")},
    {INI_KEY_ALARM_ADDRESS_PARSE, kInteger, Config, kConfig, _T("AlarmAddressParse"), _T("1"), 1},
    {INI_KEY_ENABLE_MAP_GROUP, kInteger, Config, kConfig, _T("IsEnableMapGroup")},
    {INI_KEY_EVENT_WINDOW_SIZE, kRanged, Config, kConfig, _T("EventWndSize"), _T("25"), 25, 25, 50},
    {INI_KEY_SHOW_PLATE, kInteger, Config, kConfig, _T("IsShowPlate"), _T("0")},
    {INI_KEY_TRACK_INSERT_ALARM_POINT, kInteger, Config, kConfig, _T("TrackInsertAlarmPoint")},
    {INI_KEY_TRACK_DRAW_POINT_COUNT, kRanged, Config, kConfig, _T("TrackDrawPointCount"),
     _T("1000"), 1000, 1, 10000},
    {INI_KEY_SHOW_PLATFORM, kInteger, Platform, kConfig, _T("IsShowPlatform")},
    {INI_KEY_PLATFORM_NAME, kText, Platform, kConfig, _T("PlatformName")},
    {INI_KEY_INDUSTRY_NAME, kText, Platform, kConfig, _T("IndustryName")},
    {INI_KEY_MAP_TIP_ADDEND_INFO, kInteger, Config, kConfig, _T("MapTipAddendInfo")},
    {INI_KEY_CHANNEL_5_MONITOR, kInteger, Config, kConfig, _T("IsChannel5Monitor")},
};

constexpr IniKeyDefinition kPathKeys[] = {
    {INI_KEY_CONFIG_FILE, kPath, Config},     {INI_KEY_MAP_TYPE_FILE, kPath, MapType},
    {INI_KEY_UI_STYLE_FILE, kPath, UiStyle},  {INI_KEY_MAP_MARKER_FILE, kPath, MapMarker},
    {INI_KEY_VERSION_FILE, kPath, Version},   {INI_KEY_APP_FILE, kPath, App},
    {INI_KEY_PLATFORM_FILE, kPath, Platform},
};

constexpr IniKeyDefinition kTreeInfoPathKey = {INI_KEY_TREE_INFO_FILE, kPath, TreeInfo};

constexpr IniKeyDefinition kIndexedKeys[] = {
    {INI_KEY_TTS, kIndexInKey, Config, _T("TTS"), _T("tts%d")},
    {INI_KEY_HOTKEY, kIndexInKey, Config, _T("HOTKEY"), _T("HOTKEY_%d")},
    // The "%d" of this key's name is the language; the store fills it in.
    {INI_KEY_MAP_CAPTION, kIndexInSection, MapType, _T("MAP_%d"), _T("Caption_%d")},
    {INI_KEY_MAP_VALUE, kIndexInSection | INI_FLAG_INT, MapType, _T("MAP_%d"), _T("VALUE")},
    {INI_KEY_EVENT, kIndexInKey, Config, _T("EVENT"), _T("%d")},
    {INI_KEY_INFO, kIndexInKey, Config, _T("INFO"), _T("%d")},
    {INI_KEY_ADDITIONAL_VEHICLE_IDS, kIndexInSection | INI_FLAG_LONG, TreeInfo, _T("ADDITIONAL_%d"),
     _T("VehiID")},
    {INI_KEY_ADDITIONAL_LANG_ID, kIndexInSection, Config, _T("ADDITIONAL_%d"), _T("LangID")},
    {INI_KEY_ADDITIONAL_ENABLE, kIndexInSection, Config, _T("ADDITIONAL_%d"), _T("Enable"), _T("1"),
     1},
    {INI_KEY_ADDITIONAL_MAX_COUNT, kIndexInSection, Config, _T("ADDITIONAL_%d"), _T("MaxCount"),
     _T("5000")},
    {INI_KEY_ANSWER, kIndexInKey, Config, _T("Answer"), _T("%d")},
};

static_assert(std::size(kPlainKeys) + std::size(kPathKeys) + 1 + std::size(kIndexedKeys) ==
              INI_KEY_COUNT);

}  // namespace

std::span<const IniKeyDefinition> PlainKeys() {
    return kPlainKeys;
}

std::span<const IniKeyDefinition> PathKeys() {
    return kPathKeys;
}

const IniKeyDefinition& TreeInfoPathKey() {
    return kTreeInfoPathKey;
}

std::span<const IniKeyDefinition> IndexedKeys() {
    return kIndexedKeys;
}
