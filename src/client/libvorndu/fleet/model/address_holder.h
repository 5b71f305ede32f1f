/// The street address of a device or a vehicle, and the way of an answer back to it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include <vorndu/gps_records.h>

#include "foundation/locks.h"

/// Stands for a holder in its requests. Unlike an object's address, it does not pass to a new
/// object when the old one is deleted. 0 is none.
using AddressTicket = std::uintptr_t;

/// A request that is ready to be sent. It stays good when its holder is deleted.
struct AddressRequest {
    AddressTicket Ticket;
    long User;
    int Longitude;
    int Latitude;
};

/// The base of devices and vehicles that keeps their address. Any thread may use it: answers come
/// on the map library's thread, and one that comes for a deleted holder is dropped.
class CAddressHolder {
public:
    CAddressHolder(const CAddressHolder&) = delete;
    CAddressHolder& operator=(const CAddressHolder&) = delete;

    void SetGPSAddress(const CString& address);
    void SetGPSCity(const CString& city);

    int GetParseAddressState() const;
    void SetParseAddressState(int state);

    /// Counts the failures in a row. From the third on, the address is too old to keep.
    void SetParseAddressSuc(bool succeeded);
    bool IsParseAddressOk() const;

    void SetParseAddressGps(int longitude, int latitude);
    bool IsParseAddressGpsSame(int longitude, int latitude) const;

    /// Hands a request to the address-parse manager. A refusal sets the parse state to 0.
    static void SendAddressRequest(const AddressRequest& request);

protected:
    CAddressHolder() = default;
    ~CAddressHolder();

    CString GetStoredAddress() const;

    /// The stored city; the text for "no position" when there is none, or when the sample only
    /// repeats the last known position.
    CString GetCityAt(const _tagGPSVehicleGps& gps) const;

    /// The request for the address of the sample's position.
    AddressRequest MakeAddressRequest(long user, const _tagGPSVehicleGps& gps);

private:
    static void CALLBACK ParseAddressCallback(int result, const WCHAR* address, const WCHAR* text2,
                                              long user, void* ticket);
    void OnParseAddress(int result, const WCHAR* address);

    CString m_address;
    CString m_city;
    int m_parseState = 0;
    int m_failures = 0;
    int m_parsedLongitude = 0;
    int m_parsedLatitude = 0;
    AddressTicket m_ticket = 0;  ///< Given at the first request.
};

/// The living holders that have asked for an address. It is built before the fleet managers and so
/// outlives their objects, which the address-parse manager does not.
class CAddressRegistry {
    friend class CAddressHolder;

    CAddressHolder* Find(AddressTicket ticket) const;

    /// Also guards the members of every holder. No other lock is taken under it.
    CMutexLock m_lock;
    std::unordered_map<AddressTicket, CAddressHolder*> m_holders;
    AddressTicket m_lastTicket = 0;
};

extern CAddressRegistry g_addressRegistry;
