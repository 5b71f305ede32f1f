/*
 * Answers a selector number with one text or one whole number of a device, so that a caller needs
 * just two methods to read many properties. The cases forward to the device's getters and the
 * switches keep nothing between calls. Virtual getters, such as GetDevChnName and GetGPSAddress,
 * run the version of the device's kind. A selector without a case gives an empty text or 0, which
 * a caller cannot tell from a property that is empty or zero.
 */
#include <vorndu/device_selectors.h>

#include "fleet/model/device.h"

// clang-format off
CString CDevBase::GetDevStr(int selector, int index) const {
    // The index matters only to the channel and IO names, both the vehicle's and the device's own.
    // The other selectors ignore it.
    switch (selector) {
        // The name belongs to the vehicle, which is looked up on each call, so it is empty when no
        // vehicle is found for the device.
        case DEVSTR_VEHICLE_NAME:        return GetVehiName();
        case DEVSTR_IDNO:                return GetIDNO();
        // The index counts within this device, and GetChnName shifts it past the main device's
        // channels. If the main device has 4, index 2 of another device asks the vehicle for index
        // 6, while index 2 of the main device stays 2.
        case DEVSTR_CHN_NAME:            return GetChnName(index);
        case DEVSTR_SIM:                 return GetSim();
        // Shifted in the same way, but by the main device's count of inputs. The vehicle is found
        // by VehiIDNO whatever the server's version, so before V7 the lookup key differs from that
        // of the vehicle and channel names.
        case DEVSTR_IO_NAME:             return GetIOName(index);
        // The kind of device answers this one, and it gets the index without the shift.
        case DEVSTR_OWN_CHN_NAME:        return GetDevChnName(index);
        // CDevMDVR overrides the getters of these five names, while CDevDvs leaves them to the
        // base class.
        case DEVSTR_EXT_NAME1:           return GetExtName1();
        case DEVSTR_EXT_NAME2:           return GetExtName2();
        case DEVSTR_EXT_NAME3:           return GetExtName3();
        case DEVSTR_EXT_NAME4:           return GetExtName4();
        case DEVSTR_EXT_NAME5:           return GetExtName5();
        case DEVSTR_REMARK:              return GetExtRemark();
        case DEVSTR_IP:                  return GetIPText();
        // A CDevDvs gives its stored address as it is. The base version formats the position
        // instead when that address is empty or the position is only a last known one.
        case DEVSTR_ADDRESS:             return GetGPSAddress();
        case DEVSTR_CITY:                return GetGPSCity();
        case DEVSTR_OWN_IO_NAME:         return GetDevIOName(index);
        default:                         return {};
    }
}

int CDevBase::GetDevInt(int selector) const {
    // Getters that answer a bool come out as 1 or 0.
    switch (selector) {
        case DEVINT_DEV_ID:              return GetDevID();
        // Asked of the main device, this is also the shift that GetChnName applies for the
        // vehicle's other devices.
        case DEVINT_CHN_COUNT:           return GetChnCount();
        case DEVINT_DEV_TYPE:            return GetDevType();
        case DEVINT_RELATION_VALUE:      return GetRelationValue();
        case DEVINT_IOIN_COUNT:          return GetIOInCount();
        case DEVINT_PORT:                return GetPort();
        case DEVINT_FEE_STATE:           return GetCostsStatus();
        case DEVINT_IOIN_COUNT2:         return GetIOInCount2();
        case DEVINT_PROTOCOL:            return GetProtocol();
        case DEVINT_FACTORY_TYPE:        return GetFactoryType();
        case DEVINT_DISK_TYPE:           return GetDiskType();
        case DEVINT_AUX_BYTE:            return GetAuxByte();
        case DEVINT_RUNNING_UPDATED:     return GetUpdateVehiRunning();
        case DEVINT_RUNNING_VALID:       return IsVehiRunningValid();
        case DEVINT_ONLINE:              return GetOnline();
        case DEVINT_LOST:                return IsLost();
        case DEVINT_ARREARS:             return IsArrears();
        case DEVINT_ALARM:               return GetAlarm();
        case DEVINT_PROTOCOL1:           return IsProtocol1();
        case DEVINT_PROTOCOL6:           return IsProtocol6();
        // The tests do not run without gaps: 15, 19 and 23 have no case here.
        case DEVINT_FACTORY_TYPE1:       return IsFactoryType1();
        case DEVINT_FACTORY_TYPE2:       return IsFactoryType2();
        case DEVINT_FACTORY_TYPE3:       return IsFactoryType3();
        case DEVINT_FACTORY_TYPE4:       return IsFactoryType4();
        case DEVINT_FACTORY_TYPE5:       return IsFactoryType5();
        case DEVINT_FACTORY_TYPE6:       return IsFactoryType6();
        case DEVINT_FACTORY_TYPE7:       return IsFactoryType7();
        case DEVINT_FACTORY_TYPE8:       return IsFactoryType8();
        case DEVINT_FACTORY_TYPE9:       return IsFactoryType9();
        case DEVINT_FACTORY_TYPE10:      return IsFactoryType10();
        case DEVINT_FACTORY_TYPE11:      return IsFactoryType11();
        case DEVINT_FACTORY_TYPE12:      return IsFactoryType12();
        case DEVINT_FACTORY_TYPE13:      return IsFactoryType13();
        case DEVINT_FACTORY_TYPE14:      return IsFactoryType14();
        case DEVINT_FACTORY_TYPE16:      return IsFactoryType16();
        case DEVINT_FACTORY_TYPE17:      return IsFactoryType17();
        case DEVINT_FACTORY_TYPE18:      return IsFactoryType18();
        case DEVINT_FACTORY_TYPE20:      return IsFactoryType20();
        case DEVINT_FACTORY_TYPE21:      return IsFactoryType21();
        case DEVINT_FACTORY_TYPE22:      return IsFactoryType22();
        case DEVINT_FACTORY_TYPE24:      return IsFactoryType24();
        case DEVINT_FACTORY_TYPE_GROUP6: return IsFactoryTypeGroup6();
        case DEVINT_PARSE_ADDRESS_STATE: return GetParseAddressState();
        case DEVINT_PARSE_ADDRESS_OK:    return IsParseAddressOk();
        case DEVINT_TYPE1:               return IsDevType1();
        case DEVINT_TYPE3:               return IsDevType3();
        case DEVINT_TYPE2_PROTOCOL2:     return IsDevType2Protocol2();
        case DEVINT_TYPE1_LIKE:          return IsDevType1Like();
        case DEVINT_TYPE4:               return IsDevType4();
        // Shares its getter with DEVINT_PROTOCOL6 but must keep a value of its own, since two
        // equal case labels do not compile.
        case DEVINT_PROTOCOL6_AGAIN:     return IsProtocol6();
        case DEVINT_MAIN:                return IsMainDev();
        case DEVINT_SUPPORT_VIDEO:       return IsSupportVideo();
        case DEVINT_SUPPORT_BIT5:        return IsSupportBit5();
        case DEVINT_SUPPORT_BIT6:        return IsSupportBit6();
        case DEVINT_SUPPORT_BIT8:        return IsSupportBit8();
        case DEVINT_SUPPORT_TTS:         return IsSupportTTS();
        case DEVINT_SUPPORT_BIT1:        return IsSupportBit1();
        case DEVINT_SUPPORT_BIT2:        return IsSupportBit2();
        case DEVINT_SUPPORT_BIT4:        return IsSupportBit4();
        case DEVINT_SUPPORT_BIT7:        return IsSupportBit7();
        case DEVINT_SUPPORT_BIT9:        return IsSupportBit9();
        case DEVINT_SUPPORT_BIT10:       return IsSupportBit10();
        case DEVINT_FLOW_STATUS:         return GetFlowStatus();
        case DEVINT_PROTOCOL_SUPPORTED:  return IsProtocolSupport();
        default:                         return 0;
    }
}
// clang-format on
