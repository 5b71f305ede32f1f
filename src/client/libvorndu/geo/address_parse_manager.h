#pragma once

#include <atomic>
#include <cstdint>
#include <unordered_set>

#include <vorndu/address_parse.h>

#include "foundation/locks.h"
#include "foundation/static_object.h"
#include "geo/object_pool.h"

/// One request. Its address is what identifies it to the map library.
struct _tagGPSAdressInfo {
    GPSAddressParseCB Callback;
    void* Param;
    long User;
    std::int32_t Longitude;
    std::int32_t Latitude;
};
static_assert(sizeof(void*) != 4 || sizeof(_tagGPSAdressInfo) == 20);

/// Holds the map library's geocoder and the requests that it has yet to answer.
/// <vorndu/address_parse.h> says what the operations answer.
class CGPSAddreeParseManager : public CStaticObject<CGPSAddreeParseManager> {
public:
    CGPSAddreeParseManager();
    /// Drops the pending requests and closes the geocoder, which waits for a running callback.
    ~CGPSAddreeParseManager() override;

    int Init();
    int Free();
    int IsInit() const { return m_geocoder != kClosed; }
    void SetMapType(int mapType) { m_mapTypeOverride = mapType; }

    int GetGPSAddress(int longitude, int latitude, CString& out) const;
    int GetGPSCity(int longitude, int latitude, CString& out) const;

    /// `param` and `user` are only carried: the manager never reads through them and never frees
    /// them. A request cannot be withdrawn, and ends in exactly one of three ways:
    ///
    /// - Refused. The answer is 0, nothing is kept, and the callback is never called.
    /// - Completed. The answer is 1, and the callback is called once with both values unchanged,
    ///   on the map library's thread and with no lock of the manager held. That may be before this
    ///   returns, or during Free.
    /// - Dropped. The answer was 1, but the request is still pending at unload. The callback is
    ///   never called, and nothing tells the requester. So `param` must not be the only owner of
    ///   anything: it would leak. (A map library may also leave requests unanswered when it is
    ///   closed; they stay pending until unload.)
    ///
    /// No callback runs once the destructor has returned, so whatever is built before this manager
    /// outlives every callback. It must not call the manager while it is being destroyed itself.
    int AddGPSAddressParse(GPSAddressParseCB callback, void* param, long user, int longitude,
                           int latitude);

private:
    static constexpr int kClosed = 0;
    static constexpr int kNoOverride = -1;

    static void WINAPI GeocoderResultCallback(int result, const WCHAR* address, const WCHAR* text2,
                                              void* request, void* extra, void* manager);
    void OnGeocoderResult(int result, const WCHAR* address, const WCHAR* text2, void* request,
                          void* extra);

    /// Hands a request to the map library, under the lock.
    bool ParseGPSAddress(_tagGPSAdressInfo* request);

    /// Changed under the lock; the synchronous lookups read it without.
    std::atomic<int> m_geocoder = kClosed;
    CMutexLock m_lock;  ///< Over the pending set and a whole submission. Taken before the pool's.
    std::unordered_set<const void*> m_pending;
    CObjPool<_tagGPSAdressInfo> m_pool;
    std::atomic<int> m_mapTypeOverride = kNoOverride;
};

extern CGPSAddreeParseManager g_addressParseManager;
