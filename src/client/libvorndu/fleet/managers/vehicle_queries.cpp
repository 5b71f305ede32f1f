// The vehicle manager's finds, searches, filters and counts.
#include <set>

#include "fleet/managers/vehicle_manager.h"
#include "fleet/model/map_lookup.h"
#include "fleet/model/report_lines.h"
#include "foundation/bad_input.h"
#include "settings/user/app_info.h"

namespace {

/// The parent id of a group at the top.
constexpr int kAboveAllGroups = 0;

CDevBase* MainDevOf(const CVehicleBase* vehicle) {
    return vehicle != nullptr ? vehicle->GetMainDev() : nullptr;
}

bool IsCompany(const _tagGPSDEVGroup& group) {
    return group.GroupType == GROUP_TYPE_COMPANY_0 || group.GroupType == GROUP_TYPE_COMPANY_1;
}

/// A text to search for, in either case.
class Needle {
public:
    explicit Needle(const CString& text) : m_text(text) { m_text.MakeLower(); }

    bool IsEmpty() const { return m_text.IsEmpty(); }
    bool IsIn(CString text) const { return text.MakeLower().Find(m_text) >= 0; }

private:
    CString m_text;
};

}  // namespace

template <class Test>
CVehicleBase* CVehicleBaseMgr::FirstVehicle(Test test) const {
    const CAutoLock lock(&m_vehicleLock);
    for (const auto& [idno, vehicle] : m_byIdno) {
        if (test(*vehicle))
            return vehicle.get();
    }
    return nullptr;
}

template <class Test>
CVehicleBaseMgr::VehicleList CVehicleBaseMgr::SelectVehicles(Test test) const {
    const CAutoLock lock(&m_vehicleLock);
    VehicleList selected;
    for (const auto& [idno, vehicle] : m_byIdno) {
        if (std::invoke(test, *vehicle))
            selected.push_back(vehicle.get());
    }
    return selected;
}

/// The first that passes, of the group and its ancestors. The caller holds the vehicle lock.
template <class Test>
CDevGroup* CVehicleBaseMgr::FirstGroupUpwards(int groupId, Test test) const {
    // A walk that is longer than there are groups has met a cycle.
    for (std::size_t step = 0; step < m_groups.size(); ++step) {
        CDevGroup* group = FindIn(m_groups, groupId);
        if (group == nullptr || test(*group->GetGroupInfo()))
            return group;
        groupId = group->GetGroupInfo()->ParentID;
    }
    return nullptr;
}

CVehicleBase* CVehicleBaseMgr::FindDvsDeviceByID(int vehicleId) const {
    const CAutoLock lock(&m_vehicleLock);
    return FindIn(m_byId, vehicleId);
}

CVehicleBase* CVehicleBaseMgr::FindDvsDeviceByIDNO(std::string_view vehicleIdno) const {
    const CAutoLock lock(&m_vehicleLock);
    return FindIn(m_byIdno, vehicleIdno);
}

CVehicleBase* CVehicleBaseMgr::FindVehicleFromDev(std::string_view deviceIdno) const {
    const CAutoLock lock(&m_deviceIndexLock);
    // A client finds a device's vehicle to hand it that device's report, and in a large fleet the
    // vehicle, the device and the IDNO to compare are each a cache miss. Asked for before the
    // comparison, all three arrive together, rather than one after the other.
    return m_byDeviceIdno
        .Find(deviceIdno,
              [](const CDeviceIdnoIndex::Entry& likely) {
                  if (likely.Vehicle != nullptr)
                      PrefetchForWrite(likely.Vehicle->GetReportLines());
                  PrefetchForWrite(likely.DeviceLines);
              })
        .Vehicle;
}

CVehicleBase* CVehicleBaseMgr::FindVechicleFromDevID(int deviceId) const {
    const CAutoLock lock(&m_deviceIndexLock);
    return FindIn(m_byDeviceId, deviceId);
}

CVehicleBase* CVehicleBaseMgr::FindDevByName(const CString& name) const {
    return FirstVehicle([&](const CVehicleBase& vehicle) { return vehicle.GetVehiName() == name; });
}

CVehicleBase* CVehicleBaseMgr::FindDevByNameAndPlate(const CString& text) const {
    return FirstVehicle(
        [&](const CVehicleBase& vehicle) { return vehicle.GetComposeText2() == text; });
}

CDevBase* CVehicleBaseMgr::FindDevByVehicleID(int vehicleId) const {
    const CAutoLock lock(&m_vehicleLock);
    return MainDevOf(FindDvsDeviceByID(vehicleId));
}

CDevBase* CVehicleBaseMgr::FindDevByVehicleIDNO(std::string_view vehicleIdno) const {
    const CAutoLock lock(&m_vehicleLock);
    return MainDevOf(FindDvsDeviceByIDNO(vehicleIdno));
}

CDevGroup* CVehicleBaseMgr::FindDvsGroupByID(int groupId) const {
    const CAutoLock lock(&m_vehicleLock);
    return FindIn(m_groups, groupId);
}

CDevGroup* CVehicleBaseMgr::FindCompanyGroupByID(int groupId) const {
    const CAutoLock lock(&m_vehicleLock);
    return FirstGroupUpwards(groupId, IsCompany);
}

bool CVehicleBaseMgr::CheckGroupID(int groupId) const {
    const CAutoLock lock(&m_groupLock);
    return m_groups.contains(groupId);
}

std::vector<CDevGroup*> CVehicleBaseMgr::GetGroup() const {
    const CAutoLock lock(&m_groupLock);
    std::vector<CDevGroup*> groups;
    for (const auto& [id, group] : m_groups)
        groups.push_back(group.get());
    return groups;
}

CVehicleBaseMgr::VehicleList CVehicleBaseMgr::SearchDevice(const CString& text) const {
    const Needle needle(text);
    const CAutoLock lock(&m_vehicleLock);
    std::set<int> groupIds;
    for (const auto& [id, group] : m_groups) {
        if (needle.IsIn(group->GetGroupName()))
            groupIds.insert(id);
    }
    return SelectVehicles([&](const CVehicleBase& vehicle) {
        return groupIds.contains(vehicle.GetGroup()) || needle.IsIn(vehicle.GetInfoText8()) ||
               needle.IsIn(vehicle.GetSim()) || needle.IsIn(vehicle.GetComposeText3()) ||
               needle.IsIn(vehicle.GetInfoText2());
    });
}

CVehicleBaseMgr::VehicleList CVehicleBaseMgr::SearchDevice(const SearchTexts& texts) const {
    const Needle sim(texts.Sim);
    const Needle text2(texts.Text2);
    const Needle text8(texts.Text8);
    const Needle text8Again(texts.Text8Again);
    const Needle name(texts.NameOrDevice);

    const auto matchesText8 = [this](const Needle& needle, const CVehicleBase& vehicle) {
        if (needle.IsEmpty() || needle.IsIn(vehicle.GetInfoText8()))
            return true;
        const CDevGroup* company = FindCompanyGroupByID(vehicle.GetGroup());
        return company != nullptr && needle.IsIn(company->GetGroupName());
    };
    return SelectVehicles([&](const CVehicleBase& vehicle) {
        return sim.IsIn(vehicle.GetSim()) && text2.IsIn(vehicle.GetInfoText2()) &&
               matchesText8(text8, vehicle) && matchesText8(text8Again, vehicle) &&
               (name.IsIn(vehicle.GetDevIDNO()) || name.IsIn(vehicle.GetVehiName()));
    });
}

CVehicleBaseMgr::VehicleList CVehicleBaseMgr::GetAllDevMap(const FleetFilter& filter) const {
    return SelectVehicles(
        [&](const CVehicleBase& vehicle) { return IsMatchDev(&vehicle, filter); });
}

CVehicleBaseMgr::VehicleList CVehicleBaseMgr::GetGroupDev(int groupId,
                                                          const FleetFilter& filter) const {
    return SelectVehicles([&](const CVehicleBase& vehicle) {
        return vehicle.GetGroup() == groupId && IsMatchDev(&vehicle, filter);
    });
}

bool CVehicleBaseMgr::IsGroupWithin(int groupId, int ancestorId) const {
    if (ancestorId == kAboveAllGroups)
        return true;
    const CDevGroup* end = FirstGroupUpwards(groupId, [=](const _tagGPSDEVGroup& group) {
        return group.GroupID == ancestorId || group.ParentID == kAboveAllGroups;
    });
    return end != nullptr && end->GetGroupInfo()->GroupID == ancestorId;
}

CVehicleBaseMgr::VehicleList CVehicleBaseMgr::GetGroupAllDev(int groupId,
                                                             const FleetFilter& filter) const {
    const CAutoLock lock(&m_vehicleLock);
    std::set<int> groupIds;
    for (const auto& [id, group] : m_groups) {
        if (IsGroupWithin(id, groupId))
            groupIds.insert(id);
    }
    return SelectVehicles([&](const CVehicleBase& vehicle) {
        return groupIds.contains(vehicle.GetGroup()) && IsMatchDev(&vehicle, filter);
    });
}

std::vector<_tagGPSDeviceIDNO> CVehicleBaseMgr::GetAllDev() const {
    const CAutoLock lock(&m_vehicleLock);
    std::vector<_tagGPSDeviceIDNO> numbers;
    for (const auto& [idno, vehicle] : m_byIdno) {
        CopyText(numbers.emplace_back().IDNO, vehicle->GetVehiNumber(),
                 g_appInfo.GetServerCodePage());
    }
    return numbers;
}

int CVehicleBaseMgr::GetDeviceNum() const {
    const CAutoLock lock(&m_vehicleLock);
    return static_cast<int>(m_byIdno.size());
}

int CVehicleBaseMgr::GetOnlineDeviceNum() const {
    return static_cast<int>(SelectVehicles(&CVehicleBase::GetOnline).size());
}

int CVehicleBaseMgr::GetLostDeviceNum() const {
    return static_cast<int>(SelectVehicles(&CVehicleBase::IsLost).size());
}

int CVehicleBaseMgr::GetDisAlarmNum() const {
    return static_cast<int>(SelectVehicles(ShowsDiskAlarm<CVehicleBase>).size());
}

FleetCounts CVehicleBaseMgr::GetStaticsInfo() const {
    const CAutoLock lock(&m_vehicleLock);
    FleetCounts counts;
    for (const auto& [idno, vehicle] : m_byIdno)
        counts.Add(*vehicle);
    return counts;
}
