// The fleet update.
#include "fleet/managers/vehicle_manager.h"

#include <utility>

#include "fleet/model/factories.h"
#include "fleet/model/map_lookup.h"

namespace {

std::unique_ptr<CVehicleBase> CloneVehicle(const CVehicleBase& source) {
    auto vehicle = g_vehicleFactory.CreateObject(source.GetDevType());
    // The whole field, as the update's key reads it: a copy with one byte less would never be
    // found under its key again.
    vehicle->CopyVehiIDNO(source);
    vehicle->RefreshFrom(source);
    return vehicle;
}

}  // namespace

void CVehicleBaseMgr::UpdateVehiInfo(const SourceVehicles& vehicles, const SourceGroups& groups) {
    const CAutoLock lock(&m_vehicleLock);
    OwnedVehicles missing;
    {
        // The indexes are built anew, because ids and devices may have changed in any way since
        // the last update. They are emptied before any vehicle is dropped, so that an update that
        // runs out of memory part-way leaves them naming only vehicles that are held. The lock is
        // held throughout, so that no find sees them half built.
        const CAutoLock indexLock(&m_deviceIndexLock);
        const VehiclesById formerById = EmptyIndexes(vehicles.size());
        missing = DeleteMissingVehicle(vehicles);
        MergeVehicles(vehicles, formerById);
    }
    MergeGroups(groups);
    m_hasBeenUpdated = true;
}

/// Answers the vehicle-id index as it was. Should it run out of memory, no vehicle has been
/// dropped yet, so whatever the indexes still name is held.
CVehicleBaseMgr::VehiclesById CVehicleBaseMgr::EmptyIndexes(std::size_t expectedSize) {
    VehiclesById formerById = std::exchange(m_byId, VehiclesById(expectedSize));
    m_byDeviceId.clear();
    m_byDeviceIdno.Reset(expectedSize);
    return formerById;
}

/// The vehicles die with the result, which has to outlive the merge: one whose IDNO the client has
/// changed may be among the sources.
CVehicleBaseMgr::OwnedVehicles CVehicleBaseMgr::DeleteMissingVehicle(
    const SourceVehicles& sources) {
    OwnedVehicles missing;
    auto source = sources.begin();
    for (auto next = m_byIdno.begin(); next != m_byIdno.end();) {
        const auto held = next++;
        const auto& [idno, vehicle] = *held;
        while (source != sources.end() && source->first < idno)
            ++source;
        if (source == sources.end() || source->first != idno || vehicle->GetIDNOView() != idno)
            missing.insert(m_byIdno.extract(held));
    }
    return missing;
}

/// Every vehicle that is held has a source by now, so the two maps are walked side by side.
void CVehicleBaseMgr::MergeVehicles(const SourceVehicles& sources, const VehiclesById& formerById) {
    bool hasDisplaced = false;
    auto held = m_byIdno.begin();
    for (const auto& [idno, source] : sources) {
        const bool isNew = held == m_byIdno.end() || held->first != idno;
        if (isNew)
            held = m_byIdno.emplace_hint(held, idno, CloneVehicle(*source));
        CVehicleBase& vehicle = *(held++)->second;

        // A device that two vehicles list goes to the later one, unless that has only just got it.
        if (!isNew || !m_hasBeenUpdated)
            hasDisplaced |= RemoveDevIndex(vehicle);
        if (!isNew)
            vehicle.RefreshFrom(*source);
        AddDevIndex(vehicle);
        AddIdIndex(vehicle, formerById);
    }

    // A device that has moved to an earlier vehicle was taken out again by the one that it left.
    if (hasDisplaced) {
        for (const auto& [idno, vehicle] : m_byIdno)
            AddDevIndex(*vehicle);
    }
}

/// An id that two vehicles have stays with the one that had it first.
void CVehicleBaseMgr::AddIdIndex(CVehicleBase& vehicle, const VehiclesById& formerById) {
    const auto [entry, wasFree] = m_byId.try_emplace(vehicle.GetVehiID(), &vehicle);
    if (!wasFree && FindIn(formerById, entry->first) == &vehicle)
        entry->second = &vehicle;
}

void CVehicleBaseMgr::AddDevIndex(CVehicleBase& vehicle) {
    vehicle.ForEachDevice([&](const CDevBase& device) {
        m_byDeviceIdno.Add(device.GetIDNOView(), vehicle, device);
        m_byDeviceId.try_emplace(device.GetDevID(), &vehicle);
    });
}

/// Answers whether there was an entry to remove, whichever vehicle it named.
bool CVehicleBaseMgr::RemoveDevIndex(const CVehicleBase& vehicle) {
    bool hasRemoved = false;
    vehicle.ForEachDevice([&](const CDevBase& device) {
        hasRemoved |= m_byDeviceIdno.Remove(device.GetIDNOView());
        hasRemoved |= m_byDeviceId.erase(device.GetDevID()) != 0;
    });
    return hasRemoved;
}

void CVehicleBaseMgr::MergeGroups(const SourceGroups& sources) {
    const CAutoLock lock(&m_groupLock);
    for (const auto& [id, info] : sources) {
        // Made before it is listed, so that running out of memory lists no group that is not.
        auto held = m_groups.find(id);
        if (held == m_groups.end())
            held = m_groups.emplace(id, std::make_unique<CDevGroup>()).first;
        held->second->SetGroupInfo(&info);
    }
    std::erase_if(m_groups, [&](const auto& held) { return !sources.contains(held.first); });
}
