/// Splitting a text at one character. Both functions append to `out` and keep empty items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/wide_text.h"

/// Always appends the item after the last separator, so an empty text gives one empty item.
void SplitStringA(std::string_view text, char separator, std::vector<std::string>& out);

/// Leaves out the item after the last separator when it is empty.
void SplitStringW(const WCHAR* text, WCHAR separator, std::vector<WideString>& out);
