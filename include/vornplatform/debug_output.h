#pragma once

#include <vornplatform/types.h>

/// Silent unless the host listens; see host::SetDebugListener.
VORNPLATFORM_API void OutputDebugStringW(const WCHAR* text);
