/// The attributes of a device that COMMONDEV_GetDevStr and COMMONDEV_GetDevInt hand out.
#pragma once

/// Those that take an index count it from 0.
enum DeviceTextSelector : int {
    DEVSTR_VEHICLE_NAME = 1,  ///< Of the vehicle manager's vehicle; empty when it has none.
    DEVSTR_IDNO = 2,
    DEVSTR_CHN_NAME = 3,  ///< By index: the vehicle's name for this device's channel.
    DEVSTR_SIM = 4,
    DEVSTR_IO_NAME = 5,       ///< By index: the vehicle's name for this device's input.
    DEVSTR_OWN_CHN_NAME = 6,  ///< By index: the record's name, else text 39600 and a number.
    DEVSTR_EXT_NAME1 = 7,     ///< The five are empty for a video server.
    DEVSTR_EXT_NAME2 = 8,
    DEVSTR_EXT_NAME3 = 9,
    DEVSTR_EXT_NAME4 = 10,
    DEVSTR_EXT_NAME5 = 11,
    DEVSTR_REMARK = 12,
    DEVSTR_IP = 13,           ///< Dotted; empty until COMMONDEV_SetIPPort.
    DEVSTR_ADDRESS = 14,      ///< A recorder without one gives its position, or text 20085.
    DEVSTR_CITY = 15,         ///< Text 20085 when there is none, or only a last known position.
    DEVSTR_OWN_IO_NAME = 16,  ///< By index: the record's name, else "IO_ " and a number.
};

/// Tests answer 1 or 0. Bytes are read as signed.
enum DeviceIntSelector : int {
    DEVINT_DEV_ID = 1,
    DEVINT_CHN_COUNT = 2,
    DEVINT_DEV_TYPE = 3,  ///< See DeviceType.
    DEVINT_RELATION_VALUE = 4,
    DEVINT_IOIN_COUNT = 5,
    DEVINT_PORT = 6,
    DEVINT_FEE_STATE = 7,    ///< Always FEE_STATE_NORMAL.
    DEVINT_IOIN_COUNT2 = 8,  ///< The same as DEVINT_IOIN_COUNT.
    DEVINT_PROTOCOL = 9,     ///< See DeviceProtocol.
    DEVINT_FACTORY_TYPE = 10,
    DEVINT_DISK_TYPE = 11,
    DEVINT_AUX_BYTE = 12,
    DEVINT_RUNNING_UPDATED = 13,  ///< See COMMONDEV_SetUpdateVehiRunning.
    DEVINT_RUNNING_VALID = 14,    ///< The stored state has a date and is not all zero.
    DEVINT_ONLINE = 15,
    DEVINT_UNUSED_16 = 16,  ///< Always 0.
    DEVINT_LOST = 17,       ///< See COMMONDEV_GetLostInfo.
    DEVINT_ARREARS = 18,    ///< Always 0.
    DEVINT_ALARM = 19,
    DEVINT_PROTOCOL1 = 20,
    DEVINT_PROTOCOL6 = 21,
    DEVINT_FACTORY_TYPE1 = 22,  ///< Each of these also asks for protocol 1.
    DEVINT_FACTORY_TYPE2 = 23,
    DEVINT_FACTORY_TYPE3 = 24,
    DEVINT_FACTORY_TYPE4 = 25,
    DEVINT_FACTORY_TYPE5 = 26,
    DEVINT_FACTORY_TYPE6 = 27,
    DEVINT_FACTORY_TYPE7 = 28,
    DEVINT_FACTORY_TYPE8 = 29,
    DEVINT_FACTORY_TYPE9 = 30,
    DEVINT_FACTORY_TYPE10 = 31,
    DEVINT_FACTORY_TYPE11 = 32,
    DEVINT_FACTORY_TYPE12 = 33,
    DEVINT_FACTORY_TYPE13 = 34,
    DEVINT_FACTORY_TYPE14 = 35,
    DEVINT_FACTORY_TYPE16 = 36,
    DEVINT_FACTORY_TYPE17 = 37,
    DEVINT_FACTORY_TYPE18 = 38,
    DEVINT_FACTORY_TYPE20 = 39,
    DEVINT_FACTORY_TYPE21 = 40,
    DEVINT_FACTORY_TYPE22 = 41,
    DEVINT_FACTORY_TYPE24 = 42,
    DEVINT_FACTORY_TYPE_GROUP6 = 43,  ///< Protocol 6 and factory type 6, 21, 23, 26 or 27.
    DEVINT_PARSE_ADDRESS_STATE = 44,
    DEVINT_PARSE_ADDRESS_OK = 45,  ///< No address request has failed since the last success.
    DEVINT_UNUSED_46 = 46,         ///< Always 0.
    DEVINT_UNUSED_47 = 47,         ///< Always 0.
    DEVINT_TYPE1 = 48,
    DEVINT_TYPE3 = 49,
    DEVINT_TYPE2_PROTOCOL2 = 50,  ///< Every device, when main feature bit 11 is set.
    DEVINT_TYPE1_LIKE = 51,       ///< Type 1 or 2, unless DEVINT_TYPE2_PROTOCOL2.
    DEVINT_TYPE4 = 52,
    DEVINT_PROTOCOL6_AGAIN = 53,  ///< The same as DEVINT_PROTOCOL6.
    DEVINT_MAIN = 54,
    DEVINT_SUPPORT_VIDEO = 55,  ///< See DeviceCapability for these.
    DEVINT_SUPPORT_BIT5 = 56,
    DEVINT_SUPPORT_BIT6 = 57,
    DEVINT_SUPPORT_BIT8 = 58,
    DEVINT_SUPPORT_TTS = 59,
    DEVINT_SUPPORT_BIT1 = 60,
    DEVINT_SUPPORT_BIT2 = 61,
    DEVINT_SUPPORT_BIT4 = 62,
    DEVINT_SUPPORT_BIT7 = 63,
    DEVINT_SUPPORT_BIT9 = 64,
    DEVINT_SUPPORT_BIT10 = 65,
    DEVINT_FLOW_STATUS = 66,
    DEVINT_UNUSED_67 = 67,           ///< Always 0.
    DEVINT_PROTOCOL_SUPPORTED = 68,  ///< Protocol 1, or protocol 6 on some video devices.
};
