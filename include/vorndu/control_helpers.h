/// Conveniences for the client's combo boxes and edit controls. They send window messages, so they
/// belong on the control's thread.
#pragma once

#include <vorndu/api.h>

/// Inserts the names of the marker types 2 to 12 at the top, each with its type as item data.
VORNDU_API void FullComboBoxMarkerType(CComboBox& box);

/// The index of the first item with this data, or -1. With `select` the item is also selected.
VORNDU_API int SearchCmbData(CComboBox& box, int itemData, int select);

/// Inserts an item with its data at the index; -1 appends it.
VORNDU_API void InsertCComboBoxData(CComboBox& box, int index, const WCHAR* text, int itemData);

/// Appends an item with its data.
VORNDU_API void InsertCComboBoxData(CComboBox& box, const WCHAR* text, int itemData);

/// Appends the text, without a separator, and scrolls to it.
VORNDU_API void EditCtrlAddText(CEdit* edit, const WCHAR* text);
