/*
 * Converts between UTF-8 and UTF-16 one character at a time, putting a replacement character where
 * the input is malformed. Decoding takes bytes off the front of a view, checks them against a
 * table of permitted ranges and splits characters beyond 0xFFFF into surrogate pairs. Encoding
 * joins pairs again before it writes their bytes. Each step takes at least one unit of input, so
 * both loops end on any text.
 */
#include "win32/utf8.h"

namespace vornplatform {
namespace {

constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstPairedCharacter = 0x10000;

/// The well-formed sequences. The second byte's range keeps out overlong forms, surrogates and
/// numbers beyond the last character.
struct Sequence {
    unsigned char FirstLead, LastLead, LeastSecond, MostSecond;
    std::size_t Length;
};
// Leads that no row covers, 0x80 to 0xC1 and 0xF5 upward, cannot start a sequence.
constexpr Sequence kSequences[] = {
    {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

unsigned char TakeByte(std::string_view& bytes) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    return byte;
}

/// Takes one character, or as much as looked like one, from bytes that are not empty.
char32_t TakeCharacter(std::string_view& bytes) {
    const unsigned char lead = TakeByte(bytes);
    if (lead < 0x80)
        return lead;

    for (const Sequence& sequence : kSequences) {
        if (lead < sequence.FirstLead || lead > sequence.LastLead)
            continue;
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three and 0x07
        // for four.
        char32_t character = lead & (0x7F >> sequence.Length);
        for (std::size_t index = 1; index < sequence.Length; ++index) {
            // The end of the input reads as 0, which is below both ranges, so a sequence cut short
            // is broken too.
            const int next = bytes.empty() ? 0 : static_cast<unsigned char>(bytes.front());
            // The byte that does not fit is left in place to start the next character: E2 82 41
            // gives one replacement character and then "A".
            if (next < (index == 1 ? sequence.LeastSecond : 0x80) ||
                next > (index == 1 ? sequence.MostSecond : 0xBF))
                return kReplacementCharacter;
            character = character << 6 | (TakeByte(bytes) & 0x3F);
        }
        return character;
    }
    return kReplacementCharacter;
}

void AppendUtf8(std::string& bytes, char32_t character) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    // Counts the bytes after the lead, 0 to 3. U+20AC has two, and becomes E2 82 AC.
    const int trails =
        (character >= 0x80) + (character >= 0x800) + (character >= kFirstPairedCharacter);
    bytes += static_cast<char>(kLeadBits[trails] | character >> 6 * trails);
    for (int trail = trails - 1; trail >= 0; --trail)
        bytes += static_cast<char>(0x80 | (character >> 6 * trail & 0x3F));
}

}  // namespace

std::u16string DecodeUtf8(std::string_view bytes) {
    std::u16string text;
    // Enough for the whole result, since no sequence gives more units than it has bytes.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const char32_t character = TakeCharacter(bytes);
        if (character < kFirstPairedCharacter) {
            text += static_cast<char16_t>(character);
        } else {
            // The offset has 20 bits, ten for each half: U+1F600 gives 0xF600, and so D83D and
            // DE00.
            const char32_t offset = character - kFirstPairedCharacter;
            text += static_cast<char16_t>(kFirstHighSurrogate + (offset >> 10));
            text += static_cast<char16_t>(kFirstLowSurrogate + (offset & 0x3FF));
        }
    }
    return text;
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string bytes;
    // Only a first guess, as a unit beyond ASCII takes more than one byte.
    bytes.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = FirstCharacterLength(text);
        char32_t character = text[0];
        if (length == 2) {
            character = kFirstPairedCharacter + ((character - kFirstHighSurrogate) << 10) +
                        (text[1] - kFirstLowSurrogate);
        } else if (character >= kFirstHighSurrogate && character <= kLastSurrogate) {
            // A half without its partner has no UTF-8 form.
            character = kReplacementCharacter;
        }
        AppendUtf8(bytes, character);
        text.remove_prefix(length);
    }
    return bytes;
}

std::size_t FirstCharacterLength(std::u16string_view text) {
    // The size is tested first, so the second unit is read only where there is one. A lone half
    // counts as 1, which lets EncodeUtf8 step past it.
    const bool isPair = text.size() > 1 && text[0] >= kFirstHighSurrogate &&
                        text[0] < kFirstLowSurrogate && text[1] >= kFirstLowSurrogate &&
                        text[1] <= kLastSurrogate;
    return isPair ? 2 : 1;
}

}  // namespace vornplatform
