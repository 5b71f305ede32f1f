// The printf behind CString::Format.

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include <vornplatform/string_class.h>

namespace vornplatform {
namespace {

using Kind = FormatArgument::Kind;

/// A width or a precision above this is held to it, so that no format can ask for much memory.
constexpr int kLargestField = 512;
constexpr int kDefaultDecimals = 6;

/// What stands between a % and its letter.
struct Conversion {
    bool AlignLeft = false;
    bool PadWithZeros = false;
    bool Is64Bits = false;
    int Width = 0;
    int Precision = -1;
    WCHAR Letter = 0;
};

/// Collects the result apart from its destination, in which the format and the arguments may lie.
/// Most results never leave the stack, so the destination grows once.
class Output {
public:
    template <class Char>
    void Put(std::basic_string_view<Char> text) {
        if (text.size() > m_buffer.size() - m_used) {
            m_earlier.append(m_buffer.data(), m_used).append(text.begin(), text.end());
            m_used = 0;
        } else {
            std::copy(text.begin(), text.end(), m_buffer.begin() + m_used);
            m_used += text.size();
        }
    }

    void Repeat(WCHAR character, int count) {
        for (; count > 0; --count)
            Put(std::u16string_view(&character, 1));
    }

    void AppendTo(std::u16string& text) const {
        if (!m_earlier.empty())
            text += m_earlier;
        text.append(m_buffer.data(), m_used);
    }

private:
    std::u16string m_earlier;
    std::array<WCHAR, 256> m_buffer;
    std::size_t m_used = 0;
};

int ReadNumber(const WCHAR*& format) {
    int number = 0;
    for (; *format >= u'0' && *format <= u'9'; ++format)
        number = std::min(number * 10 + (*format - u'0'), kLargestField);
    return number;
}

/// Reads from behind the % to behind the letter, or to the end of the format.
Conversion ReadConversion(const WCHAR*& format) {
    Conversion conversion;
    for (; *format == u'-' || *format == u'0'; ++format)
        (*format == u'-' ? conversion.AlignLeft : conversion.PadWithZeros) = true;
    conversion.Width = ReadNumber(format);
    if (*format == u'.')
        conversion.Precision = ReadNumber(++format);
    for (int longs = 0; *format == u'l'; ++format)
        conversion.Is64Bits = ++longs > 1;
    conversion.Letter = *format;
    if (*format != 0)
        ++format;
    return conversion;
}

void PutText(Output& out, const Conversion& conversion, std::u16string_view text) {
    const int padding = conversion.Width - static_cast<int>(text.size());
    out.Repeat(u' ', conversion.AlignLeft ? 0 : padding);
    out.Put(text);
    out.Repeat(u' ', conversion.AlignLeft ? padding : 0);
}

/// Zeros go between the sign and the digits.
void PutNumber(Output& out, const Conversion& conversion, std::string_view number,
               int leastDigits) {
    const int signs = number.starts_with('-') ? 1 : 0;
    const int length = static_cast<int>(number.size());
    if (conversion.PadWithZeros && !conversion.AlignLeft)
        leastDigits = std::max(leastDigits, conversion.Width - signs);
    const int zeros = std::max(leastDigits - (length - signs), 0);
    const int padding = conversion.Width - length - zeros;

    out.Repeat(u' ', conversion.AlignLeft ? 0 : padding);
    out.Repeat(u'-', signs);
    out.Repeat(u'0', zeros);
    out.Put(number.substr(signs));
    out.Repeat(u' ', conversion.AlignLeft ? padding : 0);
}

void PutInteger(Output& out, const Conversion& conversion, std::int64_t value) {
    char digits[std::numeric_limits<std::uint64_t>::digits10 + 2];
    char* end = nullptr;
    if (conversion.Letter == u'd') {
        end = std::to_chars(digits, std::end(digits),
                            conversion.Is64Bits ? value : static_cast<std::int32_t>(value))
                  .ptr;
    } else {
        const auto bits = static_cast<std::uint64_t>(value);
        end = std::to_chars(digits, std::end(digits),
                            conversion.Is64Bits ? bits : static_cast<std::uint32_t>(bits),
                            conversion.Letter == u'u' ? 10 : 16)
                  .ptr;
    }
    if (conversion.Letter == u'X') {
        std::transform(digits, end, digits, [](char digit) {
            return digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
        });
    }
    PutNumber(out, conversion, {digits, end}, conversion.Precision);
}

#if defined(__SIZEOF_INT128__)
/// Writes `value` with `decimals` places as std::to_chars does, rounded to the nearest and a tie to
/// the even digit, from the exact product of the value and 10^decimals, which is quicker than
/// to_chars for the speeds and coordinates that a client formats. Answers null, for the general
/// way, for infinity, NaN, more than 18 places, and a value whose product with 10^decimals might
/// not stay below 2^63.
char* ToFixedQuickly(char* digits, double value, int decimals) {
    constexpr std::uint64_t kPowersOfTen[] = {1,
                                              10,
                                              100,
                                              1'000,
                                              10'000,
                                              100'000,
                                              1'000'000,
                                              10'000'000,
                                              100'000'000,
                                              1'000'000'000,
                                              10'000'000'000,
                                              100'000'000'000,
                                              1'000'000'000'000,
                                              10'000'000'000'000,
                                              100'000'000'000'000,
                                              1'000'000'000'000'000,
                                              10'000'000'000'000'000,
                                              100'000'000'000'000'000,
                                              1'000'000'000'000'000'000};
    constexpr int kMostDecimals = static_cast<int>(std::size(kPowersOfTen)) - 1;
    constexpr int kMantissaBits = std::numeric_limits<double>::digits;
    constexpr int kStoredBits = kMantissaBits - 1;
    constexpr int kExponentBias = std::numeric_limits<double>::max_exponent - 1;
    // All ones in the exponent field mean infinity or NaN.
    constexpr int kExponentField = 2 * kExponentBias + 1;
    // 10^decimals <= 2^(4 decimals), since log2(10) < 4.
    constexpr int kBitsPerDecimalAtMost = 4;
    constexpr int kWideBits = 128;
    if (decimals > kMostDecimals)
        return nullptr;

    // |value| = mantissa * 2^exponent, exactly.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto stored = static_cast<int>((bits >> kStoredBits) & kExponentField);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kStoredBits) - 1);
    if (stored == kExponentField)
        return nullptr;
    if (stored != 0)
        mantissa |= std::uint64_t{1} << kStoredBits;
    const int exponent = std::max(stored, 1) - kExponentBias - kStoredBits;
    // |value| < 2^(exponent + 53), so the product is below 2^63, and so are its rounded digits.
    if (exponent + kMantissaBits + kBitsPerDecimalAtMost * decimals >
        std::numeric_limits<std::uint64_t>::digits - 1)
        return nullptr;

    using Wide = __uint128_t;
    // Below 2^(53 + 60), so it fits.
    Wide scaled = Wide{mantissa} * kPowersOfTen[decimals];
    if (exponent >= 0) {
        scaled <<= exponent;
    } else if (-exponent >= kWideBits) {
        // Less than half of 2^-exponent, so it rounds to 0.
        scaled = 0;
    } else {
        const int shift = -exponent;
        const Wide rest = scaled & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        scaled >>= shift;
        if (rest > half || (rest == half && (scaled & 1) != 0))
            ++scaled;
    }

    // The rounded digits, with zeros before them so that at least one stands before the point.
    char padded[kMostDecimals + std::numeric_limits<std::uint64_t>::digits10 + 2];
    char* const paddedEnd =
        std::to_chars(padded + decimals, std::end(padded), static_cast<std::uint64_t>(scaled)).ptr;
    const auto length = static_cast<int>(paddedEnd - (padded + decimals));
    const int shown = std::max(length, decimals + 1);
    char* const first = paddedEnd - shown;
    std::fill(first, padded + decimals, '0');

    char* out = digits;
    if (std::signbit(value))
        *out++ = '-';
    out = std::copy(first, paddedEnd - decimals, out);
    if (decimals > 0) {
        *out++ = '.';
        out = std::copy(paddedEnd - decimals, paddedEnd, out);
    }
    return out;
}
#else
// Without 128-bit integers, the general way prints every real.
char* ToFixedQuickly(char* /*digits*/, double /*value*/, int /*decimals*/) {
    return nullptr;
}
#endif

void PutReal(Output& out, const Conversion& conversion, double value) {
    char digits[sizeof("-0.") + std::numeric_limits<double>::max_exponent10 + kLargestField];
    const int decimals = conversion.Precision >= 0 ? conversion.Precision : kDefaultDecimals;
    char* end = ToFixedQuickly(digits, value, decimals);
    if (end == nullptr)
        end =
            std::to_chars(digits, std::end(digits), value, std::chars_format::fixed, decimals).ptr;
    PutNumber(out, conversion, {digits, end}, 0);
}

void PutArgument(Output& out, const Conversion& conversion, const FormatArgument& argument) {
    switch (conversion.Letter) {
        case u'd':
        case u'u':
        case u'x':
        case u'X':
            if (argument.Type == Kind::Integer)
                PutInteger(out, conversion, argument.Integer);
            break;
        case u'f':
            if (argument.Type == Kind::Real)
                PutReal(out, conversion, argument.Real);
            break;
        case u'c':
            if (argument.Type == Kind::Integer) {
                const auto character = static_cast<WCHAR>(argument.Integer);
                PutText(out, conversion, {&character, 1});
            }
            break;
        case u's':
            // A precision of -1 keeps the whole text.
            if (argument.Type == Kind::Text)
                PutText(out, conversion, argument.Text.substr(0, conversion.Precision));
            break;
        default:
            break;
    }
}

}  // namespace

void AppendFormatted(std::u16string& text, const WCHAR* format,
                     std::span<const FormatArgument> arguments) {
    if (format == nullptr)
        return;

    Output out;
    auto argument = arguments.begin();
    while (*format != 0) {
        const WCHAR* const literal = format;
        while (*format != 0 && *format != u'%')
            ++format;
        out.Put(std::u16string_view(literal, format));
        if (*format == 0)
            break;

        const Conversion conversion = ReadConversion(++format);
        if (conversion.Letter == u'%')
            out.Repeat(u'%', 1);
        else if (argument != arguments.end())
            PutArgument(out, conversion, *argument++);
    }
    out.AppendTo(text);
}

}  // namespace vornplatform
