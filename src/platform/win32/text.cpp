/*
 * Converts wide text to and from code pages, compares it without regard to case, and cuts it to
 * fit a caller's buffer. The two conversions allot the most room a result may take, convert in one
 * call and then shrink to the count answered. Comparison and cutting work on single code units, so
 * cutting must look out for surrogate pairs.
 */
#include "win32/text.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include <vornplatform/code_pages.h>

#include "win32/utf8.h"

namespace vornplatform {
namespace {

/// No code page takes more bytes for one UTF-16 code unit.
constexpr std::size_t kMostBytesPerUnit = 4;

}  // namespace

std::u16string Decode(std::string_view bytes, UINT codePage) {
    std::u16string text(bytes.size(), 0);
    // MultiByteToWideChar takes a length of 0 for an error, so empty input never reaches it.
    if (!bytes.empty()) {
        const int size = static_cast<int>(bytes.size());
        text.resize(MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), size));
    }
    return text;
}

std::string Encode(std::u16string_view text, UINT codePage) {
    std::string bytes(kMostBytesPerUnit * text.size(), 0);
    if (!text.empty()) {
        bytes.resize(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                         bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                         nullptr));
    }
    return bytes;
}

WCHAR LowerCaseBeyondAscii(WCHAR character) {
    // Made on the first call and kept for later ones; without it the character comes back
    // unchanged.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode != nullptr ? static_cast<WCHAR>(towlower_l(character, unicode)) : character;
}

bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](WCHAR a, WCHAR b) { return a == b || LowerCase(a) == LowerCase(b); });
}

DWORD CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0)
        return 0;

    std::size_t length = std::min<std::size_t>(text.size(), capacity - 1);
    // The last unit kept and the one after it may be a pair. With capacity 3, "a" and a pair start
    // at length 2 and end at 1.
    if (length > 0 && FirstCharacterLength(text.substr(length - 1)) > 1)
        --length;
    std::char_traits<WCHAR>::move(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<DWORD>(length);
}

}  // namespace vornplatform
