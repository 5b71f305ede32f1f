#include "fleet/texts/disk_texts.h"

#include <vorndu/alarm_types.h>
#include <vorndu/ini_keys.h>

#include "fleet/texts/status_lists.h"
#include "settings/store/config_store.h"

namespace {

enum : int {
    kTextMixedDiskLabel = 63028,
    kTextDiskFault0 = 63029,
    kTextDiskGood = 63030,
    kTextDiskFault2 = 63031,
    kTextDiskLabel = 63033,
    kTextType3DiskLabel = 63034,
};

enum DiskType : int {
    kDiskTypeMixed = 2,  ///< The first disk is of another kind than the second.
    kDiskType3 = 3,
};

enum DiskState : int { kDiskFault0 = 0, kDiskGood = 1, kDiskFault2 = 2, kDiskUnreported = 3 };

CString FirstDiskLabel(int diskType) {
    if (diskType == kDiskTypeMixed)
        return LoadText(kTextMixedDiskLabel);
    return LoadText(diskType == kDiskType3 ? kTextType3DiskLabel : kTextDiskLabel);
}

bool IsFault(int state) {
    return state == kDiskFault0 || state == kDiskFault2;
}

CString DiskPiece(const CString& name, int state) {
    if (state == kDiskFault2)
        return name + LoadText(kTextDiskFault2);
    return Formatted(_T("%s(%s)"), name,
                     LoadText(state == kDiskGood ? kTextDiskGood : kTextDiskFault0));
}

bool AddOneDisk(int state, int diskType, CString& normal, CString& alarm) {
    if (state == kDiskUnreported)
        return false;
    const bool isGood = state == kDiskGood;
    SplitAlarmText(ALARM_TYPE_DISK1_STATE, normal, alarm,
                   DiskPiece(FirstDiskLabel(diskType), state), isGood);
    return !isGood;
}

/// Whether the pair is no cause for alarm. One good disk may be enough, but of two different kinds
/// it must be the first.
bool IsPairSound(bool firstIsGood, bool secondIsGood, int diskType) {
    if (diskType == kDiskTypeMixed)
        return firstIsGood;
    if (g_config.ReadIniInt(INI_KEY_DISK) != 0)
        return firstIsGood || secondIsGood;
    return firstIsGood && secondIsGood;
}

bool AddTwoDisks(int first, int second, int diskType, CString& normal, CString& alarm) {
    const bool isSound = IsPairSound(first == kDiskGood, second == kDiskGood, diskType);
    const auto addDisk = [&](const CString& name, int state, int alarmType) {
        if (IsFault(state))
            SplitAlarmText(alarmType, normal, alarm, DiskPiece(name, state), isSound);
        else
            AddStringStatus(normal, DiskPiece(name, kDiskGood), kBareComma);
    };

    const bool isMixed = diskType == kDiskTypeMixed;
    const CString label = FirstDiskLabel(diskType);
    // An unreported first disk reads as good, though it does not count as good above.
    addDisk(isMixed ? label : label + _T('1'), first, ALARM_TYPE_DISK1_STATE);
    if (second != kDiskUnreported) {
        addDisk(isMixed ? LoadText(kTextDiskLabel) : label + _T('2'), second,
                ALARM_TYPE_DISK2_STATE);
    }
    return !isSound;
}

}  // namespace

bool AddDiskTexts(const _tagGPSVehicleGps& gps, int diskType, CString& normal, CString& alarm) {
    if ((gps.Status1 & GPS_STATUS_NO_DISK) != 0)
        return false;
    const int first = MaskedBits(gps.Status1, GPS_STATUS_DISK1);
    if ((gps.Status1 & GPS_STATUS_DISK2_PRESENT) == 0)
        return AddOneDisk(first, diskType, normal, alarm);
    return AddTwoDisks(first, MaskedBits(gps.Status1, GPS_STATUS_DISK2), diskType, normal, alarm);
}
