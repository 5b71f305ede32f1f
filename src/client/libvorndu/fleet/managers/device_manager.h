#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fleet/managers/fleet_queries.h"
#include "fleet/model/device.h"
#include "foundation/locks.h"
#include "foundation/static_object.h"

/// The library's own copy of every device, for code that has no vehicle at hand. The devices that
/// it hands out are borrowed, until an update deletes them. Lists are in ascending order of id.
class CVMgrDevice : public CStaticObject<CVMgrDevice> {
public:
    /// Devices of the client, or of the manager itself, by their ids.
    using SourceDevices = std::map<int, const CDevBase*>;

    /// A new device of the kind that suits the source's type, with its record and running state.
    static std::unique_ptr<CDevBase> CloneDevice(const CDevBase& source);

    /// Deletes what is not listed, refreshes what is held, and clones the rest.
    void UpdateDevInfo(const SourceDevices& sources);
    void FreeDevInfo();

    CDevBase* FindDvsDeviceByID(int id) const;
    CDevBase* FindDvsDeviceByIDNO(std::string_view idno) const;
    /// Reads the type under the lock, before an update on another thread can delete the device.
    std::optional<int> FindDevType(std::string_view idno) const;

    std::vector<CDevBase*> GetAllDevMap(const FleetFilter& filter) const;
    std::vector<_tagGPSDeviceIDNO> GetAllDev() const;
    /// The ids.
    std::vector<int> GetAllDeviceStatus() const;

    int GetDeviceNum() const;
    int GetOnlineDeviceNum() const;
    int GetLostDeviceNum() const;
    int GetDisAlarmNum() const;
    FleetCounts GetStaticsInfo() const;

    void OffLineDevAddreeParse();

private:
    template <class Test>
    int CountIf(Test test) const;

    mutable CMutexLock m_lock;
    std::map<std::string, CDevBase*, std::less<>> m_byIdno;
    std::map<int, std::unique_ptr<CDevBase>> m_byId;
};

extern CVMgrDevice g_deviceManager;
