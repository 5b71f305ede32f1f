/// The BMP file format.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win32/gdi/pixels.h"

namespace vornplatform {

/// None for a file that LoadImageW does not know, or whose headers claim more than it holds.
std::optional<Pixels> DecodeBmp(std::string_view file);

/// With 24 bits to a pixel.
std::string EncodeBmp(const Pixels& pixels);

}  // namespace vornplatform
