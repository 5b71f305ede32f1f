#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "fleet/managers/device_idno_index.h"
#include "fleet/managers/fleet_queries.h"
#include "fleet/model/group.h"
#include "fleet/model/vehicle.h"
#include "foundation/locks.h"
#include "foundation/static_object.h"

/// The library's own copy of the fleet; see <vorndu/vehicle_manager.h>. The objects that it hands
/// out are borrowed, until an update deletes them. Lists of vehicles are in the order of their
/// IDNOs.
///
/// Locks are taken in this order: the vehicle lock, the group lock or the device-index lock, and
/// last a vehicle's own.
class CVehicleBaseMgr : public CStaticObject<CVehicleBaseMgr> {
public:
    /// Vehicles of the client, or of the manager itself, by their IDNOs.
    using SourceVehicles = std::map<std::string, const CVehicleBase*>;
    using SourceGroups = std::map<int, _tagGPSDEVGroup>;
    using VehicleList = std::vector<CVehicleBase*>;

    /// The texts of the search in which all must match.
    struct SearchTexts {
        CString Sim;
        CString Text2;
        CString Text8;
        CString NameOrDevice;
        CString Text8Again;
    };

    /// Deletes what is not listed, refreshes what is held, and clones the rest.
    void UpdateVehiInfo(const SourceVehicles& vehicles, const SourceGroups& groups);

    CVehicleBase* FindDvsDeviceByID(int vehicleId) const;
    CVehicleBase* FindDvsDeviceByIDNO(std::string_view vehicleIdno) const;
    CVehicleBase* FindVehicleFromDev(std::string_view deviceIdno) const;
    CVehicleBase* FindVechicleFromDevID(int deviceId) const;
    CVehicleBase* FindDevByName(const CString& name) const;
    CVehicleBase* FindDevByNameAndPlate(const CString& text) const;
    CDevBase* FindDevByVehicleID(int vehicleId) const;
    CDevBase* FindDevByVehicleIDNO(std::string_view vehicleIdno) const;

    CDevGroup* FindDvsGroupByID(int groupId) const;
    CDevGroup* FindCompanyGroupByID(int groupId) const;
    bool CheckGroupID(int groupId) const;
    std::vector<CDevGroup*> GetGroup() const;

    VehicleList SearchDevice(const CString& text) const;
    VehicleList SearchDevice(const SearchTexts& texts) const;

    VehicleList GetAllDevMap(const FleetFilter& filter) const;
    VehicleList GetGroupDev(int groupId, const FleetFilter& filter) const;
    VehicleList GetGroupAllDev(int groupId, const FleetFilter& filter) const;
    std::vector<_tagGPSDeviceIDNO> GetAllDev() const;

    int GetDeviceNum() const;
    int GetOnlineDeviceNum() const;
    int GetLostDeviceNum() const;
    int GetDisAlarmNum() const;
    FleetCounts GetStaticsInfo() const;

private:
    using OwnedVehicles = std::map<std::string, std::unique_ptr<CVehicleBase>, std::less<>>;
    using VehiclesById = std::unordered_map<int, CVehicleBase*>;

    VehiclesById EmptyIndexes(std::size_t expectedSize);
    OwnedVehicles DeleteMissingVehicle(const SourceVehicles& sources);
    void MergeVehicles(const SourceVehicles& sources, const VehiclesById& formerById);
    void MergeGroups(const SourceGroups& sources);
    void AddIdIndex(CVehicleBase& vehicle, const VehiclesById& formerById);
    void AddDevIndex(CVehicleBase& vehicle);
    bool RemoveDevIndex(const CVehicleBase& vehicle);
    bool IsGroupWithin(int groupId, int ancestorId) const;

    template <class Test>
    CVehicleBase* FirstVehicle(Test test) const;
    template <class Test>
    VehicleList SelectVehicles(Test test) const;
    template <class Test>
    CDevGroup* FirstGroupUpwards(int groupId, Test test) const;

    mutable CMutexLock m_vehicleLock;
    bool m_hasBeenUpdated = false;
    OwnedVehicles m_byIdno;
    VehiclesById m_byId;

    /// The groups change under both this lock and the vehicle lock, so a reader needs either.
    mutable CMutexLock m_groupLock;
    std::map<int, std::unique_ptr<CDevGroup>> m_groups;

    mutable CMutexLock m_deviceIndexLock;
    CDeviceIdnoIndex m_byDeviceIdno;
    VehiclesById m_byDeviceId;
};

extern CVehicleBaseMgr g_vehicleManager;
