/// The attributes of a device that COMMONDEV_GetDevStr and COMMONDEV_GetDevInt hand out.
#pragma once

/// Those that take an index count it from 0.
enum DeviceTextSelector : int {
    DEV_STR_VEHICLE_NAME = 1,  ///< Of the vehicle manager's vehicle; empty when it has none.
    DEV_STR_IDNO = 2,
    DEV_STR_CHANNEL_NAME = 3,  ///< By index: the vehicle's name for this device's channel.
    DEV_STR_SIM = 4,
    DEV_STR_IO_NAME = 5,           ///< By index: the vehicle's name for this device's input.
    DEV_STR_OWN_CHANNEL_NAME = 6,  ///< By index: the record's name, else text 39600 and a number.
    DEV_STR_EXT_NAME1 = 7,         ///< The five are empty for a video server.
    DEV_STR_EXT_NAME2 = 8,
    DEV_STR_EXT_NAME3 = 9,
    DEV_STR_EXT_NAME4 = 10,
    DEV_STR_EXT_NAME5 = 11,
    DEV_STR_REMARK = 12,
    DEV_STR_IP = 13,           ///< Dotted; empty until COMMONDEV_SetIPPort.
    DEV_STR_ADDRESS = 14,      ///< A recorder without one gives its position, or text 20085.
    DEV_STR_CITY = 15,         ///< Text 20085 when there is none, or only a last known position.
    DEV_STR_OWN_IO_NAME = 16,  ///< By index: the record's name, else "IO_ " and a number.
};

/// Those named ..._IS_... and ..._SUPPORTS_... answer 1 or 0. Bytes are read as signed.
enum DeviceIntSelector : int {
    DEV_INT_ID = 1,
    DEV_INT_CHANNEL_COUNT = 2,
    DEV_INT_TYPE = 3,  ///< See DeviceType.
    DEV_INT_RELATION_VALUE = 4,
    DEV_INT_IO_IN_COUNT = 5,
    DEV_INT_PORT = 6,
    DEV_INT_FEE_STATE = 7,     ///< Always FEE_STATE_NORMAL.
    DEV_INT_IO_IN_COUNT2 = 8,  ///< The same as DEV_INT_IO_IN_COUNT.
    DEV_INT_PROTOCOL = 9,      ///< See DeviceProtocol.
    DEV_INT_FACTORY_TYPE = 10,
    DEV_INT_DISK_TYPE = 11,
    DEV_INT_AUX_BYTE = 12,
    DEV_INT_IS_RUNNING_UPDATED = 13,  ///< See COMMONDEV_SetUpdateVehiRunning.
    DEV_INT_IS_RUNNING_VALID = 14,    ///< The stored state has a date and is not all zero.
    DEV_INT_ONLINE = 15,
    DEV_INT_UNUSED_16 = 16,   ///< Always 0.
    DEV_INT_IS_LOST = 17,     ///< See COMMONDEV_GetLostInfo.
    DEV_INT_IS_ARREARS = 18,  ///< Always 0.
    DEV_INT_ALARM = 19,
    DEV_INT_IS_PROTOCOL1 = 20,
    DEV_INT_IS_PROTOCOL6 = 21,
    DEV_INT_IS_FACTORY_TYPE1 = 22,  ///< Each of these also asks for protocol 1.
    DEV_INT_IS_FACTORY_TYPE2 = 23,
    DEV_INT_IS_FACTORY_TYPE3 = 24,
    DEV_INT_IS_FACTORY_TYPE4 = 25,
    DEV_INT_IS_FACTORY_TYPE5 = 26,
    DEV_INT_IS_FACTORY_TYPE6 = 27,
    DEV_INT_IS_FACTORY_TYPE7 = 28,
    DEV_INT_IS_FACTORY_TYPE8 = 29,
    DEV_INT_IS_FACTORY_TYPE9 = 30,
    DEV_INT_IS_FACTORY_TYPE10 = 31,
    DEV_INT_IS_FACTORY_TYPE11 = 32,
    DEV_INT_IS_FACTORY_TYPE12 = 33,
    DEV_INT_IS_FACTORY_TYPE13 = 34,
    DEV_INT_IS_FACTORY_TYPE14 = 35,
    DEV_INT_IS_FACTORY_TYPE16 = 36,
    DEV_INT_IS_FACTORY_TYPE17 = 37,
    DEV_INT_IS_FACTORY_TYPE18 = 38,
    DEV_INT_IS_FACTORY_TYPE20 = 39,
    DEV_INT_IS_FACTORY_TYPE21 = 40,
    DEV_INT_IS_FACTORY_TYPE22 = 41,
    DEV_INT_IS_FACTORY_TYPE24 = 42,
    DEV_INT_IS_FACTORY_TYPE_GROUP6 = 43,  ///< Protocol 6 and factory type 6, 21, 23, 26 or 27.
    DEV_INT_PARSE_ADDRESS_STATE = 44,
    DEV_INT_IS_PARSE_ADDRESS_OK = 45,  ///< No address request has failed since the last success.
    DEV_INT_UNUSED_46 = 46,            ///< Always 0.
    DEV_INT_UNUSED_47 = 47,            ///< Always 0.
    DEV_INT_IS_TYPE1 = 48,
    DEV_INT_IS_TYPE3 = 49,
    DEV_INT_IS_TYPE2_PROTOCOL2 = 50,  ///< Every device, when main feature bit 11 is set.
    DEV_INT_IS_TYPE1_LIKE = 51,       ///< Type 1 or 2, unless DEV_INT_IS_TYPE2_PROTOCOL2.
    DEV_INT_IS_TYPE4 = 52,
    DEV_INT_IS_PROTOCOL6_AGAIN = 53,  ///< The same as DEV_INT_IS_PROTOCOL6.
    DEV_INT_IS_MAIN = 54,
    DEV_INT_SUPPORTS_VIDEO = 55,  ///< See DeviceCapability for these.
    DEV_INT_SUPPORTS_BIT5 = 56,
    DEV_INT_SUPPORTS_BIT6 = 57,
    DEV_INT_SUPPORTS_BIT8 = 58,
    DEV_INT_SUPPORTS_TTS = 59,
    DEV_INT_SUPPORTS_BIT1 = 60,
    DEV_INT_SUPPORTS_BIT2 = 61,
    DEV_INT_SUPPORTS_BIT4 = 62,
    DEV_INT_SUPPORTS_BIT7 = 63,
    DEV_INT_SUPPORTS_BIT9 = 64,
    DEV_INT_SUPPORTS_BIT10 = 65,
    DEV_INT_FLOW_STATUS = 66,
    DEV_INT_UNUSED_67 = 67,              ///< Always 0.
    DEV_INT_IS_PROTOCOL_SUPPORTED = 68,  ///< Protocol 1, or protocol 6 on some video devices.
};
