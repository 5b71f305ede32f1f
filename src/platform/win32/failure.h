#pragma once

#include <vornplatform/last_error.h>

namespace vornplatform {

/// Sets the last error and answers 0, as a system call that fails does.
inline int Fail(DWORD code) {
    SetLastError(code);
    return 0;
}

}  // namespace vornplatform
