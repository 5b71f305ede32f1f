#include <algorithm>

#include <vornplatform/controls.h>
#include <vornplatform/host.h>

#include "win32/window.h"

namespace {

const WCHAR* TextOf(LPARAM parameter) {
    return reinterpret_cast<const WCHAR*>(parameter);
}

/// A combo box or a list box. Neither sorts its lines.
struct ListControl : WindowObject {
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        const auto index = static_cast<int>(wParam);
        const bool exists = index >= 0 && index < Count();
        switch (message) {
            case CB_ADDSTRING:
                return Insert(Count(), TextOf(lParam));
            case CB_INSERTSTRING:
            case LB_INSERTSTRING:
                return Insert(index == -1 ? Count() : index, TextOf(lParam));
            case CB_RESETCONTENT:
            case LB_RESETCONTENT:
                Items.clear();
                Selected = -1;
                return TRUE;
            case CB_GETCOUNT:
                return Count();
            case CB_SETCURSEL:
                Selected = exists ? index : -1;
                return Selected;
            case CB_GETITEMDATA:
                return exists ? Items[index].Data : CB_ERR;
            case CB_SETITEMDATA:
                if (!exists)
                    return CB_ERR;
                Items[index].Data = lParam;
                return TRUE;
            default:
                return 0;
        }
    }

    int Count() const { return static_cast<int>(Items.size()); }

    LRESULT Insert(int index, const WCHAR* text) {
        if (index < 0 || index > Count())
            return CB_ERR;
        Items.insert(Items.begin() + index, {text, 0});
        if (Selected >= index)
            ++Selected;
        return index;
    }

    std::vector<host::ListItem> Items;
    int Selected = -1;
};

struct EditControl : WindowObject {
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_GETTEXTLENGTH:
                return Text.GetLength();
            case EM_SETSEL:
                Select(static_cast<int>(wParam), static_cast<int>(lParam));
                return TRUE;
            case EM_REPLACESEL:
                ReplaceSelection(TextOf(lParam));
                return TRUE;
            default:
                return 0;
        }
    }

    /// A negative start only drops the selection; a negative end is the end of the text.
    void Select(int start, int end) {
        if (start < 0) {
            Start = End;
            return;
        }
        start = std::min(start, Text.GetLength());
        end = end < 0 ? Text.GetLength() : std::min(end, Text.GetLength());
        Start = std::min(start, end);
        End = std::max(start, end);
    }

    void ReplaceSelection(const CString& text) {
        Text = Text.Left(Start) + text + Text.Mid(End);
        Start = End = Start + text.GetLength();
    }

    CString Text;
    int Start = 0;
    int End = 0;
};

template <class Control>
void Create(CWnd& owner) {
    delete owner.m_hWnd;
    owner.m_hWnd = new Control;
}

/// The window's state, or that of an empty control when it is of another kind.
template <class Control>
Control StateOf(const CWnd& owner) {
    const auto* const control = dynamic_cast<const Control*>(owner.m_hWnd);
    return control != nullptr ? *control : Control();
}

}  // namespace

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window != nullptr ? window->HandleMessage(message, wParam, lParam) : 0;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (window == nullptr || rect == nullptr)
        return FALSE;
    *rect = window->ClientRect;
    return TRUE;
}

CWnd::~CWnd() {
    delete m_hWnd;
}

void host::CreatePane(CWnd& pane, int width, int height) {
    Create<WindowObject>(pane);
    pane.m_hWnd->ClientRect = {0, 0, width, height};
}

void host::CreateControl(CComboBox& box) {
    Create<ListControl>(box);
}

void host::CreateControl(CListBox& box) {
    Create<ListControl>(box);
}

void host::CreateControl(CEdit& edit) {
    Create<EditControl>(edit);
}

std::vector<host::ListItem> host::ListItems(const CWnd& box) {
    return StateOf<ListControl>(box).Items;
}

int host::SelectedItem(const CComboBox& box) {
    return StateOf<ListControl>(box).Selected;
}

CString host::EditText(const CEdit& edit) {
    return StateOf<EditControl>(edit).Text;
}
