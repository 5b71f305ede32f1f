/*
 * Gives a stored name or, when that is empty, a default numbered from 1 for indexes that start at
 * 0.
 */
#include "fleet/model/stored_names.h"

#include <cstdint>

#include "foundation/language.h"
#include "settings/user/app_info.h"

namespace {

/// Wide enough for any index that a caller passes.
std::int64_t NumberOf(int index) {
    // Widened before the addition, so INT_MAX gives 2147483648 without overflow.
    return std::int64_t{index} + 1;
}

}  // namespace

CString NameOrNumbered(std::string_view stored, int textId, int index) {
    if (!stored.empty())
        return ServerText(stored);
    return Formatted(_T("%s%lld"), LoadText(textId), NumberOf(index));
}

CString IONameOrNumbered(std::string_view stored, int index) {
    if (!stored.empty())
        return ServerText(stored);
    return Formatted(_T("IO_ %lld"), NumberOf(index));
}
