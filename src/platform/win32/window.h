#pragma once

#include <vornplatform/geometry.h>

/// What an HWND points at.
struct WindowObject {
    virtual ~WindowObject() = default;

    /// A plain window knows no message.
    virtual LRESULT HandleMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        return 0;
    }

    RECT ClientRect{};
};
