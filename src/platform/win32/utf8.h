/// UTF-8 is what most texts and every host path are in, so it does not go through iconv.
#pragma once

#include <string>
#include <string_view>

namespace vornplatform {

inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

/// Each broken sequence becomes one U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);

/// Half a surrogate pair becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

/// The code units of the character with which a text that is not empty starts: 1 or 2.
std::size_t FirstCharacterLength(std::u16string_view text);

}  // namespace vornplatform
