#include "geo/address_parse_manager.h"

#include <quillu/quillu.h>
#include <vorndu/gps.h>
#include <vorndu/gps_convert.h>

#include "foundation/bad_input.h"
#include "settings/store/config_store.h"

namespace {

constexpr unsigned kPoolGrowStep = 10;
constexpr unsigned kPoolKeepLimit = 1024;

/// The second value of every opening. What it selects is the map library's business.
constexpr int kGeocoderParameter = 100000;

/// The capacity that the synchronous lookups name; their buffer has one character more.
constexpr int kPlaceNameCapacity = 259;

struct GeocoderKind {
    int Type;
    int Mode;
};

GeocoderKind GeocoderKindOf(int mapType) {
    const bool hasOwnGeocoder = mapType == MAP_TYPE_3 || mapType == MAP_TYPE_9;
    return hasOwnGeocoder ? GeocoderKind{.Type = mapType, .Mode = 4}
                          : GeocoderKind{.Type = MAP_TYPE_0, .Mode = 1};
}

bool IsSwitchedOn() {
    return g_config.ReadIniInt(INI_KEY_PARSE_ADDRESS) != 0;
}

int LookUp(decltype(&MAP_GetCeoAddress) function, int geocoder, int longitude, int latitude,
           CString& out) {
    WCHAR name[kPlaceNameCapacity + 1] = {};
    if (function(geocoder, GetLang(longitude), GetLat(latitude), name, kPlaceNameCapacity) !=
        MAP_OK)
        return 0;
    out = ToCString(FieldText(name));
    return 1;
}

}  // namespace

CGPSAddreeParseManager::CGPSAddreeParseManager() : m_pool(kPoolGrowStep, kPoolKeepLimit) {}

CGPSAddreeParseManager::~CGPSAddreeParseManager() {
    // In one step, so that a running callback cannot slip a new request in between.
    CAutoLock guard(&m_lock);
    m_pending.clear();
    const int geocoder = m_geocoder.exchange(kClosed);
    guard.Unlock();

    if (geocoder != kClosed)
        MAP_CloseGeocoder(geocoder);
}

int CGPSAddreeParseManager::Init() {
    CAutoLock guard(&m_lock);
    if (IsInit())
        return 0;

    const int chosen = m_mapTypeOverride;
    const GeocoderKind kind =
        GeocoderKindOf(chosen != kNoOverride ? chosen : g_config.ReadIniInt(INI_KEY_MAP_TYPE));
    int geocoder = kClosed;
    MAP_OpenGeocoder(kind.Type, kGeocoderParameter, kind.Mode, &geocoder);
    if (geocoder == kClosed)
        return 0;

    MAP_SetGeocoderCBEx(geocoder, this, GeocoderResultCallback);
    m_geocoder = geocoder;
    return 1;
}

int CGPSAddreeParseManager::Free() {
    CAutoLock guard(&m_lock);
    const int geocoder = m_geocoder.exchange(kClosed);
    // Closing waits for completions, and they take the lock.
    guard.Unlock();

    if (geocoder == kClosed)
        return 0;
    MAP_CloseGeocoder(geocoder);
    return 1;
}

int CGPSAddreeParseManager::GetGPSAddress(int longitude, int latitude, CString& out) const {
    return IsSwitchedOn() ? LookUp(MAP_GetCeoAddress, m_geocoder, longitude, latitude, out) : 0;
}

int CGPSAddreeParseManager::GetGPSCity(int longitude, int latitude, CString& out) const {
    if (IsSwitchedOn())
        return LookUp(MAP_GetCeoCity, m_geocoder, longitude, latitude, out);
    out.Empty();
    return 1;
}

int CGPSAddreeParseManager::AddGPSAddressParse(GPSAddressParseCB callback, void* param, long user,
                                               int longitude, int latitude) {
    if (!IsSwitchedOn())
        return 0;

    CAutoLock guard(&m_lock);
    _tagGPSAdressInfo* request = m_pool.Alloc();
    *request = {callback, param, user, longitude, latitude};
    if (ParseGPSAddress(request))
        return 1;
    m_pool.Free(request);
    return 0;
}

bool CGPSAddreeParseManager::ParseGPSAddress(_tagGPSAdressInfo* request) {
    if (!IsInit())
        return false;

    // Entered first: the answer may come before the map library returns.
    m_pending.insert(request);
    if (MAP_GeocoderAddress(m_geocoder, GetLang(request->Longitude), GetLat(request->Latitude),
                            request) == MAP_OK)
        return true;
    m_pending.erase(request);
    return false;
}

void WINAPI CGPSAddreeParseManager::GeocoderResultCallback(int result, const WCHAR* address,
                                                           const WCHAR* text2, void* request,
                                                           void* extra, void* manager) {
    static_cast<CGPSAddreeParseManager*>(manager)->OnGeocoderResult(result, address, text2, request,
                                                                    extra);
}

void CGPSAddreeParseManager::OnGeocoderResult(int result, const WCHAR* address, const WCHAR* text2,
                                              void* request, void* /*extra*/) {
    CAutoLock guard(&m_lock);
    if (m_pending.erase(request) == 0)
        return;
    guard.Unlock();

    auto* answered = static_cast<_tagGPSAdressInfo*>(request);
    if (answered->Callback != nullptr)
        answered->Callback(result, address, text2, answered->User, answered->Param);
    m_pool.Free(answered);
}
