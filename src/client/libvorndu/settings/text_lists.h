/// Lists of texts that never start with their separator, double it or end with it.
#pragma once

#include "foundation/bad_input.h"

/// Appends the separator, unless the text is empty or ends with it.
inline void AddSeparator(CString& text, const WCHAR* separator) {
    if (!text.IsEmpty() && !ViewOf(text).ends_with(TextOrEmpty(separator)))
        text += separator;
}

/// Appends the item as the list's next one. An empty item changes nothing.
inline void AddStringStatus(CString& text, const CString& item, const WCHAR* separator) {
    if (item.IsEmpty())
        return;
    AddSeparator(text, separator);
    text += item;
}
