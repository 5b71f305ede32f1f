/// Street addresses and cities for positions, from the map library's reverse geocoder.
///
/// Positions are in millionths of a degree. Configuration key 103 at 0 switches the lookups off.
/// Lookups and requests may come from any thread.
#pragma once

#include <vorndu/api.h>

/// Answers a request, on the map library's thread. `result` is not 0 when an address was found.
/// The texts are the map library's, and valid during the call only. `user` and `param` are those of
/// the request. The callback may make further requests.
using GPSAddressParseCB = void(CALLBACK*)(int result, const WCHAR* address, const WCHAR* text2,
                                          long user, void* param);

/// Opens the geocoder for the map type. Answers 0 when it is open already or does not open.
VORNDU_API int COMMONADDRPARSE_Init();

/// Closes the geocoder; 0 when none was open. It waits for a callback that is running, so call it
/// neither from a callback nor under a lock that a callback takes. Whether waiting requests are
/// answered first is up to the map library; the stand-in answers them as not found.
VORNDU_API int COMMONADDRPARSE_Free();

VORNDU_API int COMMONADDRPARSE_IsInit();

/// The map type for later openings, in place of configuration key 9; -1 follows the key again.
VORNDU_API void COMMONADDRPARSE_SetMapType(int mapType);

/// Waits for the address. Answers 1, or 0 with `out` unchanged.
VORNDU_API int COMMONADDRPARSE_GetGPSAddress(int longitude, int latitude, CString& out);

/// The same for the city, except that with lookups switched off it answers 1 and an empty text.
VORNDU_API int COMMONADDRPARSE_GetGPSCity(int longitude, int latitude, CString& out);

/// Asks for an address without waiting. Answers 1 when the request was accepted: the callback,
/// which may be null, is then called once, perhaps before this returns. It is never called for a
/// request that was refused, or that is still waiting when the library unloads.
VORNDU_API int COMMONADDRPARSE_AddGPSAddressParse(GPSAddressParseCB callback, void* param,
                                                  long user, int longitude, int latitude);
