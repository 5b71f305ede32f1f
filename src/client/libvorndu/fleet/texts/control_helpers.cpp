/*
 * Fills and searches combo boxes and appends text to edit controls by sending window messages
 * straight to the control. Combo items carry a number as item data, which SearchCmbData later uses
 * to find them again.
 */
#include <vorndu/control_helpers.h>
#include <vorndu/file_texts.h>

namespace {

/// The marker types that the user may choose.
constexpr int kFirstOfferedMarkerType = 2;
constexpr int kLastOfferedMarkerType = 12;

int CountItems(const CComboBox& box) {
    return static_cast<int>(SendMessageW(box.m_hWnd, CB_GETCOUNT, 0, 0));
}

}  // namespace

// Positions start at 0 and types at 2, so type 2 becomes item 0 and type 12 item 10. Items already
// in the box move down behind them.
void FullComboBoxMarkerType(CComboBox& box) {
    for (int type = kFirstOfferedMarkerType; type <= kLastOfferedMarkerType; ++type)
        InsertCComboBoxData(box, type - kFirstOfferedMarkerType, GetMarkerTypeName(type), type);
}

// Returns the first item with this data, or -1 if there is none. The selection changes only on a
// match with a `select` other than 0.
int SearchCmbData(CComboBox& box, int itemData, int select) {
    const int count = CountItems(box);
    for (int index = 0; index < count; ++index) {
        if (SendMessageW(box.m_hWnd, CB_GETITEMDATA, index, 0) != itemData)
            continue;
        if (select != 0)
            SendMessageW(box.m_hWnd, CB_SETCURSEL, index, 0);
        return index;
    }
    return -1;
}

void InsertCComboBoxData(CComboBox& box, int index, const WCHAR* text, int itemData) {
    if (text == nullptr)
        return;
    // The box says where the item went: an index of -1 appends it.
    const LRESULT inserted =
        SendMessageW(box.m_hWnd, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text));
    if (inserted != CB_ERR)
        SendMessageW(box.m_hWnd, CB_SETITEMDATA, inserted, itemData);
}

// The count is one past the last index, so the item goes to the end.
void InsertCComboBoxData(CComboBox& box, const WCHAR* text, int itemData) {
    InsertCComboBoxData(box, CountItems(box), text, itemData);
}

void EditCtrlAddText(CEdit* edit, const WCHAR* text) {
    if (edit == nullptr || text == nullptr)
        return;
    const LRESULT end = SendMessageW(edit->m_hWnd, WM_GETTEXTLENGTH, 0, 0);
    // An empty selection at the end makes the replacement below an insertion; without it, text
    // selected by the user would be overwritten.
    SendMessageW(edit->m_hWnd, EM_SETSEL, end, end);
    SendMessageW(edit->m_hWnd, EM_SCROLLCARET, 0, 0);
    // FALSE means that the user cannot undo the added text.
    SendMessageW(edit->m_hWnd, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text));
}
