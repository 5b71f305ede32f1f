/*
 * Overwrites chosen fields of the libraries' records with values that exports can act on. Any in
 * the header first fills a record with raw input and then, unless a one-in-sixteen chance says no,
 * calls the Steer for its type. A record that holds another hands the inner one to that one's
 * Steer. Fields not assigned here keep their raw bytes, and reordering the draws changes what a
 * given input means.
 */
#include "fuzz/arguments.h"

#include "support/fleet.h"

namespace fuzz {
namespace {

using test::SetField;

constexpr std::uint8_t kProtocols[] = {0, DEV_PROTOCOL_1, DEV_PROTOCOL_2, DEV_PROTOCOL_6,
                                       DEV_PROTOCOL_8};

// Half the draws run from 0 to DEV_TYPE_4 + 1, one beyond the last named type used here. The rest
// are DEV_TYPE_1.
int AnyDeviceType(Input& in) {
    return in.OneIn(2) ? in.Below(DEV_TYPE_4 + 2) : DEV_TYPE_1;
}

/// No bit, one bit or any bits: the first alarm that is found hides the others from some exports.
std::uint32_t AnyStatusWord(Input& in) {
    // The three shapes come out about equally often: a third raw, then half of the rest one bit
    // and the other half zero.
    if (in.OneIn(3))
        return in.Raw<std::uint32_t>();
    // Below(32) gives 0 to 31, so the shift stays within the word. A shift by 32 would be
    // undefined.
    return in.OneIn(2) ? std::uint32_t{1} << in.Below(32) : 0;
}

/// The fields that a vehicle's record and its update form share.
void SteerVehicle(Input& in, auto& record, auto& counts, auto& fee) {
    record.DevType = AnyDeviceType(in);
    record.GroupID = in.Id();
    // The two callers keep these fields in different places, hence three parameters. For
    // _tagGPSDevInfo the counts lie in Layout1 and the fee in the record itself; for
    // _tagGPSDEVDevInfo the fee lies in Tail.Last.
    for (std::uint8_t* count :
         {&record.ChnCount, &record.IconType, &counts.IOCount, &counts.TemperatureCount})
        *count = Any<std::uint8_t>(in);

    // Midnight UTC on 1 May 2024, in the same month as the GPS times that are composed below.
    constexpr std::uint32_t kMayOf2024 = 1'714'521'600;
    fee.FeeFlag = in.OneIn(2);
    fee.FeeMonths = Any<std::int8_t>(in);
    fee.FeeDays = Any<std::int8_t>(in);
    fee.FeeStartTime = in.OneIn(4) ? Any<std::uint32_t>(in) : kMayOf2024;
}

}  // namespace

int AnyAlarmType(Input& in) {
    if (in.OneIn(4))
        return in.Number();
    const AlarmTypeRange& range = in.OneOf(kAlarmTypeRanges);
    // Last is inclusive, hence the + 1: a range from 10 to 12 draws Below(3) and gives 10, 11 or
    // 12.
    const int startType = range.First + in.Below(range.Last - range.First + 1);
    return in.OneIn(3) ? startType + range.EndDistance : startType;
}

void Steer(Input& in, _GPSVehicleState& state) {
    SetField(state.DevIDNO, in.Name());
    // Gps is steered in place, so what its Steer does not assign stays as it was.
    Steer(in, state.Gps);
}

void Steer(Input& in, _tagAdministrativeRegions& region) {
    constexpr int kKeyBase = 100000;
    // Half the keys lie between 99601 and 100000, since Below(400) gives 0 to 399.
    region.ID = in.OneIn(2) ? in.Number() : kKeyBase - in.Below(400);
}

void Steer(Input& in, _tagAlarmAction& action) {
    action.VehiID = in.Id();
    action.AlarmType = AnyAlarmType(in);
}

void Steer(Input& in, _tagAlarmDevInfo& alarm) {
    SetField(alarm.DevIDNO, in.Name());
    Steer(in, alarm.Alarm);
}

void Steer(Input& in, _tagAlarmInfo& alarm) {
    // The field has 16 bits, so a larger number is cut: 65537 becomes 1.
    alarm.AlarmType = static_cast<std::int16_t>(AnyAlarmType(in));
    alarm.AlarmParam = Any<std::int16_t>(in);
    alarm.AlarmParam2 = Any<std::int16_t>(in);
    for (std::int32_t* param : {&alarm.Param1, &alarm.Param2, &alarm.Param3, &alarm.Param4})
        *param = in.Number();
}

void Steer(Input& in, _tagGPSAppInfo& info) {
    info.IsUTF8 = in.OneIn(2);
}

void Steer(Input& in, _tagGPSDEVDevInfo& update) {
    SteerVehicle(in, update, update, update.Tail.Last);
}

void Steer(Input& in, _tagGPSDEVGroup& group) {
    group.GroupID = in.Id();
    group.ParentID = in.Id();
    group.GroupType = Any<std::int8_t>(in);
}

void Steer(Input& in, _tagGPSDevInfo& info) {
    info.VehiID = in.Id();
    info.Layout1.Category = Any<std::uint8_t>(in);
    SteerVehicle(in, info, info.Layout1, info);
}

void Steer(Input& in, _tagGPSFile& file) {
    SetField(file.DevIDNO, in.Name());
}

void Steer(Input& in, _tagGPSMapMarker& marker) {
    marker.ID = in.Id();
    marker.Type = in.OneIn(3) ? MAP_MARKER_LINE : in.Number();
    marker.CoordinateSystem = Any<std::uint16_t>(in);
    // The two texts are drawn separately, so they need not match in length.
    SetField(marker.Longitudes, in.Text());
    SetField(marker.Latitudes, in.Text());
}

void Steer(Input& in, _tagGPSVehiDevRelation& relation) {
    relation.DevID = in.Id();
    SetField(relation.DevIDNO, in.Name());
    SetField(relation.VehiIDNO, in.Name());
    for (auto* list : {&relation.ChnList, &relation.IOInList, &relation.IOOutList})
        SetField(*list, in.OneIn(2) ? in.Text() : "0,1,2");
    relation.Capability = in.Raw<std::uint16_t>();
    relation.DevType = AnyDeviceType(in);
    relation.MainDev = in.OneIn(2);
    relation.Protocol = in.OneOf(kProtocols);
    relation.FactoryType = static_cast<std::uint8_t>(in.Below(32));
    relation.DiskType = Any<std::uint8_t>(in);
    relation.Online = !in.OneIn(3);
    // Otherwise Tip keeps the bytes that the record came with.
    if (in.OneIn(4)) {
        relation.Tip.TipState = Any<std::uint8_t>(in);
        relation.Tip.TipKind = in.Number();
    }
}

void Steer(Input& in, _tagGPSVehicleGps& gps) {
    // Days 1 to 20 exist in any month, so only the raw time can be an impossible date.
    const int day = 1 + in.Below(20);
    gps.Time = in.OneIn(4) ? in.Raw<_tagGPSTime>() : _tagGPSTime::From(2024, 5, day, 8, 0, 0);
    for (std::uint32_t* word : {&gps.Status1, &gps.Status2, &gps.Status3, &gps.Status4, &gps.ObdA})
        *word = AnyStatusWord(in);
    // Has to follow the loop, which overwrites Status1. In the remaining quarter the bit stays as
    // it was drawn.
    if (!in.OneIn(4))
        gps.Status1 |= GPS_STATUS_VALID;
    for (std::int32_t* number : {&gps.Longitude, &gps.Latitude, &gps.ParkTime})
        *number = in.Number();
}

void Steer(Input& in, _tagGPSVehicleStateExDataAlarm& data) {
    // Any combination of the lowest three bits, 0 to 7.
    data.Flags = in.Below(8);
    for (std::int32_t* number : {&data.BlockAKind, &data.BlockBKind, &data.BlockBSeconds})
        *number = in.Number();
}

void Steer(Input& in, _tagUserPrivilege& privilege) {
    privilege.Restricted = in.OneIn(2);
    if (in.OneIn(2))
        SetField(privilege.Privileges, in.Text());
}

}  // namespace fuzz
