#include "fleet/model/address_holder.h"

#include <algorithm>

#include <vorndu/gps.h>

#include "fleet/model/map_lookup.h"
#include "foundation/bad_input.h"
#include "foundation/language.h"
#include "geo/address_parse_manager.h"

namespace {

enum TextId { kTextNoPosition = 20085 };

constexpr int kParseIdle = 0;
constexpr int kFailuresThatClearTheAddress = 3;

}  // namespace

CAddressHolder* CAddressRegistry::Find(AddressTicket ticket) const {
    return FindIn(m_holders, ticket);
}

CAddressHolder::~CAddressHolder() {
    if (m_ticket == 0)
        return;
    // Waits for an answer that is being stored; the members it writes are still alive.
    const CAutoLock lock(&g_addressRegistry.m_lock);
    g_addressRegistry.m_holders.erase(m_ticket);
}

void CAddressHolder::SetGPSAddress(const CString& address) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    m_address = address;
}

CString CAddressHolder::GetStoredAddress() const {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    return m_address;
}

void CAddressHolder::SetGPSCity(const CString& city) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    m_city = city;
}

CString CAddressHolder::GetCityAt(const _tagGPSVehicleGps& gps) const {
    if (!IsValidLastGPS(gps)) {
        const CAutoLock lock(&g_addressRegistry.m_lock);
        if (!m_city.IsEmpty())
            return m_city;
    }
    return LoadText(kTextNoPosition);
}

int CAddressHolder::GetParseAddressState() const {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    return m_parseState;
}

void CAddressHolder::SetParseAddressState(int state) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    m_parseState = state;
}

void CAddressHolder::SetParseAddressSuc(bool succeeded) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    m_failures = succeeded ? 0 : std::min(m_failures + 1, kFailuresThatClearTheAddress);
    if (m_failures == kFailuresThatClearTheAddress)
        m_address.Empty();
}

bool CAddressHolder::IsParseAddressOk() const {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    return m_failures == 0;
}

void CAddressHolder::SetParseAddressGps(int longitude, int latitude) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    m_parsedLongitude = longitude;
    m_parsedLatitude = latitude;
}

bool CAddressHolder::IsParseAddressGpsSame(int longitude, int latitude) const {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    return m_parsedLongitude == longitude && m_parsedLatitude == latitude;
}

AddressRequest CAddressHolder::MakeAddressRequest(long user, const _tagGPSVehicleGps& gps) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    if (m_ticket == 0) {
        m_ticket = ++g_addressRegistry.m_lastTicket;
        g_addressRegistry.m_holders.emplace(m_ticket, this);
    }
    return {m_ticket, user, gps.Longitude, gps.Latitude};
}

void CAddressHolder::SendAddressRequest(const AddressRequest& request) {
    if (g_addressParseManager.AddGPSAddressParse(ParseAddressCallback,
                                                 reinterpret_cast<void*>(request.Ticket),
                                                 request.User, request.Longitude, request.Latitude))
        return;

    const CAutoLock lock(&g_addressRegistry.m_lock);
    if (CAddressHolder* holder = g_addressRegistry.Find(request.Ticket))
        holder->SetParseAddressState(kParseIdle);
}

void CALLBACK CAddressHolder::ParseAddressCallback(int result, const WCHAR* address,
                                                   const WCHAR* /*text2*/, long /*user*/,
                                                   void* ticket) {
    const CAutoLock lock(&g_addressRegistry.m_lock);
    if (CAddressHolder* holder = g_addressRegistry.Find(reinterpret_cast<AddressTicket>(ticket)))
        holder->OnParseAddress(result, address);
}

void CAddressHolder::OnParseAddress(int result, const WCHAR* address) {
    const bool found = result != 0 && !TextOrEmpty(address).empty();
    if (found)
        SetGPSAddress(address);
    SetParseAddressState(kParseIdle);
    SetParseAddressSuc(found);
}
