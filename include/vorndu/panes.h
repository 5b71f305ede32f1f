/// Painting the backgrounds of the client's panes in the colours of <vorndu/ui_colors.h>, which are
/// named here without their UI_COLOR_. For the thread that paints.
///
/// A pane is a rectangle in the device context's coordinates, or the client area of a window.
/// Gradients run from top to bottom, and lines and frames are one pixel wide. A null window or
/// device context paints nothing. A line moves the device context's current position; unless it is
/// said, the rest of its state is left as it was. Of a pane at an end of the range of coordinates,
/// a band that would reach beyond that end stops at it, and a line that would lie beyond it lies on
/// it.
#pragma once

#include <vorndu/api.h>

/// Fills with VEXA_DLG.
VORNDU_API void COMMONUI_DrawDlgVEXA(HDC dc, CRect rect);

/// A gradient from DLG_TOP_TAG_0 to _1, the last row in _2, and the row below the window in _3.
VORNDU_API void COMMONUI_DrawDlgTopTag(HDC dc, CWnd* window);

/// Fills with DLG_PANE_NAV.
VORNDU_API void COMMONUI_DrawDlgPaneNav(HDC dc, CWnd* window);

/// Fills with DLG_PANE_DEV_1 within a frame in _0.
VORNDU_API void COMMONUI_DrawDlgPaneDev(HDC dc, CWnd* window);

/// Fills with PANE_CHANNEL_GROUP.
VORNDU_API void COMMONUI_DrawPaneChannelGroup(HDC dc, CWnd* window);

/// The first row in DLG_PANE_MY_MAP_INFO_0, then 31 rows from _1 to _2, however high the pane is.
VORNDU_API void COMMONUI_DrawDlgPaneMyMapInfo(HDC dc, CRect rect);

/// Fills with DLG_PANE_CAM_0. Its line in _1 is on row 21 of the device context, not of the pane.
VORNDU_API void COMMONUI_DrawDlgPaneCam(HDC dc, CRect rect);

/// A gradient from DLG_BOTTOM_0 to _1, with the first row in _2.
VORNDU_API void COMMONUI_DrawDlgBottom(HDC dc, CRect rect);

/// Fills with DLG_PANE_EVENT.
VORNDU_API void COMMONUI_DrawDlgPaneEvent(HDC dc, CWnd* window);

/// Fills with DLG_PANE_VIEW_0. Unless `noTitle` is set or layout window 18 is shown, the first 25
/// rows are a band from _1 to _2 with the title in its middle and its last row in _3.
///
/// The title has the device context's text colour. With main feature bit 18 and sub bit 0 that
/// colour is set to white first, and stays white.
VORNDU_API void COMMONUI_DrawDlgPaneView(HDC dc, CRect rect, int noTitle, const CString& title);

/// Fills with PV_FRAM_WND.
VORNDU_API void COMMONUI_DrawPVFramWnd(HDC dc, CWnd* window);

/// A preview window's title is filled with one of PV_TITLE_WND_0 to _3, and its view with one of
/// PV_VIEW_WND_0 to _3: _0 with `flag1` alone, _1 with neither flag, _2 with both, and _3 with
/// `flag2` alone. The last function answers the view's colour.
VORNDU_API void COMMONUI_DrawPVTitleWnd(HDC dc, CWnd* window, int flag1, int flag2);
VORNDU_API void COMMONUI_DrawPVViewWnd(HDC dc, CWnd* window, int flag1, int flag2);
VORNDU_API COLORREF COMMONUI_GetPPViewWndRGB(int flag1, int flag2);

/// A gradient from PANE_TRACK_BACK_CONTROL_0 to _1 within a margin in VEXA_DLG, of one column at
/// each side and five rows above and below.
VORNDU_API void COMMONUI_DrawPaneTrackBackControl(HDC dc, CRect rect);

/// A gradient from PANE_TRACK_BACK_CONTROL_TITLE_0 to _1, or with `bottom` from
/// PANE_TRACK_BACK_CONTROL_BOTTOM_0 to _1.
VORNDU_API void COMMONUI_DrawPaneTrackBackControlTitle(HDC dc, CRect rect, int bottom);

/// Fills with REC_SEARCH.
VORNDU_API void COMMONUI_DrawDlgRecSearch(HDC dc, CWnd* window);

/// Fills with RES_SEARCH_0 under a band of 25 rows from _1 to _2. The first row, the row below the
/// band and the second column are in _3.
VORNDU_API void COMMONUI_DrawDlgResSearch(HDC dc, CRect rect);

/// Fills with PLAYBACK_BK.
VORNDU_API void COMMONUI_DrawDlgRecPlaybackControlBK(HDC dc, CWnd* window);

/// Both fill with REC_INFO_BK, the first within a light grey frame.
VORNDU_API void COMMONUI_DrawDlgRecSearchInfoBK(HDC dc, CWnd* window);
VORNDU_API void COMMONUI_DrawWndRecordInfoBK(HDC dc, CWnd* window);
