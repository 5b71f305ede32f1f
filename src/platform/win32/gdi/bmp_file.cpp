/*
 * Turns the bytes of a BMP file into a Pixels and back again. Decoding copies the headers out,
 * refuses kinds and sizes that it cannot handle, reads the palette, checks that the rows fit in
 * the file, and only then makes the picture and fills it. The order matters, as the row size is
 * worked out from a width, height and depth that have already been accepted. Encoding writes one
 * fixed layout, uncompressed with the bottom row first, which decoding accepts as well.
 */
#include "win32/gdi/bmp_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include <vornplatform/drawing.h>

namespace vornplatform {
namespace {

/// The file header and the information header. Later kinds of the latter only add fields.
struct [[gnu::packed]] Headers {
    // Without the packing, two bytes of padding would follow this field and shift all the later
    // ones away from their places in the file.
    WORD Signature;
    DWORD FileSize;
    DWORD Reserved;
    DWORD PixelsOffset;

    DWORD InfoSize;
    LONG Width;
    LONG Height;  ///< Negative when the top row comes first.
    WORD Planes;
    WORD BitsPerPixel;
    DWORD Compression;
    DWORD PixelsSize;  ///< May be 0.
    LONG PixelsPerMetre[2];
    DWORD PaletteSize;  ///< 0 stands for as many colours as the bits can tell apart.
    DWORD ImportantColors;
};
static_assert(sizeof(Headers) == 54);

constexpr WORD kSignature = 'B' | 'M' << 8;
constexpr DWORD kFileHeaderSize = offsetof(Headers, InfoSize);
constexpr DWORD kInfoSize = sizeof(Headers) - kFileHeaderSize;

constexpr DWORD kUncompressed = 0;
/// Uncompressed too, with three masks after the headers that say where red, green and blue lie.
constexpr DWORD kBitFields = 3;
// The length is given because the text begins with a zero byte, where a length found by scanning
// would stop.
constexpr std::string_view kUsualMasks{"\0\0\xFF\0\0\xFF\0\0\xFF\0\0\0", 12};

constexpr int kKnownDepths[] = {1, 4, 8, 24, 32};
constexpr int kDeepestWithPalette = 8;
constexpr int kPaletteEntrySize = 4;

/// Colours that the file leaves out are black.
using Palette = std::array<COLORREF, 1 << kDeepestWithPalette>;

/// Rows are padded to whole 32-bit words.
std::uint64_t RowSize(std::uint64_t width, int bitsPerPixel) {
    // Three pixels of 24 bits take 72 bits: (72 + 31) / 32 is 3 words, so the row has 12 bytes, of
    // which the last 3 are padding.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The sum cannot wrap: it is made in 64 bits, from 32-bit header fields or from a row size and
// height that the limit on pixels keeps small.
bool Holds(std::string_view file, std::uint64_t offset, std::uint64_t size) {
    return offset + size <= file.size();
}

bool IsKnownKind(const Headers& headers, std::string_view file) {
    const int depth = headers.BitsPerPixel;
    // Other masks are refused because ColorOfBytes expects one fixed byte order and never looks at
    // them. The file must already be known to hold the headers, since substr throws when it starts
    // past the end.
    const bool hasUsualMasks = headers.Compression == kBitFields && depth == 32 &&
                               file.substr(sizeof(Headers)).starts_with(kUsualMasks);
    return headers.Signature == kSignature && headers.InfoSize >= kInfoSize &&
           headers.Planes == 1 && (headers.Compression == kUncompressed || hasUsualMasks) &&
           std::find(std::begin(kKnownDepths), std::end(kKnownDepths), depth) !=
               std::end(kKnownDepths);
}

// Fails only when the file is too short for the palette it claims. Above 8 bits to a pixel the
// result is all black and ColorInRow does not look at it.
std::optional<Palette> ReadPalette(const Headers& headers, std::string_view file) {
    const DWORD most = headers.BitsPerPixel <= kDeepestWithPalette ? 1U << headers.BitsPerPixel : 0;
    // The whole claimed count must fit in the file, but only what an index can reach is read. With
    // 4 bits to a pixel and 256 claimed entries, 1024 bytes must be there and 16 entries are used.
    const std::uint64_t count = headers.PaletteSize != 0 ? headers.PaletteSize : most;
    const std::uint64_t offset = std::uint64_t{kFileHeaderSize} + headers.InfoSize;
    if (!Holds(file, offset, count * kPaletteEntrySize))
        return std::nullopt;

    Palette palette{};
    for (DWORD index = 0; index < count && index < most; ++index)
        palette[index] = ColorOfBytes(file.data() + offset + index * kPaletteEntrySize);
    return palette;
}

// With 4 bits to a pixel, pixel 3 starts at bit 12, which is bit 4 of byte 1. Shifting that byte
// left by 4, cutting it back to 8 bits and shifting it right by 4 leaves its low half as the
// index.
COLORREF ColorInRow(const char* row, int x, int bitsPerPixel, const Palette& palette) {
    const int firstBit = x * bitsPerPixel;
    const char* bytes = row + firstBit / 8;
    if (bitsPerPixel > kDeepestWithPalette)
        return ColorOfBytes(bytes);
    // The leftmost pixel lies in the highest bits of its byte.
    return palette[static_cast<BYTE>(static_cast<BYTE>(*bytes) << firstBit % 8) >>
                   (8 - bitsPerPixel)];
}

}  // namespace

std::optional<Pixels> DecodeBmp(std::string_view file) {
    Headers headers;
    if (!Holds(file, 0, sizeof headers))
        return std::nullopt;
    std::memcpy(&headers, file.data(), sizeof headers);
    // Widened before the sign is dropped, because the lowest LONG has no positive counterpart in
    // 32 bits.
    const std::int64_t height = std::abs(std::int64_t{headers.Height});
    if (!IsKnownKind(headers, file) || !Pixels::IsValidSize(headers.Width, height))
        return std::nullopt;

    const std::uint64_t rowSize = RowSize(headers.Width, headers.BitsPerPixel);
    const std::optional<Palette> palette = ReadPalette(headers, file);
    // The size in the headers may be 0 or too small, so the size worked out from the rows is
    // checked as well. The loop below relies on that last check to stay inside the file.
    if (!palette || !Holds(file, 0, headers.FileSize) ||
        !Holds(file, headers.PixelsOffset, headers.PixelsSize) ||
        !Holds(file, headers.PixelsOffset, rowSize * height))
        return std::nullopt;

    Pixels pixels(headers.Width, static_cast<int>(height), 0);
    for (int y = 0; y < pixels.Height(); ++y) {
        // In a picture of 10 rows stored bottom row first, y = 0 comes from row 9 of the file.
        const int rowInFile = headers.Height < 0 ? y : pixels.Height() - 1 - y;
        const char* row = file.data() + headers.PixelsOffset + rowInFile * rowSize;
        for (int x = 0; x < pixels.Width(); ++x)
            pixels.At(x, y) = ColorInRow(row, x, headers.BitsPerPixel, *palette);
    }
    return pixels;
}

std::string EncodeBmp(const Pixels& pixels) {
    // Fields that are not set below stay 0, which stands for no compression and no palette.
    Headers headers{};
    headers.Signature = kSignature;
    headers.PixelsOffset = sizeof headers;
    headers.InfoSize = kInfoSize;
    headers.Width = pixels.Width();
    // A positive height announces the bottom row first, so the loop below has to run upwards.
    headers.Height = pixels.Height();
    headers.Planes = 1;
    headers.BitsPerPixel = 24;
    const auto rowSize = static_cast<DWORD>(RowSize(headers.Width, headers.BitsPerPixel));
    headers.PixelsSize = rowSize * pixels.Height();
    headers.FileSize = headers.PixelsOffset + headers.PixelsSize;

    std::string file(reinterpret_cast<const char*>(&headers), sizeof headers);
    for (int y = pixels.Height() - 1; y >= 0; --y) {
        // Growing the file to this length after the last pixel fills the row's padding with zero
        // bytes.
        const std::size_t rowEnd = file.size() + rowSize;
        for (int x = 0; x < pixels.Width(); ++x) {
            const COLORREF color = pixels.At(x, y);
            for (const BYTE component : {GetBValue(color), GetGValue(color), GetRValue(color)})
                file += static_cast<char>(component);
        }
        file.resize(rowEnd);
    }
    return file;
}

}  // namespace vornplatform
