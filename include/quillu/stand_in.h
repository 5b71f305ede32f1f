/// How a host gives the stand-in for the map library something to answer with. A real map library
/// has none of this, and libvorndu never includes it.
///
/// The stand-in has no map data and invents none. By itself it converts a position only from a
/// system to the same system, and finds no address. Each geocoder completes its requests on one
/// thread, in the order in which they came; closing it completes those still waiting as not found.
///
/// Beware: a marker loses every point that fails to convert. Without a conversion function,
/// COMMONGPSCONVERT_MarkerConvert therefore EMPTIES a marker whose system is not the current map's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <quillu/quillu.h>

#pragma GCC visibility push(default)

namespace quillu {

/// In degrees, east and north positive.
struct Position {
    double Longitude = 0;
    double Latitude = 0;

    bool operator==(const Position&) const = default;
};

/// An empty text is one that was not found.
struct Place {
    std::u16string Address;
    std::u16string City;
};

/// Answers nothing when the position cannot be converted. It is asked only when the systems differ.
using ConversionFunction =
    std::function<std::optional<Position>(int fromSystem, Position position, int toSystem)>;

using AddressFunction = std::function<Place(Position position)>;

/// Each of these replaces the function given before, without waiting for calls that are under way;
/// an empty function takes it away. The functions are called on any thread, several at a time, and
/// must not throw. What they use must live until the last geocoder is closed.
void SetConversionFunction(ConversionFunction convert);
void SetAddressFunction(AddressFunction find);

}  // namespace quillu

#pragma GCC visibility pop
