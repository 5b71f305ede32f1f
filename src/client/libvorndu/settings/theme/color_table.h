/// The colours of the scheme. Loading, saving, getting and setting all go by this table.
#pragma once

#include <optional>

#include <vornplatform/vornplatform.h>

struct ColorDefinition {
    int Id;
    const WCHAR* Key;
    std::optional<COLORREF> GreyDefault;
    std::optional<COLORREF> BlueDefault;
    std::optional<int> ShortIds[2];
};

/// In place of a default: the set neither reads this colour nor changes it.
inline constexpr std::optional<COLORREF> kNotLoaded;

/// In the order of the ids, without gaps.
inline constexpr ColorDefinition kColorTable[] = {
    {100, _T("m_dwRGBTreeCtrlBK"), RGB(242, 245, 249), RGB(198, 225, 252), {1}},
    {101, _T("m_dwRGBVEXADlg"), RGB(127, 127, 127), RGB(15, 76, 139), {}},
    {102, _T("m_dwRGBDlgTopTag[0]"), RGB(230, 230, 230), RGB(133, 181, 227), {}},
    {103, _T("m_dwRGBDlgTopTag[1]"), RGB(177, 177, 177), RGB(133, 181, 227), {}},
    {104, _T("m_dwRGBDlgTopTag[2]"), RGB(112, 112, 112), RGB(15, 76, 139), {}},
    {105, _T("m_dwRGBDlgTopTag[3]"), RGB(206, 206, 206), RGB(109, 169, 226), {}},
    {106, _T("m_dwRGBDlgPaneNav"), RGB(222, 227, 233), RGB(133, 181, 227), {}},
    {107, _T("m_dwRGBDlgPaneDev[0]"), RGB(180, 180, 180), RGB(180, 180, 180), {}},
    {108, _T("m_dwRGBDlgPaneDev[1]"), RGB(222, 227, 233), RGB(133, 181, 227), {}},
    {109, _T("m_dwRGBPaneChannelGroup"), RGB(222, 227, 233), RGB(133, 181, 227), {}},
    {110, _T("m_dwRGBDlgPaneMyMapInfo[0]"), RGB(222, 227, 233), RGB(133, 181, 227), {}},
    {111, _T("m_dwRGBDlgPaneMyMapInfo[1]"), RGB(255, 255, 255), RGB(133, 181, 227), {}},
    {112, _T("m_dwRGBDlgPaneMyMapInfo[2]"), RGB(186, 186, 186), RGB(133, 181, 227), {}},
    {113, _T("m_dwRGBDlgPaneCam[0]"), RGB(222, 227, 233), RGB(133, 181, 227), {}},
    {114, _T("m_dwRGBDlgPaneCam[1]"), RGB(168, 168, 168), RGB(168, 168, 168), {}},
    {115, _T("m_dwRGBDlgBottom[0]"), RGB(227, 227, 227), RGB(111, 177, 235), {}},
    {116, _T("m_dwRGBDlgBottom[1]"), RGB(177, 177, 177), RGB(111, 177, 235), {}},
    {117, _T("m_dwRGBDlgBottom[2]"), RGB(160, 156, 156), RGB(15, 76, 139), {}},
    {118, _T("m_dwRGBDlgPaneEvent"), RGB(242, 245, 249), RGB(212, 242, 241), {2}},
    {119, _T("m_dwRGBDlgPaneView[0]"), RGB(242, 242, 242), RGB(109, 169, 226), {}},
    {120, _T("m_dwRGBDlgPaneView[1]"), RGB(220, 220, 220), RGB(218, 230, 246), {}},
    {121, _T("m_dwRGBDlgPaneView[2]"), RGB(254, 254, 254), RGB(206, 222, 237), {}},
    {122, _T("m_dwRGBDlgPaneView[3]"), RGB(166, 166, 166), RGB(166, 166, 166), {}},
    {123, _T("m_dwRGBPVFramWnd"), RGB(194, 194, 194), RGB(194, 194, 194), {}},
    {124, _T("m_dwRGBPVTitleWnd[0]"), RGB(228, 228, 228), RGB(254, 255, 252), {}},
    {125, _T("m_dwRGBPVTitleWnd[1]"), RGB(244, 244, 244), RGB(198, 225, 252), {}},
    {126, _T("m_dwRGBPVTitleWnd[2]"), RGB(200, 0, 0), RGB(200, 0, 0), {}},
    {127, _T("m_dwRGBPVTitleWnd[3]"), RGB(255, 0, 0), RGB(255, 0, 0), {}},
    {128, _T("m_dwRGBPVViewWnd[0]"), RGB(228, 228, 228), RGB(254, 255, 252), {}},
    {129, _T("m_dwRGBPVViewWnd[1]"), RGB(244, 244, 244), RGB(198, 225, 252), {}},
    {130, _T("m_dwRGBPVViewWnd[2]"), RGB(200, 0, 0), RGB(200, 0, 0), {}},
    {131, _T("m_dwRGBPVViewWnd[3]"), RGB(255, 0, 0), RGB(255, 0, 0), {}},
    {132, _T("m_dwRGBPaneTrackBackControl[0]"), RGB(235, 234, 234), RGB(133, 181, 227), {}},
    {133, _T("m_dwRGBPaneTrackBackControl[1]"), RGB(182, 182, 182), RGB(102, 165, 225), {}},
    {134, _T("m_dwRGBPaneTrackBackControlTitle[0]"), RGB(234, 232, 233), RGB(133, 181, 227), {}},
    {135, _T("m_dwRGBPaneTrackBackControlTitle[1]"), RGB(232, 230, 231), RGB(102, 165, 225), {}},
    {136, _T("m_dwRGBPaneTrackBackControlBottom[0]"), RGB(183, 183, 183), RGB(133, 181, 227), {}},
    {137, _T("m_dwRGBPaneTrackBackControlBottom[1]"), RGB(182, 182, 182), RGB(102, 165, 225), {}},
    {138, _T("m_dwRGBPaneTrackBackRadio"), RGB(205, 205, 205), RGB(112, 170, 225), {}},
    {139, _T("m_dwRGBPaneTrackBackSpeed"), RGB(201, 201, 201), RGB(112, 170, 225), {4}},
    {140, _T("m_dwRGBPaneTrackBackPos"), RGB(197, 197, 197), RGB(112, 170, 225), {5}},
    {141, _T("m_dwRGBPaneTrackBackProgress[0]"), RGB(128, 128, 255), RGB(128, 128, 255), {6}},
    {142, _T("m_dwRGBPaneTrackBackProgress[1]"), RGB(235, 235, 235), RGB(235, 235, 235), {7}},
    {143, _T("m_dwRGBResSearch[0]"), RGB(242, 242, 242), RGB(109, 169, 226), {}},
    {144, _T("m_dwRGBResSearch[1]"), RGB(220, 220, 220), RGB(218, 230, 246), {}},
    {145, _T("m_dwRGBResSearch[2]"), RGB(254, 254, 254), RGB(206, 222, 237), {}},
    {146, _T("m_dwRGBResSearch[3]"), RGB(166, 166, 166), RGB(166, 166, 166), {}},
    {147, _T("m_dwRGBRecSearch"), RGB(222, 227, 233), RGB(222, 227, 233), {3, 8}},
    {148, _T("m_dwRGBRecInfoBK"), RGB(255, 255, 255), RGB(255, 255, 255), {}},
    {149, _T("m_dwRGBPlaybackBK"), RGB(230, 230, 229), RGB(230, 230, 229), {}},
    {150, _T("m_dwRGBPlaybackSilderCtrl[0]"), RGB(230, 230, 229), RGB(230, 230, 229), {9}},
    {151, _T("m_dwRGBPlaybackSilderCtrl[1]"), RGB(48, 48, 49), RGB(48, 48, 49), {10}},
    {152, _T("m_dwRGBPlaybackSilderCtrl[2]"), RGB(24, 116, 205), RGB(24, 116, 205), {11}},
    {153, _T("m_dwRGBTopTagText"), RGB(22, 111, 167), RGB(22, 111, 167), {12}},
    {154, _T("m_dwListHead[0]"), RGB(255, 255, 255), RGB(171, 173, 178), {13}},
    {155, _T("m_dwListHead[1]"), RGB(255, 255, 255), RGB(230, 233, 239), {14}},
    {156, _T("m_dwListHead[2]"), RGB(171, 173, 178), kNotLoaded, {15}},
    {157, _T("m_dwListHead[3]"), RGB(230, 233, 239), kNotLoaded, {16}},
    {158, _T("m_dwListHead[4]"), RGB(0, 0, 0), kNotLoaded, {20}},
    {159, _T("m_dwListItem[0]"), RGB(255, 255, 255), kNotLoaded, {17}},
    {160, _T("m_dwListItem[1]"), RGB(242, 245, 249), kNotLoaded, {18}},
    {161, _T("m_dwListItem[2]"), RGB(222, 242, 255), kNotLoaded, {19}},
    {162, _T("m_dwListItem[3]"), kNotLoaded, kNotLoaded, {}},
    {163, _T("m_dwRGBTreeCtrlText"), RGB(0, 0, 0), RGB(0, 0, 0), {}},
    {164, _T("m_dwRGBNormalText"), RGB(70, 70, 70), RGB(70, 70, 70), {}},
    {165, _T("m_dwRGBOverText"), RGB(22, 111, 167), RGB(22, 111, 167), {}},
};
