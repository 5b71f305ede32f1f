#include "fleet/managers/device_manager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "fleet/model/factories.h"
#include "fleet/model/map_lookup.h"

namespace {

/// The online state comes with the record. The source may be the device itself.
void Refresh(CDevBase& device, const CDevBase& source) {
    device.SetDevRelationInfo(source.GetDevRelationInfo());
    device.UpdateVehiRunning(source.GetVehiRunning(), /*onlyIfNewer=*/true);
}

}  // namespace

std::unique_ptr<CDevBase> CVMgrDevice::CloneDevice(const CDevBase& source) {
    std::unique_ptr<CDevBase> clone = g_deviceFactory.CreateObject(source.GetDevType());
    Refresh(*clone, source);
    return clone;
}

void CVMgrDevice::UpdateDevInfo(const SourceDevices& sources) {
    const CAutoLock lock(&m_lock);
    m_byIdno.clear();
    // What is left in here is deleted last, when no source is needed any more.
    auto unlisted = std::exchange(m_byId, {});

    for (const auto& [id, source] : sources) {
        std::unique_ptr<CDevBase> device;
        // A held device that the client has renumbered may yet be the source of its new id.
        if (const CDevBase* held = FindIn(unlisted, id);
            held != nullptr && held->GetDevID() == id) {
            device = std::move(unlisted.extract(id).mapped());
            Refresh(*device, *source);
        } else {
            device = CloneDevice(*source);
        }
        const auto entry = m_byId.emplace_hint(m_byId.end(), id, std::move(device));
        m_byIdno.emplace(entry->second->GetIDNOView(), entry->second.get());
    }
}

void CVMgrDevice::FreeDevInfo() {
    UpdateDevInfo({});
}

CDevBase* CVMgrDevice::FindDvsDeviceByID(int id) const {
    const CAutoLock lock(&m_lock);
    return FindIn(m_byId, id);
}

CDevBase* CVMgrDevice::FindDvsDeviceByIDNO(std::string_view idno) const {
    const CAutoLock lock(&m_lock);
    return FindIn(m_byIdno, idno);
}

std::optional<int> CVMgrDevice::FindDevType(std::string_view idno) const {
    const CAutoLock lock(&m_lock);
    const CDevBase* device = FindIn(m_byIdno, idno);
    return device != nullptr ? std::optional(device->GetDevType()) : std::nullopt;
}

std::vector<CDevBase*> CVMgrDevice::GetAllDevMap(const FleetFilter& filter) const {
    const CAutoLock lock(&m_lock);
    std::vector<CDevBase*> devices;
    for (const auto& [id, device] : m_byId) {
        if (IsMatchDev(device.get(), filter))
            devices.push_back(device.get());
    }
    return devices;
}

std::vector<_tagGPSDeviceIDNO> CVMgrDevice::GetAllDev() const {
    const CAutoLock lock(&m_lock);
    std::vector<_tagGPSDeviceIDNO> idnos;
    idnos.reserve(m_byId.size());
    for (const auto& [id, device] : m_byId)
        CopyText(idnos.emplace_back().IDNO, device->GetIDNOView(), CP_THREAD_ACP);
    return idnos;
}

std::vector<int> CVMgrDevice::GetAllDeviceStatus() const {
    const CAutoLock lock(&m_lock);
    std::vector<int> ids;
    ids.reserve(m_byId.size());
    for (const auto& [id, device] : m_byId)
        ids.push_back(id);
    return ids;
}

template <class Test>
int CVMgrDevice::CountIf(Test test) const {
    const CAutoLock lock(&m_lock);
    return static_cast<int>(std::count_if(m_byId.begin(), m_byId.end(), [&](const auto& entry) {
        return std::invoke(test, *entry.second);
    }));
}

int CVMgrDevice::GetDeviceNum() const {
    const CAutoLock lock(&m_lock);
    return static_cast<int>(m_byId.size());
}

int CVMgrDevice::GetOnlineDeviceNum() const {
    return CountIf(&CDevBase::GetOnline);
}

int CVMgrDevice::GetLostDeviceNum() const {
    return CountIf(&CDevBase::IsLost);
}

int CVMgrDevice::GetDisAlarmNum() const {
    return CountIf(ShowsDiskAlarm<const CDevBase>);
}

FleetCounts CVMgrDevice::GetStaticsInfo() const {
    const CAutoLock lock(&m_lock);
    FleetCounts counts;
    for (const auto& [id, device] : m_byId)
        counts.Add(*device);
    return counts;
}

void CVMgrDevice::OffLineDevAddreeParse() {
    // Once the lock is released an update may delete the devices, so only requests leave it.
    std::vector<AddressRequest> requests;
    CAutoLock lock(&m_lock);
    for (CDevBase* device : GetAllDevMap({FILTER_OFFLINE, FILTER_ANY_TYPE, FILTER_NOT_IN_ARREARS}))
        requests.push_back(device->MakeCurGPSRequest());
    lock.Unlock();

    for (const AddressRequest& request : requests)
        CAddressHolder::SendAddressRequest(request);
}
