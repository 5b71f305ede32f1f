#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>
#include <system_error>

#include "geocoder.h"
#include "host_functions.h"

namespace {

using quillu::Geocoder;
using quillu::Place;
using quillu::Position;

constexpr int kFailed = 1;

/// The open geocoders by their handles, which start at 1 and are not used again.
class Geocoders {
public:
    int Add(std::shared_ptr<Geocoder> geocoder) {
        const std::lock_guard guard(m_lock);
        m_open.emplace(++m_lastHandle, std::move(geocoder));
        return m_lastHandle;
    }

    std::shared_ptr<Geocoder> Find(int handle) const {
        const std::lock_guard guard(m_lock);
        const auto found = m_open.find(handle);
        return found != m_open.end() ? found->second : nullptr;
    }

    std::shared_ptr<Geocoder> Remove(int handle) {
        const std::lock_guard guard(m_lock);
        auto entry = m_open.extract(handle);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

private:
    mutable std::mutex m_lock;
    std::map<int, std::shared_ptr<Geocoder>> m_open;
    int m_lastHandle = 0;
};

Geocoders g_geocoders;

std::optional<double> ParseDegrees(const WCHAR* text) {
    std::string digits;
    for (const WCHAR unit : std::u16string_view(text != nullptr ? text : u""))
        digits += unit < 0x80 ? static_cast<char>(unit) : '?';

    double degrees = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, degrees);
    return error == std::errc() && stop == end ? std::optional(degrees) : std::nullopt;
}

std::optional<Position> ParsePosition(const WCHAR* longitude, const WCHAR* latitude) {
    const auto east = ParseDegrees(longitude);
    const auto north = ParseDegrees(latitude);
    return east && north ? std::optional(Position{*east, *north}) : std::nullopt;
}

/// Writes as many whole characters as fit before the terminator.
void WriteText(std::u16string_view text, WCHAR* buffer, std::size_t capacity) {
    std::size_t length = std::min(text.size(), capacity - 1);
    const bool splitsPair = length > 0 && length < text.size() && (text[length] & 0xFC00) == 0xDC00;
    if (splitsPair)
        --length;
    *std::copy_n(text.begin(), length, buffer) = 0;
}

int LookUp(std::u16string Place::*wanted, int handle, const WCHAR* longitude, const WCHAR* latitude,
           WCHAR* buffer, int capacity) {
    const auto position = ParsePosition(longitude, latitude);
    if (!g_geocoders.Find(handle) || !position || buffer == nullptr || capacity < 1)
        return kFailed;
    const std::u16string text = quillu::FindPlace(*position).*wanted;
    if (text.empty())
        return kFailed;
    WriteText(text, buffer, capacity);
    return MAP_OK;
}

}  // namespace

int WINAPI MAP_OpenGeocoder(int /*type*/, int /*parameter*/, int /*mode*/, int* handle) {
    if (handle == nullptr)
        return kFailed;
    try {
        *handle = g_geocoders.Add(Geocoder::Open());
        return MAP_OK;
    } catch (const std::system_error&) {  // There is no thread to be had.
        return kFailed;
    }
}

int WINAPI MAP_SetGeocoderCBEx(int handle, void* user, MAP_GeocoderCB callback) {
    const auto geocoder = g_geocoders.Find(handle);
    if (!geocoder)
        return kFailed;
    geocoder->SetCallback(callback, user);
    return MAP_OK;
}

int WINAPI MAP_CloseGeocoder(int handle) {
    const auto geocoder = g_geocoders.Remove(handle);
    if (!geocoder)
        return kFailed;
    geocoder->Close();
    return MAP_OK;
}

int WINAPI MAP_GeocoderAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                               void* request) {
    const auto geocoder = g_geocoders.Find(handle);
    const auto position = ParsePosition(longitude, latitude);
    return geocoder && position && geocoder->Submit(*position, request) ? MAP_OK : kFailed;
}

int WINAPI MAP_GetCeoAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                             WCHAR* buffer, int capacity) {
    return LookUp(&Place::Address, handle, longitude, latitude, buffer, capacity);
}

int WINAPI MAP_GetCeoCity(int handle, const WCHAR* longitude, const WCHAR* latitude, WCHAR* buffer,
                          int capacity) {
    return LookUp(&Place::City, handle, longitude, latitude, buffer, capacity);
}

int WINAPI MAP_ConvertGps(int fromSystem, double longitude, double latitude, int toSystem,
                          double* outLongitude, double* outLatitude) {
    if (outLongitude == nullptr || outLatitude == nullptr)
        return kFailed;
    const auto converted = quillu::Convert(fromSystem, {longitude, latitude}, toSystem);
    if (!converted)
        return kFailed;
    *outLongitude = converted->Longitude;
    *outLatitude = converted->Latitude;
    return MAP_OK;
}
