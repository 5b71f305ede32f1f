/// The run-time library's conversions from wide text. None looks at the process's locale.
#pragma once

#include <vornplatform/types.h>

/// The leading decimal integer, after white space and a sign; 0 when there is none. Saturates.
VORNPLATFORM_API int _wtoi(const WCHAR* text);

/// The leading decimal number, after white space and a sign; 0 when there is none.
VORNPLATFORM_API double _wtof(const WCHAR* text);
