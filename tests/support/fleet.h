/// Building devices, vehicles, groups and reports, and registering them as a client does.
///
///     auto device = test::DeviceRecord(11, "D1", "V1");
///     device.Online = 1;
///     const long vehicle = test::RegisterVehicle("V1", test::VehicleRecord(1, "Bus"), {device});
#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <vorndu/vorndu.h>

namespace test {

/// Writes a text into a record's field and clears the rest. One that fills it gets no terminator.
template <std::size_t Width>
void SetField(char (&field)[Width], std::string_view text) {
    std::fill(std::copy_n(text.begin(), std::min(text.size(), Width), field), field + Width, '\0');
}

/// The handle of a device, a vehicle or a group that the client has made, and deletes.
class Owned {
public:
    explicit Owned(long handle) : m_handle(handle) {}
    Owned(Owned&& other) noexcept : m_handle(other.Release()) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Owned() { COMMONFACTORYDEV_DeleteObject(m_handle); }

    operator long() const { return m_handle; }
    long Release() { return std::exchange(m_handle, 0); }

private:
    long m_handle;
};

/// An offline device of type 1 that is not marked as the main one. All else is zero.
_tagGPSVehiDevRelation DeviceRecord(int id, std::string_view idno,
                                    std::string_view vehicleIdno = {});

/// A vehicle of type 1 that has this name with either generation of server. All else is zero.
_tagGPSDevInfo VehicleRecord(int id, std::string_view name = {});

inline constexpr _tagGPSTime kReportTime = _tagGPSTime::From(2024, 5, 17, 8, 30, 0);

/// A report of the valid position 116.397 east, 39.908 north. All else is zero.
_GPSVehicleState Report(std::string_view deviceIdno, _tagGPSTime time = kReportTime);

Owned MakeDevice(const _tagGPSVehiDevRelation& record);
Owned MakeVehicle(std::string_view idno, const _tagGPSDevInfo& record,
                  const std::vector<_tagGPSVehiDevRelation>& devices = {});
/// Types 0 and 1 are companies.
Owned MakeGroup(int id, int parentId, std::string_view name = {}, int type = 0);

/// Makes these the vehicle manager's whole fleet.
void RegisterFleet(std::vector<long> vehicles, std::vector<long> groups = {});

/// Makes this one vehicle the vehicle manager's whole fleet, and answers the manager's handle of
/// it.
long RegisterVehicle(std::string_view idno, const _tagGPSDevInfo& record,
                     const std::vector<_tagGPSVehiDevRelation>& devices);

/// Makes these the device manager's only devices.
void RegisterDevices(const std::vector<_tagGPSVehiDevRelation>& records);

inline std::vector<long> HandlesOf(std::span<const Owned> objects) {
    return {objects.begin(), objects.end()};
}

/// The elements of the array that `call(&array, count)` hands out. The array is released.
template <class Element = long, class Call>
std::vector<Element> HandedOut(Call call) {
    Element* array = nullptr;
    int count = 0;
    call(&array, count);
    std::vector<Element> elements(array, array + count);
    LIBCOMMON_Release(array);
    return elements;
}

}  // namespace test
