#include <vorndu/device_selectors.h>

#include "fleet/model/device.h"

// clang-format off
CString CDevBase::GetDevStr(int selector, int index) const {
    switch (selector) {
        case DEV_STR_VEHICLE_NAME:      return GetVehiName();
        case DEV_STR_IDNO:              return GetIDNO();
        case DEV_STR_CHANNEL_NAME:      return GetChnName(index);
        case DEV_STR_SIM:               return GetSim();
        case DEV_STR_IO_NAME:           return GetIOName(index);
        case DEV_STR_OWN_CHANNEL_NAME:  return GetDevChnName(index);
        case DEV_STR_EXT_NAME1:         return GetExtName1();
        case DEV_STR_EXT_NAME2:         return GetExtName2();
        case DEV_STR_EXT_NAME3:         return GetExtName3();
        case DEV_STR_EXT_NAME4:         return GetExtName4();
        case DEV_STR_EXT_NAME5:         return GetExtName5();
        case DEV_STR_REMARK:            return GetExtRemark();
        case DEV_STR_IP:                return GetIPText();
        case DEV_STR_ADDRESS:           return GetGPSAddress();
        case DEV_STR_CITY:              return GetGPSCity();
        case DEV_STR_OWN_IO_NAME:       return GetDevIOName(index);
        default:                        return {};
    }
}

int CDevBase::GetDevInt(int selector) const {
    switch (selector) {
        case DEV_INT_ID:                      return GetDevID();
        case DEV_INT_CHANNEL_COUNT:           return GetChnCount();
        case DEV_INT_TYPE:                    return GetDevType();
        case DEV_INT_RELATION_VALUE:          return GetRelationValue();
        case DEV_INT_IO_IN_COUNT:             return GetIOInCount();
        case DEV_INT_PORT:                    return GetPort();
        case DEV_INT_FEE_STATE:               return GetCostsStatus();
        case DEV_INT_IO_IN_COUNT2:            return GetIOInCount2();
        case DEV_INT_PROTOCOL:                return GetProtocol();
        case DEV_INT_FACTORY_TYPE:            return GetFactoryType();
        case DEV_INT_DISK_TYPE:               return GetDiskType();
        case DEV_INT_AUX_BYTE:                return GetAuxByte();
        case DEV_INT_IS_RUNNING_UPDATED:      return GetUpdateVehiRunning();
        case DEV_INT_IS_RUNNING_VALID:        return IsVehiRunningValid();
        case DEV_INT_ONLINE:                  return GetOnline();
        case DEV_INT_IS_LOST:                 return IsLost();
        case DEV_INT_IS_ARREARS:              return IsArrears();
        case DEV_INT_ALARM:                   return GetAlarm();
        case DEV_INT_IS_PROTOCOL1:            return IsProtocol1();
        case DEV_INT_IS_PROTOCOL6:            return IsProtocol6();
        case DEV_INT_IS_FACTORY_TYPE1:        return IsFactoryType1();
        case DEV_INT_IS_FACTORY_TYPE2:        return IsFactoryType2();
        case DEV_INT_IS_FACTORY_TYPE3:        return IsFactoryType3();
        case DEV_INT_IS_FACTORY_TYPE4:        return IsFactoryType4();
        case DEV_INT_IS_FACTORY_TYPE5:        return IsFactoryType5();
        case DEV_INT_IS_FACTORY_TYPE6:        return IsFactoryType6();
        case DEV_INT_IS_FACTORY_TYPE7:        return IsFactoryType7();
        case DEV_INT_IS_FACTORY_TYPE8:        return IsFactoryType8();
        case DEV_INT_IS_FACTORY_TYPE9:        return IsFactoryType9();
        case DEV_INT_IS_FACTORY_TYPE10:       return IsFactoryType10();
        case DEV_INT_IS_FACTORY_TYPE11:       return IsFactoryType11();
        case DEV_INT_IS_FACTORY_TYPE12:       return IsFactoryType12();
        case DEV_INT_IS_FACTORY_TYPE13:       return IsFactoryType13();
        case DEV_INT_IS_FACTORY_TYPE14:       return IsFactoryType14();
        case DEV_INT_IS_FACTORY_TYPE16:       return IsFactoryType16();
        case DEV_INT_IS_FACTORY_TYPE17:       return IsFactoryType17();
        case DEV_INT_IS_FACTORY_TYPE18:       return IsFactoryType18();
        case DEV_INT_IS_FACTORY_TYPE20:       return IsFactoryType20();
        case DEV_INT_IS_FACTORY_TYPE21:       return IsFactoryType21();
        case DEV_INT_IS_FACTORY_TYPE22:       return IsFactoryType22();
        case DEV_INT_IS_FACTORY_TYPE24:       return IsFactoryType24();
        case DEV_INT_IS_FACTORY_TYPE_GROUP6:  return IsFactoryTypeGroup6();
        case DEV_INT_PARSE_ADDRESS_STATE:     return GetParseAddressState();
        case DEV_INT_IS_PARSE_ADDRESS_OK:     return IsParseAddressOk();
        case DEV_INT_IS_TYPE1:                return IsDevType1();
        case DEV_INT_IS_TYPE3:                return IsDevType3();
        case DEV_INT_IS_TYPE2_PROTOCOL2:      return IsDevType2Protocol2();
        case DEV_INT_IS_TYPE1_LIKE:           return IsDevType1Like();
        case DEV_INT_IS_TYPE4:                return IsDevType4();
        case DEV_INT_IS_PROTOCOL6_AGAIN:      return IsProtocol6();
        case DEV_INT_IS_MAIN:                 return IsMainDev();
        case DEV_INT_SUPPORTS_VIDEO:          return IsSupportVideo();
        case DEV_INT_SUPPORTS_BIT5:           return IsSupportBit5();
        case DEV_INT_SUPPORTS_BIT6:           return IsSupportBit6();
        case DEV_INT_SUPPORTS_BIT8:           return IsSupportBit8();
        case DEV_INT_SUPPORTS_TTS:            return IsSupportTTS();
        case DEV_INT_SUPPORTS_BIT1:           return IsSupportBit1();
        case DEV_INT_SUPPORTS_BIT2:           return IsSupportBit2();
        case DEV_INT_SUPPORTS_BIT4:           return IsSupportBit4();
        case DEV_INT_SUPPORTS_BIT7:           return IsSupportBit7();
        case DEV_INT_SUPPORTS_BIT9:           return IsSupportBit9();
        case DEV_INT_SUPPORTS_BIT10:          return IsSupportBit10();
        case DEV_INT_FLOW_STATUS:             return GetFlowStatus();
        case DEV_INT_IS_PROTOCOL_SUPPORTED:   return IsProtocolSupport();
        default:                              return 0;
    }
}
// clang-format on
