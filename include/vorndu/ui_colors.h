/// The colour scheme of the client's panes, trees, lists and playback controls. It takes no lock:
/// loading, changing and saving it must not overlap with painting on another thread.
#pragma once

#include <vorndu/api.h>

/// Each is named after its key in "color_config.ini": UI_COLOR_DLG_TOP_TAG_0 is
/// "m_dwRGBDlgTopTag[0]". <vorndu/panes.h> says what is painted in which.
enum UiColor : int {
    UI_COLOR_TREE_CTRL_BK = 100,  ///< Short id 1.
    UI_COLOR_VEXA_DLG = 101,
    UI_COLOR_DLG_TOP_TAG_0 = 102,
    UI_COLOR_DLG_TOP_TAG_1 = 103,
    UI_COLOR_DLG_TOP_TAG_2 = 104,
    UI_COLOR_DLG_TOP_TAG_3 = 105,
    UI_COLOR_DLG_PANE_NAV = 106,
    UI_COLOR_DLG_PANE_DEV_0 = 107,
    UI_COLOR_DLG_PANE_DEV_1 = 108,
    UI_COLOR_PANE_CHANNEL_GROUP = 109,
    UI_COLOR_DLG_PANE_MY_MAP_INFO_0 = 110,
    UI_COLOR_DLG_PANE_MY_MAP_INFO_1 = 111,
    UI_COLOR_DLG_PANE_MY_MAP_INFO_2 = 112,
    UI_COLOR_DLG_PANE_CAM_0 = 113,
    UI_COLOR_DLG_PANE_CAM_1 = 114,
    UI_COLOR_DLG_BOTTOM_0 = 115,
    UI_COLOR_DLG_BOTTOM_1 = 116,
    UI_COLOR_DLG_BOTTOM_2 = 117,
    UI_COLOR_DLG_PANE_EVENT = 118,  ///< Short id 2.
    UI_COLOR_DLG_PANE_VIEW_0 = 119,
    UI_COLOR_DLG_PANE_VIEW_1 = 120,
    UI_COLOR_DLG_PANE_VIEW_2 = 121,
    UI_COLOR_DLG_PANE_VIEW_3 = 122,
    UI_COLOR_PV_FRAM_WND = 123,
    UI_COLOR_PV_TITLE_WND_0 = 124,
    UI_COLOR_PV_TITLE_WND_1 = 125,
    UI_COLOR_PV_TITLE_WND_2 = 126,
    UI_COLOR_PV_TITLE_WND_3 = 127,
    UI_COLOR_PV_VIEW_WND_0 = 128,
    UI_COLOR_PV_VIEW_WND_1 = 129,
    UI_COLOR_PV_VIEW_WND_2 = 130,
    UI_COLOR_PV_VIEW_WND_3 = 131,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_0 = 132,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_1 = 133,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_TITLE_0 = 134,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_TITLE_1 = 135,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_BOTTOM_0 = 136,
    UI_COLOR_PANE_TRACK_BACK_CONTROL_BOTTOM_1 = 137,
    UI_COLOR_PANE_TRACK_BACK_RADIO = 138,
    UI_COLOR_PANE_TRACK_BACK_SPEED = 139,       ///< Short id 4.
    UI_COLOR_PANE_TRACK_BACK_POS = 140,         ///< Short id 5.
    UI_COLOR_PANE_TRACK_BACK_PROGRESS_0 = 141,  ///< Short id 6.
    UI_COLOR_PANE_TRACK_BACK_PROGRESS_1 = 142,  ///< Short id 7.
    UI_COLOR_RES_SEARCH_0 = 143,
    UI_COLOR_RES_SEARCH_1 = 144,
    UI_COLOR_RES_SEARCH_2 = 145,
    UI_COLOR_RES_SEARCH_3 = 146,
    UI_COLOR_REC_SEARCH = 147,  ///< Short ids 3 and 8.
    UI_COLOR_REC_INFO_BK = 148,
    UI_COLOR_PLAYBACK_BK = 149,
    UI_COLOR_PLAYBACK_SILDER_CTRL_0 = 150,  ///< Short id 9.
    UI_COLOR_PLAYBACK_SILDER_CTRL_1 = 151,  ///< Short id 10.
    UI_COLOR_PLAYBACK_SILDER_CTRL_2 = 152,  ///< Short id 11.
    UI_COLOR_TOP_TAG_TEXT = 153,            ///< Short id 12.
    UI_COLOR_LIST_HEAD_0 = 154,             ///< Short id 13.
    UI_COLOR_LIST_HEAD_1 = 155,             ///< Short id 14.
    UI_COLOR_LIST_HEAD_2 = 156,             ///< Short id 15.
    UI_COLOR_LIST_HEAD_3 = 157,             ///< Short id 16.
    UI_COLOR_LIST_HEAD_4 = 158,             ///< Short id 20.
    UI_COLOR_LIST_ITEM_0 = 159,             ///< Short id 17.
    UI_COLOR_LIST_ITEM_1 = 160,             ///< Short id 18.
    UI_COLOR_LIST_ITEM_2 = 161,             ///< Short id 19.
    UI_COLOR_LIST_ITEM_3 = 162,
    UI_COLOR_TREE_CTRL_TEXT = 163,
    UI_COLOR_NORMAL_TEXT = 164,
    UI_COLOR_OVER_TEXT = 165,
};

/// Loads the scheme from "color_config.ini" in the folder, which ends in a backslash. Call it after
/// COMMONINI_Initialize, and again for another style; until then every colour is black.
///
/// A value in [COLOR] is "red,green,blue". A component keeps its low eight bits, and one that is
/// missing or no number is 0. A missing key has the default of the blue set when INI_KEY_UI_STYLE
/// is 2, else that of the grey set. The blue set leaves ids 156 to 162 as they are whatever the
/// file says, and the grey set id 162. Main feature bit 18, or else 12, overrides the playback
/// slider's colours; bit 12 then overrides UI_COLOR_REC_SEARCH too. While the file is there but
/// cannot be read, the colours that it would give have their defaults.
VORNDU_API void COMMONUI_Initialize(const WCHAR* folder);

/// The colour of a UiColor or of a short id, 1 to 20. Any other id answers 0.
VORNDU_API COLORREF COMMONUI_GetUIColor(int id);

/// Changes a colour in memory. Short ids and unknown ones are ignored.
VORNDU_API void COMMONUI_SetUIColor(int id, COLORREF color);

/// Writes all 66 colours into [COLOR] of the file with this full path, in the order of their ids,
/// but those that the last COMMONUI_Initialize could not read, or that the file lacked while the
/// style could not be read, and that have not been set since.
VORNDU_API void COMMONUI_SavaUIColorToFile(const WCHAR* file);

/// The spacing between video windows: [SIZE] "m_nSizeVideoInterval", 8 by default.
VORNDU_API int COMMONUI_GetVideoInterval();

/// Appends the style names of "UIStyle.ini" in the run folder, in the current language, each with
/// its place in the box plus 1 as its data. Without the file that is one empty name. Selects none,
/// and appends at most 256.
VORNDU_API void COMMONUI_InitUICombx(CComboBox& box);
