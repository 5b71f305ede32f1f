/*
 * Turns a selector number into a call of one getter, so that a vehicle's numbers, texts and
 * devices can be read through three methods. Each method is a single switch that keeps no state
 * and takes no lock, so any locking happens inside the getter it calls. The three families of
 * selectors are separate: a VEHISTR value means nothing to GetDevInt. A selector that is not
 * listed gives 0, an empty text or null and reports no error. A new getter can be reached this way
 * once it has a constant and a case in the matching switch.
 */
#include <vorndu/vehicle_selectors.h>

#include "fleet/model/handles.h"
#include "fleet/model/vehicle.h"

// clang-format off
int CVehicleBase::GetDevInt(int selector) const {
    // Yes-or-no getters come out as 1 or 0. Since an unlisted selector also gives 0, the caller
    // cannot tell it from a real 0 or a "no".
    switch (selector) {
        case VEHIINT_VEHI_ID:                  return GetVehiID();
        case VEHIINT_CHN_COUNT:                return GetChnCount();
        case VEHIINT_DEV_TYPE:                 return GetDevType();
        case VEHIINT_PARAM:                    return GetVehiParam();
        case VEHIINT_ICON_TYPE:                return GetIconType();
        case VEHIINT_GROUP:                    return GetGroup();
        case VEHIINT_IO_COUNT:                 return GetIOCount();
        case VEHIINT_ALARM:                    return GetAlarm();
        case VEHIINT_PARSE_ADDRESS_NO_FAIL:    return IsParseAddressNoFail();
        case VEHIINT_COSTS_STATUS:             return GetCostsStatus();
        case VEHIINT_MAIN_DEV_ID:              return GetMainDevID();
        case VEHIINT_DEV_COUNT:                return GetDevCount();
        case VEHIINT_STATE:                    return GetVehiState();
        case VEHIINT_DEV_VIDEO_SAME:           return IsDevVideoSame();
        case VEHIINT_PROTOCOL:                 return GetProtocol();
        case VEHIINT_FACTORY_TYPE:             return GetFactoryType();
        case VEHIINT_ONLINE:                   return GetOnline();
        case VEHIINT_FACTORY_TYPE1:            return IsFactoryType1();
        case VEHIINT_FACTORY_TYPE2:            return IsFactoryType2();
        case VEHIINT_FACTORY_TYPE3:            return IsFactoryType3();
        case VEHIINT_FACTORY_TYPE4:            return IsFactoryType4();
        case VEHIINT_FACTORY_TYPE5:            return IsFactoryType5();
        case VEHIINT_FACTORY_TYPE6:            return IsFactoryType6();
        case VEHIINT_FACTORY_TYPE7:            return IsFactoryType7();
        case VEHIINT_FACTORY_TYPE8:            return IsFactoryType8();
        case VEHIINT_FACTORY_TYPE9:            return IsFactoryType9();
        case VEHIINT_FACTORY_TYPE10:           return IsFactoryType10();
        case VEHIINT_FACTORY_TYPE11:           return IsFactoryType11();
        case VEHIINT_FACTORY_TYPE12:           return IsFactoryType12();
        case VEHIINT_FACTORY_TYPE13:           return IsFactoryType13();
        case VEHIINT_FACTORY_TYPE14:           return IsFactoryType14();
        case VEHIINT_FACTORY_TYPE_GROUP6:      return IsFactoryTypeGroup6();
        // Asks whether the time that VEHISTR_TIME would show has a date; if this is 0, that text
        // is empty.
        case VEHIINT_TIME_VALID:               return IsVehiTimeValid();
        // Reads the flag that SetUpdateVehiRunning sets. No selector sets it; these methods only
        // read.
        case VEHIINT_RUNNING_UPDATED:          return GetUpdateVehiRunning();
        // Not the same question as VEHIINT_TIME_VALID: this one looks at the vehicle's own state,
        // while the time may be taken from one of its devices.
        case VEHIINT_RUNNING_VALID:            return IsVehiRunningValid();
        case VEHIINT_PARSE_ADDRESS_STATE:      return GetParseAddressState();
        case VEHIINT_LOST:                     return IsLost();
        case VEHIINT_ARREARS:                  return IsArrears();
        case VEHIINT_IO_STATUS_ALARM:          return GetIOStatusAlarm();
        // The selectors from here to bit 10 do not match the VEHIDEV_SUPPORT ones one for one:
        // bits 9 and 10 can be asked for only here, and bit 5 only as a device.
        case VEHIINT_SUPPORT_VIDEO:            return IsSupportVideo();
        case VEHIINT_HAS_CHANNEL:              return HasChannel();
        case VEHIINT_SUPPORT_BIT6:             return IsSupportBit6();
        case VEHIINT_SUPPORT_BIT8:             return IsSupportBit8();
        case VEHIINT_SUPPORT_TTS:              return IsSupportTTS();
        case VEHIINT_SUPPORT_BIT1:             return IsSupportBit1();
        case VEHIINT_SUPPORT_BIT2:             return IsSupportBit2();
        case VEHIINT_SUPPORT_BIT4:             return IsSupportBit4();
        case VEHIINT_SUPPORT_BIT7:             return IsSupportBit7();
        case VEHIINT_SUPPORT_BIT9:             return IsSupportBit9();
        case VEHIINT_SUPPORT_BIT10:            return IsSupportBit10();
        case VEHIINT_HAS_DEV_TYPE1:            return HasDevType1();
        case VEHIINT_HAS_DEV_TYPE3:            return HasDevType3();
        case VEHIINT_HAS_DEV_TYPE2_PROTOCOL2:  return HasDevType2Protocol2();
        case VEHIINT_HAS_DEV_TYPE1_LIKE:       return HasDevType1Like();
        case VEHIINT_HAS_DEV_TYPE4:            return HasDevType4();
        case VEHIINT_HAS_PROTOCOL6:            return HasProtocol6Dev();
        default:                               return 0;
    }
}

// The meaning of n depends on the selector: an index for the channel, IO and temperature names, a
// device handle for VEHISTR_NAME_AND_DEVICE, and unused for the others.
CString CVehicleBase::GetDevStr(int selector, long n) const {
    // The indexes are ints, while the handle below is made from n itself. On Windows long and int
    // are both 32 bits wide, so the cast loses nothing.
    const int index = static_cast<int>(n);
    switch (selector) {
        case VEHISTR_NAME:              return GetVehiName();
        case VEHISTR_DEV_IDNO:          return GetDevIDNO();
        // Indexes start at 0. One at or past the record's channel count gives an empty text, so a
        // caller may meet an empty name without an error.
        case VEHISTR_CHN_NAME:          return GetChnName(index);
        case VEHISTR_SIM:               return GetSim();
        case VEHISTR_INFO_TEXT1:        return GetInfoText1();
        case VEHISTR_IO_NAME:           return GetIOName(index);
        // Bounded by the temperature count of the record, not by the channel count.
        case VEHISTR_TEMPERATURE_NAME:  return GetTemperatureName(index);
        case VEHISTR_INFO_TEXT2:        return GetInfoText2();
        case VEHISTR_INFO_TEXT3:        return GetInfoText3();
        // Empty as long as the vehicle has no date, so a caller need not ask VEHIINT_TIME_VALID
        // first.
        case VEHISTR_TIME:              return GetVehiTimeText();
        case VEHISTR_GPS_ADDRESS:       return GetGPSAddress();
        case VEHISTR_GPS_CITY:          return GetGPSCity();
        case VEHISTR_INFO_TEXT4:        return GetInfoText4();
        case VEHISTR_INFO_TEXT5:        return GetInfoText5();
        case VEHISTR_INFO_TEXT7:        return GetInfoText7();
        case VEHISTR_INFO_TEXT8:        return GetInfoText8();
        case VEHISTR_ELE_DECLARATION:   return GetEleDeclaration();
        case VEHISTR_DRIVER_NAME:       return GetDriverName();
        case VEHISTR_DRIVER_ID:         return GetDriverID();
        case VEHISTR_LICENSE:           return GetLicense();
        case VEHISTR_ORG_NAME:          return GetOrgName();
        // Despite the selector's name, the vehicle's name is left out when version bit 3 is set,
        // and the device numbers stand alone.
        case VEHISTR_NAME_AND_DEVICES:  return GetComposeText3();
        case VEHISTR_ONLINE:            return GetOnlineText();
        // Differs from VEHISTR_ONLINE only for an online vehicle in alarm, where the alarm text
        // replaces the online one.
        case VEHISTR_ONLINE_EX:         return GetOnlineTextEx();
        case VEHISTR_CATEGORY:          return GetComposeText1();
        // Gives the name with the category text in brackets, or the name alone when the ini
        // setting is below 1.
        case VEHISTR_NAME_AND_PLATE:    return GetComposeText2();
        // Here n is a handle. If it yields a null device, GetComposeText4 takes the main device
        // instead.
        case VEHISTR_NAME_AND_DEVICE:   return GetComposeText4(FromHandle<CDevBase>(n));
        default:                        return {};
    }
}

// The number n counts for the five BY_ selectors and is ignored by the rest. Callers must expect
// null for a known selector too, as a vehicle may have no main device. The pointer is not const,
// so the device can be changed through it although this method is const.
CDevBase* CVehicleBase::GetDevInfo(int selector, int n) const {
    switch (selector) {
        case VEHIDEV_MAIN:             return GetMainDev();
        case VEHIDEV_BY_CHN:           return GetDevByChn(n);
        case VEHIDEV_BY_IO_OUT:        return GetDevByIOOut(n);
        case VEHIDEV_BY_IO_IN:         return GetDevByIOIn(n);
        case VEHIDEV_BY_ID:            return GetDevByID(n);
        case VEHIDEV_PREFER_NO_VIDEO:  return GetDevPreferNoVideo();
        case VEHIDEV_PROTOCOL6:        return GetProtocol6Dev();
        case VEHIDEV_NON_PROTOCOL6:    return GetNonProtocol6Dev();
        case VEHIDEV_LAST_VIDEO:       return GetLastVideoDev();
        case VEHIDEV_LAST_NO_VIDEO:    return GetLastNoVideoDev();
        case VEHIDEV_BY_INDEX:         return GetDevByIndex(n);
        // The number in the getter's name is not the number of the bit: bit 5 goes to
        // GetSupportDev1, while bit 1 goes to GetSupportDev5. Go by the pairs listed here when
        // adding or moving a case.
        case VEHIDEV_SUPPORT_VIDEO:    return GetSupportDev0();
        case VEHIDEV_SUPPORT_BIT5:     return GetSupportDev1();
        case VEHIDEV_SUPPORT_BIT6:     return GetSupportDev2();
        case VEHIDEV_SUPPORT_BIT8:     return GetSupportDev3();
        case VEHIDEV_SUPPORT_TTS:      return GetSupportDev4();
        case VEHIDEV_SUPPORT_BIT1:     return GetSupportDev5();
        case VEHIDEV_SUPPORT_BIT2:     return GetSupportDev6();
        case VEHIDEV_SUPPORT_BIT4:     return GetSupportDev7();
        case VEHIDEV_SUPPORT_BIT7:     return GetSupportDev8();
        default:                       return nullptr;
    }
}
// clang-format on
