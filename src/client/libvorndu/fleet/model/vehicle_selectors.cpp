#include <vorndu/vehicle_selectors.h>

#include "fleet/model/handles.h"
#include "fleet/model/vehicle.h"

// clang-format off
int CVehicleBase::GetDevInt(int selector) const {
    switch (selector) {
        case VEHI_INT_ID:                         return GetVehiID();
        case VEHI_INT_CHN_COUNT:                  return GetChnCount();
        case VEHI_INT_DEV_TYPE:                   return GetDevType();
        case VEHI_INT_PARAM:                      return GetVehiParam();
        case VEHI_INT_ICON_TYPE:                  return GetIconType();
        case VEHI_INT_GROUP:                      return GetGroup();
        case VEHI_INT_IO_COUNT:                   return GetIOCount();
        case VEHI_INT_ALARM:                      return GetAlarm();
        case VEHI_INT_PARSE_ADDRESS_NO_FAIL:      return IsParseAddressNoFail();
        case VEHI_INT_COSTS_STATUS:               return GetCostsStatus();
        case VEHI_INT_MAIN_DEV_ID:                return GetMainDevID();
        case VEHI_INT_DEV_COUNT:                  return GetDevCount();
        case VEHI_INT_STATE:                      return GetVehiState();
        case VEHI_INT_DEV_VIDEO_SAME:             return IsDevVideoSame();
        case VEHI_INT_PROTOCOL:                   return GetProtocol();
        case VEHI_INT_FACTORY_TYPE:               return GetFactoryType();
        case VEHI_INT_ONLINE:                     return GetOnline();
        case VEHI_INT_IS_FACTORY_TYPE_1:          return IsFactoryType1();
        case VEHI_INT_IS_FACTORY_TYPE_2:          return IsFactoryType2();
        case VEHI_INT_IS_FACTORY_TYPE_3:          return IsFactoryType3();
        case VEHI_INT_IS_FACTORY_TYPE_4:          return IsFactoryType4();
        case VEHI_INT_IS_FACTORY_TYPE_5:          return IsFactoryType5();
        case VEHI_INT_IS_FACTORY_TYPE_6:          return IsFactoryType6();
        case VEHI_INT_IS_FACTORY_TYPE_7:          return IsFactoryType7();
        case VEHI_INT_IS_FACTORY_TYPE_8:          return IsFactoryType8();
        case VEHI_INT_IS_FACTORY_TYPE_9:          return IsFactoryType9();
        case VEHI_INT_IS_FACTORY_TYPE_10:         return IsFactoryType10();
        case VEHI_INT_IS_FACTORY_TYPE_11:         return IsFactoryType11();
        case VEHI_INT_IS_FACTORY_TYPE_12:         return IsFactoryType12();
        case VEHI_INT_IS_FACTORY_TYPE_13:         return IsFactoryType13();
        case VEHI_INT_IS_FACTORY_TYPE_14:         return IsFactoryType14();
        case VEHI_INT_IS_FACTORY_TYPE_GROUP_6:    return IsFactoryTypeGroup6();
        case VEHI_INT_TIME_VALID:                 return IsVehiTimeValid();
        case VEHI_INT_RUNNING_UPDATED:            return GetUpdateVehiRunning();
        case VEHI_INT_RUNNING_VALID:              return IsVehiRunningValid();
        case VEHI_INT_PARSE_ADDRESS_STATE:        return GetParseAddressState();
        case VEHI_INT_LOST:                       return IsLost();
        case VEHI_INT_ARREARS:                    return IsArrears();
        case VEHI_INT_IO_STATUS_ALARM:            return GetIOStatusAlarm();
        case VEHI_INT_SUPPORT_VIDEO:              return IsSupportVideo();
        case VEHI_INT_HAS_CHANNEL:                return HasChannel();
        case VEHI_INT_SUPPORT_BIT_6:              return IsSupportBit6();
        case VEHI_INT_SUPPORT_BIT_8:              return IsSupportBit8();
        case VEHI_INT_SUPPORT_TTS:                return IsSupportTTS();
        case VEHI_INT_SUPPORT_BIT_1:              return IsSupportBit1();
        case VEHI_INT_SUPPORT_BIT_2:              return IsSupportBit2();
        case VEHI_INT_SUPPORT_BIT_4:              return IsSupportBit4();
        case VEHI_INT_SUPPORT_BIT_7:              return IsSupportBit7();
        case VEHI_INT_SUPPORT_BIT_9:              return IsSupportBit9();
        case VEHI_INT_SUPPORT_BIT_10:             return IsSupportBit10();
        case VEHI_INT_HAS_DEV_TYPE_1:             return HasDevType1();
        case VEHI_INT_HAS_DEV_TYPE_3:             return HasDevType3();
        case VEHI_INT_HAS_DEV_TYPE_2_PROTOCOL_2:  return HasDevType2Protocol2();
        case VEHI_INT_HAS_DEV_TYPE_1_LIKE:        return HasDevType1Like();
        case VEHI_INT_HAS_DEV_TYPE_4:             return HasDevType4();
        case VEHI_INT_HAS_PROTOCOL_6_DEV:         return HasProtocol6Dev();
        default:                                  return 0;
    }
}

CString CVehicleBase::GetDevStr(int selector, long n) const {
    const int index = static_cast<int>(n);
    switch (selector) {
        case VEHI_STR_NAME:              return GetVehiName();
        case VEHI_STR_DEV_IDNO:          return GetDevIDNO();
        case VEHI_STR_CHN_NAME:          return GetChnName(index);
        case VEHI_STR_SIM:               return GetSim();
        case VEHI_STR_INFO_TEXT_1:       return GetInfoText1();
        case VEHI_STR_IO_NAME:           return GetIOName(index);
        case VEHI_STR_TEMPERATURE_NAME:  return GetTemperatureName(index);
        case VEHI_STR_INFO_TEXT_2:       return GetInfoText2();
        case VEHI_STR_INFO_TEXT_3:       return GetInfoText3();
        case VEHI_STR_TIME:              return GetVehiTimeText();
        case VEHI_STR_GPS_ADDRESS:       return GetGPSAddress();
        case VEHI_STR_GPS_CITY:          return GetGPSCity();
        case VEHI_STR_INFO_TEXT_4:       return GetInfoText4();
        case VEHI_STR_INFO_TEXT_5:       return GetInfoText5();
        case VEHI_STR_INFO_TEXT_7:       return GetInfoText7();
        case VEHI_STR_INFO_TEXT_8:       return GetInfoText8();
        case VEHI_STR_ELE_DECLARATION:   return GetEleDeclaration();
        case VEHI_STR_DRIVER_NAME:       return GetDriverName();
        case VEHI_STR_DRIVER_ID:         return GetDriverID();
        case VEHI_STR_LICENSE:           return GetLicense();
        case VEHI_STR_ORG_NAME:          return GetOrgName();
        case VEHI_STR_NAME_AND_DEVICES:  return GetComposeText3();
        case VEHI_STR_ONLINE:            return GetOnlineText();
        case VEHI_STR_ONLINE_EX:         return GetOnlineTextEx();
        case VEHI_STR_CATEGORY:          return GetComposeText1();
        case VEHI_STR_NAME_AND_PLATE:    return GetComposeText2();
        case VEHI_STR_NAME_AND_DEVICE:   return GetComposeText4(FromHandle<CDevBase>(n));
        default:                         return {};
    }
}

CDevBase* CVehicleBase::GetDevInfo(int selector, int n) const {
    switch (selector) {
        case VEHI_DEV_MAIN:             return GetMainDev();
        case VEHI_DEV_BY_CHN:           return GetDevByChn(n);
        case VEHI_DEV_BY_IO_OUT:        return GetDevByIOOut(n);
        case VEHI_DEV_BY_IO_IN:         return GetDevByIOIn(n);
        case VEHI_DEV_BY_ID:            return GetDevByID(n);
        case VEHI_DEV_PREFER_NO_VIDEO:  return GetDevPreferNoVideo();
        case VEHI_DEV_PROTOCOL_6:       return GetProtocol6Dev();
        case VEHI_DEV_NON_PROTOCOL_6:   return GetNonProtocol6Dev();
        case VEHI_DEV_LAST_VIDEO:       return GetLastVideoDev();
        case VEHI_DEV_LAST_NO_VIDEO:    return GetLastNoVideoDev();
        case VEHI_DEV_BY_INDEX:         return GetDevByIndex(n);
        case VEHI_DEV_SUPPORT_VIDEO:    return GetSupportDev0();
        case VEHI_DEV_SUPPORT_BIT_5:    return GetSupportDev1();
        case VEHI_DEV_SUPPORT_BIT_6:    return GetSupportDev2();
        case VEHI_DEV_SUPPORT_BIT_8:    return GetSupportDev3();
        case VEHI_DEV_SUPPORT_TTS:      return GetSupportDev4();
        case VEHI_DEV_SUPPORT_BIT_1:    return GetSupportDev5();
        case VEHI_DEV_SUPPORT_BIT_2:    return GetSupportDev6();
        case VEHI_DEV_SUPPORT_BIT_4:    return GetSupportDev7();
        case VEHI_DEV_SUPPORT_BIT_7:    return GetSupportDev8();
        default:                        return nullptr;
    }
}
// clang-format on
