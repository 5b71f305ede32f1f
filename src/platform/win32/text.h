/// What the file functions need to do with wide text.
#pragma once

#include <string>
#include <string_view>

#include <vornplatform/types.h>

namespace vornplatform {

std::u16string Decode(std::string_view bytes, UINT codePage);
std::string Encode(std::u16string_view text, UINT codePage);

WCHAR LowerCaseBeyondAscii(WCHAR character);

/// The same in every locale.
inline WCHAR LowerCase(WCHAR character) {
    if (character >= 0x80)
        return LowerCaseBeyondAscii(character);
    return character >= u'A' && character <= u'Z' ? static_cast<WCHAR>(character - u'A' + u'a')
                                                  : character;
}

bool EqualIgnoringCase(std::u16string_view left, std::u16string_view right);

/// Writes the text and a terminator, cut to the buffer at a whole character, and answers the
/// characters written before the terminator. The text may lie in the buffer.
DWORD CopyToBuffer(std::u16string_view text, WCHAR* buffer, DWORD capacity);

}  // namespace vornplatform
