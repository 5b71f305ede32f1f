#pragma once

#include <vornplatform/types.h>

/// What an HWND points at.
struct WindowObject {
    virtual ~WindowObject() = default;

    /// A plain window knows no message.
    virtual LRESULT HandleMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        return 0;
    }
};
