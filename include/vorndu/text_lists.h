/// Building a list of texts the way that the status texts are built.
#pragma once

#include <vorndu/api.h>

/// Appends the separator, unless the text is empty or ends with it.
VORNDU_API void COMMON_AddSeparator(CString& text, const CString& separator);

/// Appends the separator in the same way, and then the item. An empty item changes nothing.
VORNDU_API void COMMON_AddStringStatus(CString& text, const CString& item,
                                       const CString& separator);
