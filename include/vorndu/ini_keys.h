/// The ids of the settings that the COMMONINI_ exports read and write.
#pragma once

/// A key that the libraries themselves act on says how. The others mean what the client makes of
/// them, and are named after their entries in the INI files.
///
/// An integer outside its range reads as the key's default. Paths cannot be written.
enum IniKey : int {
    /// The path of "config.ini"; empty without a data folder (<vorndu/client_folders.h>), when
    /// the keys of that file answer their defaults and cannot be written.
    INI_KEY_CONFIG_FILE = 0,
    INI_KEY_MAP_TYPE_FILE = 1,        ///< The path of "MapType.ini".
    INI_KEY_UI_STYLE_FILE = 2,        ///< The path of "UIStyle.ini".
    INI_KEY_MAP_MARKER_FILE = 3,      ///< The path of "MapMarker.ini".
    INI_KEY_VERSION_FILE = 4,         ///< The path of "ver.ini".
    INI_KEY_APP_FILE = 5,             ///< The path of "app.ini".
    INI_KEY_PRE_VIDEO_COVER_TIP = 6,  ///< Integer.
    INI_KEY_PRE_VIDEO_COVER = 7,      ///< Integer.
    INI_KEY_MAP_VEHICLE_COUNT = 8,    ///< Integer.
    /// Integer. The map that is shown, which chooses the geocoder and the coordinate system.
    INI_KEY_MAP_TYPE = 9,
    /// Integer. Whether coordinates are corrected for the map.
    INI_KEY_GPS_FIX = 10,
    INI_KEY_LOGIN_NAME = 11,                ///< Text.
    INI_KEY_DIR_SERVER = 12,                ///< Text.
    INI_KEY_DIR_PORT = 13,                  ///< Integer.
    INI_KEY_WEB_PORT = 14,                  ///< Integer.
    INI_KEY_WEB_GIS = 15,                   ///< Text.
    INI_KEY_SERVER_IP = 16,                 ///< Text.
    INI_KEY_DRAG_MAIN_STREAM = 17,          ///< Integer.
    INI_KEY_DOUBLE_CLICK_MAIN_STREAM = 18,  ///< Integer.
    INI_KEY_INPUT_TIMEOUT = 19,             ///< Integer, 10000 to 1800000.
    INI_KEY_DDRAW_RGB16 = 20,               ///< Integer.
    INI_KEY_POLLING = 21,                   ///< Integer, 10 to 300.
    /// Text. Made, or else replaced, by COMMONINI_Initialize.
    INI_KEY_DOWNLOAD_FOLDER = 22,
    /// Text. Made, or else replaced, by COMMONINI_Initialize.
    INI_KEY_CAPTURE_FOLDER = 23,
    INI_KEY_VIEW_MODE = 24,            ///< Integer, 0 to 1.
    INI_KEY_VIEW_SIZE = 25,            ///< Integer, 0 to 2.
    INI_KEY_CNT_MODE = 26,             ///< Integer, 0 to 1.
    INI_KEY_DELAY_MIN_SECONDS = 27,    ///< Integer, 2 to 20.
    INI_KEY_DELAY_MAX_SECONDS = 28,    ///< Integer, 2 to 20.
    INI_KEY_ALARM_CLOSE_SECONDS = 29,  ///< Integer, 1 to 1800.
    INI_KEY_ALARM_CK_CLOSE = 30,       ///< Integer.
    /// Integer, 0 to 2. The unit of every speed and distance text.
    INI_KEY_SPEED_UNIT = 31,
    INI_KEY_VIDEO_AUTO_CLOSE = 32,   ///< Integer, 0 to 3600.
    INI_KEY_VIDEO_CLOSE = 33,        ///< Integer, 0 to 3600.
    INI_KEY_VOICE_CLOSE = 34,        ///< Integer, 0 to 3600.
    INI_KEY_GOOGLE_HOST_CHECK = 35,  ///< Integer.
    INI_KEY_SHOW_VIEW_TITLE = 36,    ///< Integer, 0 to 1.
    /// Integer, 1 to 2. The colour set: 2 selects the second.
    INI_KEY_UI_STYLE = 37,
    INI_KEY_MAP_ADDRESS = 38,         ///< Text.
    INI_KEY_MAP_LONGITUDE = 39,       ///< Text.
    INI_KEY_MAP_LATITUDE = 40,        ///< Text.
    INI_KEY_MAP_ZOOM = 41,            ///< Integer.
    INI_KEY_MAP_TYPE_COUNT = 42,      ///< Integer.
    INI_KEY_AUTO_LOGIN = 43,          ///< Integer.
    INI_KEY_DATA_WATER = 44,          ///< Integer.
    INI_KEY_TALKBACK_COM = 45,        ///< Integer.
    INI_KEY_TALKBACK_IP = 46,         ///< Text.
    INI_KEY_TALKBACK_PORT = 47,       ///< Text.
    INI_KEY_TALKBACK_BAUD_RATE = 48,  ///< Text.
    INI_KEY_TALKBACK_MS_ID = 49,      ///< Text.
    INI_KEY_TALKBACK_MS_NAME = 50,    ///< Text.
    /// Text. Stored as it is given, in a folder that only its owner can read.
    INI_KEY_TALKBACK_MS_PASSWORD = 51,
    INI_KEY_TALKBACK_GROUP_ID = 52,  ///< Text.
    INI_KEY_OPEN_DEVICE_LOG = 53,    ///< Integer.
    INI_KEY_VIEW_36 = 54,            ///< Integer.
    INI_KEY_VIEW_64 = 55,            ///< Integer.
    INI_KEY_FORMAT_DISK = 56,        ///< Integer.
    INI_KEY_MILEAGE_CLEAR = 57,      ///< Integer.
    INI_KEY_REMOVE_ALARM = 58,       ///< Integer.
    INI_KEY_RESTART_DEVICE = 59,     ///< Integer.
    INI_KEY_RESTORE_FACTORY = 60,    ///< Integer.
    /// Integer. Bears on the alarm types that a vehicle supports.
    INI_KEY_DISABLE_FENCE_ALARM = 61,
    INI_KEY_VIDEO_TIP_3_4 = 62,       ///< Integer.
    INI_KEY_SOUND_OPEN = 63,          ///< Integer.
    INI_KEY_KPLM_IP = 64,             ///< Text.
    INI_KEY_KPLM_PORT = 65,           ///< Integer.
    INI_KEY_ENABLE_TRANCE_DATA = 66,  ///< Integer.
    /// Integer. Hours offline until a device counts as lost. 0 or less is never.
    INI_KEY_DEVICE_LOST_HOURS = 67,
    INI_KEY_MAP_AUTO_ADDRESS = 68,   ///< Integer.
    INI_KEY_LEFT_WIDTH = 69,         ///< Integer.
    INI_KEY_BROWSER = 70,            ///< Integer, 0 to 1.
    INI_KEY_SELECT_ALL_ONLINE = 71,  ///< Integer.
    /// Integer. Whether one good disk of two keeps the other out of the alarm text.
    INI_KEY_DISK = 72,
    INI_KEY_OSD = 73,        ///< Integer.
    INI_KEY_OSD_COLOR = 74,  ///< Integer.
    /// Integer. Bears on the handling class of an alarm.
    INI_KEY_AUTO_SHOW_PICTURE = 75,
    /// Integer. The main layout that the client starts with.
    INI_KEY_LAYOUT = 76,
    /// Integer. Bears on the alarm types that a vehicle supports.
    INI_KEY_LAYOUT_VIEW_MODE = 77,
    INI_KEY_INSERT_ALARM = 78,        ///< Integer.
    INI_KEY_SAVE_PICTURE = 79,        ///< Integer.
    INI_KEY_SHOW_BEST_VIEW_NUM = 80,  ///< Integer.
    INI_KEY_TIME_LOGOUT = 81,         ///< Integer.
    /// Integer. Whether active inputs have a device-state image of their own.
    INI_KEY_IO_NAME_ENABLE = 82,
    INI_KEY_IO_NAME_TEXT = 83,          ///< Text.
    INI_KEY_IO_NAME_SHOW = 84,          ///< Integer.
    INI_KEY_SHOW_CITY = 85,             ///< Integer.
    INI_KEY_EVENT_MENU = 86,            ///< Integer.
    INI_KEY_SHOW_CITY_WINDOW = 87,      ///< Integer.
    INI_KEY_SHOW_OIL_SETUP_MENU = 88,   ///< Integer.
    INI_KEY_SHOW_3G_NETWORK_MENU = 89,  ///< Integer.
    INI_KEY_MULTI_SCREEN = 90,          ///< Integer.
    /// Integer. Whether data-flow states are shown and can forbid video.
    INI_KEY_3G_NETWORK_JUDGE = 91,
    INI_KEY_GPS_UPDATE_TIME = 92,          ///< Integer.
    INI_KEY_PRINT_NOTES = 93,              ///< Integer.
    INI_KEY_EXPAND_NODE = 94,              ///< Integer.
    INI_KEY_MAX_CAPTURE_COUNT = 95,        ///< Integer.
    INI_KEY_EXTEND_TREE = 96,              ///< Integer.
    INI_KEY_SNAPSHOT_BUTTON = 97,          ///< Integer.
    INI_KEY_OPEN_VIDEO = 98,               ///< Integer.
    INI_KEY_TRACKBACK_INVALID_POINT = 99,  ///< Integer.
    INI_KEY_SHOW_MAP_INFO_SPEED = 100,     ///< Integer.
    INI_KEY_SHOW_MAP_INFO_TIME = 101,      ///< Integer.
    /// Integer. Whether a heading is one of eight sectors instead of degrees.
    INI_KEY_CALIBRATE_DIRECTION = 102,
    /// Integer. Whether reverse geocoding is allowed.
    INI_KEY_PARSE_ADDRESS = 103,
    INI_KEY_MAP_INSERT_VEHICLE = 104,  ///< Integer.
    INI_KEY_MAP_UPDATE_INFO = 105,     ///< Integer.
    INI_KEY_IGNORE_NEW_GPS = 106,      ///< Integer.
    /// Integer. Never read from its file.
    INI_KEY_DEVICE_LIST_DELAY_TIME = 107,
    /// Integer. Never read from its file.
    INI_KEY_DEVICE_STATUS_CHANGE_TIME = 108,
    INI_KEY_MONITOR_DEFLATE_LEFT = 109,    ///< Integer.
    INI_KEY_MONITOR_DEFLATE_TOP = 110,     ///< Integer.
    INI_KEY_MONITOR_DEFLATE_RIGHT = 111,   ///< Integer.
    INI_KEY_MONITOR_DEFLATE_BOTTOM = 112,  ///< Integer.
    INI_KEY_PANE_VIEW_MAX = 113,           ///< Integer, 1 to 12.
    INI_KEY_SHOW_REAL_RUN = 114,           ///< Integer.
    /// Integer. Whether the navigation pane is shown.
    INI_KEY_SHOW_PANE_NAV = 115,
    INI_KEY_CURRENT_TAB = 116,   ///< Integer.
    INI_KEY_FILE_VERSION = 117,  ///< Text.
    /// Text. The alarm types that are shielded locally, joined by commas.
    INI_KEY_ALARM_SHIELD = 118,
    INI_KEY_SHOW_MARKER = 119,  ///< Integer.
    /// Integer. Bears on the device-state image of a vehicle without a position.
    INI_KEY_NO_GPS = 120,
    INI_KEY_TTS = 121,     ///< Indexed text.
    INI_KEY_HOTKEY = 122,  ///< Indexed text.
    /// Indexed text. In the language that was current at COMMONINI_Initialize.
    INI_KEY_MAP_CAPTION = 123,
    INI_KEY_MAP_VALUE = 124,    ///< Indexed text.
    INI_KEY_EVENT = 125,        ///< Indexed text.
    INI_KEY_INFO = 126,         ///< Indexed text.
    INI_KEY_FORCE_DDRAW = 127,  ///< Integer.
    /// Text. The privileges that are refused locally, joined by commas.
    INI_KEY_SHIELDED_PRIVILEGES = 128,
    INI_KEY_ADDITIONAL_VEHICLE_IDS = 129,  ///< Indexed text.
    INI_KEY_ADDITIONAL_LANG_ID = 130,      ///< Indexed text.
    INI_KEY_ADDITIONAL_ENABLE = 131,       ///< Indexed text.
    INI_KEY_ADDITIONAL_MAX_COUNT = 132,    ///< Indexed text.
    INI_KEY_SHOW_ATTENTION = 133,          ///< Integer.
    /// The path of "TreeInfo.ini". There from a login until the next COMMONINI_Initialize; empty
    /// without a data folder.
    INI_KEY_TREE_INFO_FILE = 134,
    INI_KEY_TRACK_AUTO_PLAY = 135,             ///< Integer.
    INI_KEY_SHOW_ADMINISTRATIVE_REGION = 136,  ///< Integer.
    INI_KEY_ALARM_ADDRESS_PARSE = 137,         ///< Integer.
    INI_KEY_ENABLE_MAP_GROUP = 138,            ///< Integer.
    INI_KEY_EVENT_WINDOW_SIZE = 139,           ///< Integer, 25 to 50.
    /// Integer. Whether the composite vehicle text has the plate.
    INI_KEY_SHOW_PLATE = 140,
    INI_KEY_TRACK_INSERT_ALARM_POINT = 141,  ///< Integer.
    INI_KEY_TRACK_DRAW_POINT_COUNT = 142,    ///< Integer, 1 to 10000.
    INI_KEY_PLATFORM_FILE = 143,             ///< The path of "Platform.ini".
    INI_KEY_SHOW_PLATFORM = 144,             ///< Integer.
    INI_KEY_PLATFORM_NAME = 145,             ///< Text.
    INI_KEY_INDUSTRY_NAME = 146,             ///< Text.
    /// Integer. Whether positions name their hemispheres and tooltips have extras.
    INI_KEY_MAP_TIP_ADDEND_INFO = 147,
    INI_KEY_ANSWER = 148,             ///< Indexed text.
    INI_KEY_CHANNEL_5_MONITOR = 149,  ///< Integer.
};

inline constexpr int INI_KEY_COUNT = 150;
