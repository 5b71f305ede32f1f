/// The answers of the functions that the host has given, or those of a library without map data.
#pragma once

#include <quillu/stand_in.h>

namespace quillu {

std::optional<Position> Convert(int fromSystem, Position position, int toSystem);

Place FindPlace(Position position);

}  // namespace quillu
