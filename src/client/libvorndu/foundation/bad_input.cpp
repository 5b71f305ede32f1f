#include "foundation/bad_input.h"

#include "foundation/encodings.h"

namespace {

/// No code page spends more bytes than this on one character.
constexpr std::size_t kLongestCharacter = 4;

bool IsHighSurrogate(WCHAR unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsControl(WCHAR character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

template <class Char>
void CopyTerminated(std::span<Char> buffer, std::basic_string_view<Char> text) {
    // Moved, not copied: the text may lie in the buffer.
    if (!text.empty())
        std::char_traits<Char>::move(buffer.data(), text.data(), text.size());
    buffer[text.size()] = Char{};
}

}  // namespace

WideView CutText(WideView text, std::size_t length) {
    if (text.size() <= length)
        return text;
    const bool splitsPair = length > 0 && IsHighSurrogate(text[length - 1]);
    return text.substr(0, splitsPair ? length - 1 : length);
}

std::string_view CutText(std::string_view text, std::size_t length, UINT codePage) {
    if (text.size() <= length)
        return text;

    // A trail byte can look like a lead byte, so the bytes round the cut do not tell whether it is
    // clean. It is when what lies before it reads as the start of the whole text.
    const CString whole = DecodeText(text.substr(0, length + kLongestCharacter), codePage);
    for (std::size_t back = 0; back < kLongestCharacter && back <= length; ++back) {
        const std::string_view start = text.substr(0, length - back);
        if (ViewOf(whole).starts_with(ViewOf(DecodeText(start, codePage))))
            return start;
    }
    return text.substr(0, length);
}

void CopyText(std::span<WCHAR> buffer, WideView text) {
    if (!buffer.empty())
        CopyTerminated(buffer, CutText(text, buffer.size() - 1));
}

void CopyText(std::span<char> buffer, std::string_view text, UINT codePage) {
    if (!buffer.empty())
        CopyTerminated(buffer, CutText(text, buffer.size() - 1, codePage));
}

CString SafePathName(const CString& text) {
    constexpr WideView kReserved = _T("\\/:*?\"<>|");
    CString name;
    for (const WCHAR character : ViewOf(text)) {
        const bool unsafe = IsControl(character) || kReserved.find(character) != WideView::npos;
        name += unsafe ? _T('_') : character;
    }
    return name;
}
