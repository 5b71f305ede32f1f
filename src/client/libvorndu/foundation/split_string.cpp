#include "foundation/split_string.h"

#include "foundation/bad_input.h"

namespace {

/// Appends the items that a separator ends, and answers the rest of the text.
template <class Char>
std::basic_string_view<Char> AppendEndedItems(std::basic_string_view<Char> text, Char separator,
                                              std::vector<std::basic_string<Char>>& out) {
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return text;
}

}  // namespace

void SplitStringA(std::string_view text, char separator, std::vector<std::string>& out) {
    const std::string_view last = AppendEndedItems(text, separator, out);
    out.emplace_back(last);
}

void SplitStringW(const WCHAR* text, WCHAR separator, std::vector<WideString>& out) {
    const WideView last = AppendEndedItems(TextOrEmpty(text), separator, out);
    if (!last.empty())
        out.emplace_back(last);
}
