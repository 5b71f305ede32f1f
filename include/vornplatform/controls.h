/// Windows and controls. They are headless: they keep their state and answer messages.
/// The host makes them; see host.h.
#pragma once

#include <vornplatform/geometry.h>
#include <vornplatform/object.h>

inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;

inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_SCROLLCARET = 0x00B7;
inline constexpr UINT EM_REPLACESEL = 0x00C2;

inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr LRESULT CB_ERR = -1;

inline constexpr UINT LB_INSERTSTRING = 0x0181;
inline constexpr UINT LB_RESETCONTENT = 0x0184;

/// Answers 0 for a null window and for a message that the window does not know.
VORNPLATFORM_API LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// The window's size, from the origin. A control has none.
VORNPLATFORM_API BOOL GetClientRect(HWND window, RECT* rect);

/// Owns the window that the host has made for it.
class VORNPLATFORM_API CWnd : public CObject {
public:
    CWnd() = default;
    ~CWnd() override;

    HWND m_hWnd = nullptr;
};

class VORNPLATFORM_API CComboBox : public CWnd {};
class VORNPLATFORM_API CListBox : public CWnd {};
class VORNPLATFORM_API CEdit : public CWnd {};
