/*
 * Reads numbers from the start of wide text, skipping white space and one sign and stopping at the
 * first character that does not fit. Integers stop at the limits of int, while a double too large
 * becomes an infinity and one too small becomes zero. The floating-point path uses the integer
 * reader for the exponent when it has to tell these two apart.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

#include <vornplatform/text_conversions.h>

namespace {

bool IsDigit(WCHAR character) {
    return character >= u'0' && character <= u'9';
}

/// Moves past white space and a sign, and answers whether that was a minus.
bool ReadSign(const WCHAR*& text) {
    while (*text == u' ' || (*text >= u'\t' && *text <= u'\r'))
        ++text;
    const bool negative = *text == u'-';
    if (negative || *text == u'+')
        ++text;
    return negative;
}

/// Whether a number that a double cannot hold is too large rather than too small.
bool IsHuge(std::string_view number, const WCHAR* wide) {
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    // Point less first digit, plus the exponent, gives the magnitude: "1e400" gives 1 - 0 + 400,
    // which is huge, and "0.001e-400" gives 1 - 4 - 400, which is not.
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
    const int exponent = mantissa.size() < number.size() ? _wtoi(wide + mantissa.size() + 1) : 0;
    return point - firstDigit + exponent > 0;
}

}  // namespace

int _wtoi(const WCHAR* text) {
    if (text == nullptr)
        return 0;

    const bool negative = ReadSign(text);
    // The negative limit is one larger, so that INT_MIN can be read. Clamping at each digit keeps
    // the product within 64 bits however long the number is.
    const std::int64_t limit = negative ? -std::int64_t{INT_MIN} : INT_MAX;
    std::int64_t value = 0;
    for (; IsDigit(*text); ++text)
        value = std::min(value * 10 + (*text - u'0'), limit);
    return static_cast<int>(negative ? -value : value);
}

double _wtof(const WCHAR* text) {
    if (text == nullptr)
        return 0;

    const bool negative = ReadSign(text);
    // Keeps from_chars from accepting "inf", "nan" or a second sign.
    if (!IsDigit(*text) && *text != u'.')
        return 0;

    constexpr std::u16string_view kOtherCharacters = u".eE+-";
    std::string number;
    for (const WCHAR* at = text; IsDigit(*at) || kOtherCharacters.find(*at) != number.npos; ++at)
        number += static_cast<char>(*at);

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars leaves the value at 0 when out of range, which already suits a number too small.
    if (error == std::errc::result_out_of_range && IsHuge({number.c_str(), end}, text))
        value = HUGE_VAL;
    return negative ? -value : value;
}
