#include <vorndu/text_lists.h>

#include "settings/text_lists.h"

void COMMON_AddSeparator(CString& text, const CString& separator) {
    AddSeparator(text, separator);
}

void COMMON_AddStringStatus(CString& text, const CString& item, const CString& separator) {
    AddStringStatus(text, item, separator);
}
