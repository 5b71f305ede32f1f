// The vehicle's list of devices, and the ways to find one.
#include <algorithm>

#include <vorndu/device.h>

#include "fleet/managers/device_manager.h"
#include "fleet/model/vehicle.h"
#include "foundation/bad_input.h"

template <class Test>
CDevBase* CVehicleBase::LastDevice(Test test) const {
    const CAutoLock lock(&m_lock);
    const auto found = std::find_if(m_devices.rbegin(), m_devices.rend(),
                                    [&](const auto& device) { return std::invoke(test, *device); });
    return found != m_devices.rend() ? found->get() : nullptr;
}

void CVehicleBase::AddDevice(const CDevBase* device) {
    if (device == nullptr)
        return;
    auto copy = CVMgrDevice::CloneDevice(*device);
    const CAutoLock lock(&m_lock);
    m_devices.Append(std::move(copy));
}

void CVehicleBase::DelDevice(const CDevBase* device) {
    if (device == nullptr)
        return;
    const CAutoLock lock(&m_lock);
    const auto found = std::ranges::find(m_devices, device->GetDevID(), &CDevBase::GetDevID);
    if (found != m_devices.end())
        m_devices.Erase(found);
}

void CVehicleBase::ClearDevice() {
    const CAutoLock lock(&m_lock);
    m_devices.Clear();
}

void CVehicleBase::CopyVehicleDevList(const COwnedDevices& devices) {
    // The present devices go last, because they may be the ones to copy.
    COwnedDevices::Items clones;
    clones.reserve(devices.size());
    for (const auto& device : devices)
        clones.push_back(CVMgrDevice::CloneDevice(*device));
    m_devices.Assign(std::move(clones));
}

void CVehicleBase::SetUpDateDeviceList(std::span<CDevBase* const> devices) {
    const CAutoLock lock(&m_lock);
    m_devices.Reserve(devices.size());  // Nothing may fail once devices are without an owner.
    m_devices.ReleaseAll();

    for (CDevBase* device : devices) {
        const auto isThatDevice = [device](const CDevBase& listed) { return &listed == device; };
        if (device != nullptr && !AnyDevice(isThatDevice))
            m_devices.Append(COwnedDevices::Device(device));
    }
}

int CVehicleBase::GetDevCount() const {
    const CAutoLock lock(&m_lock);
    return static_cast<int>(m_devices.size());
}

CVehicleBase::DeviceList CVehicleBase::GetDevList() const {
    const CAutoLock lock(&m_lock);
    DeviceList devices;
    for (const auto& device : m_devices)
        devices.push_back(device.get());
    return devices;
}

CVehicleBase::DeviceList CVehicleBase::GetDevTTS() const {
    const CAutoLock lock(&m_lock);
    DeviceList devices = GetDevList();
    std::erase_if(devices, std::not_fn(&CDevBase::IsSupportTTS));
    return devices;
}

CDevBase* CVehicleBase::GetMainDev() const {
    const CAutoLock lock(&m_lock);
    CDevBase* marked = FirstDevice(&CDevBase::IsMainDev);
    return marked != nullptr ? marked : GetDevByIndex(1);
}

CDevBase* CVehicleBase::GetDevice(std::string_view idno) const {
    return FirstDevice([idno](const CDevBase& device) { return device.GetIDNOView() == idno; });
}

CDevBase* CVehicleBase::GetDevByID(int id) const {
    return FirstDevice([id](const CDevBase& device) { return device.GetDevID() == id; });
}

CDevBase* CVehicleBase::GetDevByIndex(int position) const {
    const CAutoLock lock(&m_lock);
    const bool listed = position > 0 && IsIndexOf(m_devices, position - 1);
    return listed ? m_devices[position - 1].get() : nullptr;
}

CDevBase* CVehicleBase::GetDevByChn(int index) const {
    const unsigned number = static_cast<unsigned>(index) + 1;
    return FirstDevice([=](const CDevBase& device) { return device.IsExistMoudleChn(number); });
}

CDevBase* CVehicleBase::GetDevByIOIn(int number) const {
    return FirstDevice([=](const CDevBase& device) { return device.IsExistMoudleIOIn(number); });
}

CDevBase* CVehicleBase::GetDevByIOOut(int number) const {
    return FirstDevice([=](const CDevBase& device) { return device.IsExistMoudleIOOut(number); });
}

CDevBase* CVehicleBase::GetOtherInTwoDev(const CDevBase* device) const {
    return LastDevice([device](const CDevBase& listed) { return &listed != device; });
}

CDevBase* CVehicleBase::GetDevPreferNoVideo() const {
    const CAutoLock lock(&m_lock);
    const bool takeSecond = m_devices.size() == 2 && m_devices[0]->IsSupportVideo();
    return GetDevByIndex(takeSecond ? 2 : 1);
}

CDevBase* CVehicleBase::GetLastVideoDev() const {
    return LastDevice(&CDevBase::IsSupportVideo);
}

CDevBase* CVehicleBase::GetLastNoVideoDev() const {
    return LastDevice(std::not_fn(&CDevBase::IsSupportVideo));
}

CDevBase* CVehicleBase::GetNonProtocol6Dev() const {
    return FirstDevice(std::not_fn(&CDevBase::IsProtocol6));
}

bool CVehicleBase::IsDevVideoSame() const {
    const CAutoLock lock(&m_lock);
    return GetLastVideoDev() == nullptr || GetLastNoVideoDev() == nullptr;
}

bool CVehicleBase::IsEnableOpenVedio(int& reason) const {
    const CAutoLock lock(&m_lock);
    if (const CDevBase* device = GetSupportDev0())
        return device->IsEnableOpenVedio(reason);
    reason = VIDEO_REFUSED_UNSUPPORTED;
    return false;
}
