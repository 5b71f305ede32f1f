/// The seven functions of the map library, which are all that libvorndu uses of it.
///
/// The libquillu of this project is a stand-in without map data (see stand_in.h). Any library of
/// that name which keeps the rules below can take its place.
#pragma once

#include <vornplatform/types.h>

#if !defined(_WIN32)
#define QUILLU_API extern "C" __attribute__((visibility("default")))
#elif defined(quillu_EXPORTS)
#define QUILLU_API extern "C" __declspec(dllexport)
#else
#define QUILLU_API extern "C" __declspec(dllimport)
#endif

/// What the functions answer when they succeed. Every other answer is a failure.
inline constexpr int MAP_OK = 0;

/// Completes one request, on the library's own thread. `result` is not 0 when an address was found.
/// The texts are valid during the call only. `request` is the value given to MAP_GeocoderAddress,
/// and `user` the one given to MAP_SetGeocoderCBEx.
using MAP_GeocoderCB = void(WINAPI*)(int result, const WCHAR* address, const WCHAR* text2,
                                     void* request, void* extra, void* user);

/// Writes the handle of a new geocoder, which is never 0. The three numbers are the library's own.
QUILLU_API int WINAPI MAP_OpenGeocoder(int type, int parameter, int mode, int* handle);

QUILLU_API int WINAPI MAP_SetGeocoderCBEx(int handle, void* user, MAP_GeocoderCB callback);

/// No completion runs or follows once it has returned, but for one from which it was called.
QUILLU_API int WINAPI MAP_CloseGeocoder(int handle);

/// Asks for the street address of a position, given as decimal degrees. A request that is accepted
/// is completed once; one that is refused, never.
QUILLU_API int WINAPI MAP_GeocoderAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                                          void* request);

/// These two wait for the answer, and write it with its terminator in `capacity` characters.
QUILLU_API int WINAPI MAP_GetCeoAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                                        WCHAR* buffer, int capacity);
QUILLU_API int WINAPI MAP_GetCeoCity(int handle, const WCHAR* longitude, const WCHAR* latitude,
                                     WCHAR* buffer, int capacity);

/// Converts one position, in degrees, between two of the coordinate systems 0 to 3.
QUILLU_API int WINAPI MAP_ConvertGps(int fromSystem, double longitude, double latitude,
                                     int toSystem, double* outLongitude, double* outLatitude);
