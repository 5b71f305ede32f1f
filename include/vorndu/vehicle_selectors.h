/// The numbers by which a vehicle's attributes are read. They never change.
///
/// A vehicle's main device is the first that is marked as such, or else its first. What is read
/// from the main device is 0 or empty for a vehicle without devices.
#pragma once

/// For COMMONVEHICLE_GetDevInt. Tests answer 1 or 0.
enum VehicleIntSelector : int {
    VEHI_INT_ID = 1,
    VEHI_INT_CHN_COUNT = 2,
    VEHI_INT_DEV_TYPE = 3,
    VEHI_INT_PARAM = 4,
    VEHI_INT_ICON_TYPE = 5,
    VEHI_INT_GROUP = 6,
    VEHI_INT_IO_COUNT = 7,
    VEHI_INT_ALARM = 8,                  ///< As COMMONVEHICLE_SetAlarm stored it.
    VEHI_INT_PARSE_ADDRESS_NO_FAIL = 9,  ///< The last address request did not fail.
    VEHI_INT_COSTS_STATUS = 10,          ///< The service-fee state.
    VEHI_INT_MAIN_DEV_ID = 11,
    VEHI_INT_DEV_COUNT = 12,
    VEHI_INT_STATE = 13,           ///< The display state, which is "online" until one is stored.
    VEHI_INT_DEV_VIDEO_SAME = 14,  ///< All devices support video, or none does.
    VEHI_INT_PROTOCOL = 15,        ///< The main device's byte, read as signed.
    VEHI_INT_FACTORY_TYPE = 16,    ///< The main device's byte, read as signed.
    VEHI_INT_ONLINE = 17,          ///< Some device is online.

    // The main device's factory-type tests.
    VEHI_INT_IS_FACTORY_TYPE_1 = 18,
    VEHI_INT_IS_FACTORY_TYPE_2 = 19,
    VEHI_INT_IS_FACTORY_TYPE_3 = 20,
    VEHI_INT_IS_FACTORY_TYPE_4 = 21,
    VEHI_INT_IS_FACTORY_TYPE_5 = 22,
    VEHI_INT_IS_FACTORY_TYPE_6 = 23,
    VEHI_INT_IS_FACTORY_TYPE_7 = 24,
    VEHI_INT_IS_FACTORY_TYPE_8 = 25,
    VEHI_INT_IS_FACTORY_TYPE_9 = 26,
    VEHI_INT_IS_FACTORY_TYPE_10 = 27,
    VEHI_INT_IS_FACTORY_TYPE_11 = 28,
    VEHI_INT_IS_FACTORY_TYPE_12 = 29,
    VEHI_INT_IS_FACTORY_TYPE_13 = 30,
    VEHI_INT_IS_FACTORY_TYPE_14 = 31,
    VEHI_INT_IS_FACTORY_TYPE_GROUP_6 = 32,

    VEHI_INT_TIME_VALID = 33,       ///< COMMONVEHICLE_GetVehiTime has a year or a day.
    VEHI_INT_RUNNING_UPDATED = 34,  ///< See COMMONVEHICLE_SetUpdateVehiRunning.
    VEHI_INT_RUNNING_VALID = 35,    ///< The vehicle's own state has a date and is not empty.
    VEHI_INT_PARSE_ADDRESS_STATE = 36,
    VEHI_INT_LOST = 37,     ///< Some device is lost.
    VEHI_INT_ARREARS = 38,  ///< The service fee is overdue.
    VEHI_INT_IO_STATUS_ALARM = 39,

    // Whether some device has the capability, unless the main device alone is named.
    VEHI_INT_SUPPORT_VIDEO = 40,
    VEHI_INT_HAS_CHANNEL = 41,  ///< The vehicle's own channel count is above 0.
    VEHI_INT_SUPPORT_BIT_6 = 42,
    VEHI_INT_SUPPORT_BIT_8 = 43,
    VEHI_INT_SUPPORT_TTS = 44,
    VEHI_INT_SUPPORT_BIT_1 = 45,  ///< The main device.
    VEHI_INT_SUPPORT_BIT_2 = 46,  ///< The main device.
    VEHI_INT_SUPPORT_BIT_4 = 47,
    VEHI_INT_SUPPORT_BIT_7 = 48,  ///< The main device.
    VEHI_INT_SUPPORT_BIT_9 = 49,
    VEHI_INT_SUPPORT_BIT_10 = 50,

    VEHI_INT_UNUSED_51 = 51,  ///< Always 0.

    // Whether some device is of the kind.
    VEHI_INT_HAS_DEV_TYPE_1 = 52,
    VEHI_INT_HAS_DEV_TYPE_3 = 53,
    VEHI_INT_HAS_DEV_TYPE_2_PROTOCOL_2 = 54,
    VEHI_INT_HAS_DEV_TYPE_1_LIKE = 55,
    VEHI_INT_HAS_DEV_TYPE_4 = 56,
    VEHI_INT_HAS_PROTOCOL_6_DEV = 57,
};

/// For COMMONVEHICLE_GetDevStr. Channels, inputs and sensors count from 0; their default names
/// show n + 1.
enum VehicleStrSelector : int {
    /// The display name. In UTF-8, NameMore continues a name of 31 bytes; in ANSI, it takes the
    /// name's place when it is longer.
    VEHI_STR_NAME = 1,
    VEHI_STR_DEV_IDNO = 2,  ///< The main device's.
    /// Channel n, by default text 10004 with the number; empty from the channel count on. With
    /// UTF-8
    /// texts from a server older than V7, a vehicle of type 3 has the names of its Layout3.
    VEHI_STR_CHN_NAME = 3,
    VEHI_STR_SIM = 4,          ///< The main device's.
    VEHI_STR_INFO_TEXT_1 = 5,  ///< NameMore with UTF-8 texts, else InfoText1.
    VEHI_STR_IO_NAME = 6,      ///< Input n, by default "IO_ " with the number.
    /// Sensor n, by default text 39600 with the number; empty from the sensor count on.
    VEHI_STR_TEMPERATURE_NAME = 7,
    VEHI_STR_INFO_TEXT_2 = 8,
    VEHI_STR_INFO_TEXT_3 = 9,
    VEHI_STR_TIME = 10,  ///< COMMONVEHICLE_GetVehiTime as "2024-01-31 23:59:59", or empty.
    /// The stored address, or else the position of COMMONVEHICLE_SetVehicleGPS. While the vehicle
    /// reports a last known position, that position.
    VEHI_STR_GPS_ADDRESS = 11,
    /// The stored city; text 20085 without one, and while the vehicle reports a last known
    /// position.
    VEHI_STR_GPS_CITY = 12,
    VEHI_STR_INFO_TEXT_4 = 13,
    VEHI_STR_INFO_TEXT_5 = 14,
    VEHI_STR_UNUSED_15 = 15,  ///< Always empty.
    VEHI_STR_INFO_TEXT_7 = 16,
    VEHI_STR_INFO_TEXT_8 = 17,
    VEHI_STR_ELE_DECLARATION = 18,
    VEHI_STR_DRIVER_NAME = 19,
    VEHI_STR_DRIVER_ID = 20,
    VEHI_STR_LICENSE = 21,
    VEHI_STR_ORG_NAME = 22,
    /// "name(IDNOs)", the IDNOs of all devices run together; with feature bit 3, the IDNOs alone.
    VEHI_STR_NAME_AND_DEVICES = 23,
    /// Text 20012 (online) or 19994 (offline). Two devices that differ are each named with theirs.
    VEHI_STR_ONLINE = 24,
    /// The same, with text 19993 in place of 20012 while the running state shows an alarm.
    VEHI_STR_ONLINE_EX = 25,
    VEHI_STR_CATEGORY = 26,  ///< Texts 10089 to 10093, by the Category byte.
    /// "name(category)" when the setting IsShowPlate is on, else the name.
    VEHI_STR_NAME_AND_PLATE = 27,
    /// "name(IDNO)" of the device whose handle is n; 0 stands for the main device.
    VEHI_STR_NAME_AND_DEVICE = 28,
};

/// For COMMONVEHICLE_GetDevInfo. Each answers the first device that fits, unless it says the last.
enum VehicleDevSelector : int {
    VEHI_DEV_MAIN = 1,
    VEHI_DEV_BY_CHN = 2,     ///< Has module channel n + 1.
    VEHI_DEV_BY_IO_OUT = 3,  ///< Has module output n.
    VEHI_DEV_BY_IO_IN = 4,   ///< Has module input n.
    VEHI_DEV_BY_ID = 5,      ///< Has the device id n.
    /// The first device; of exactly two, the second when the first supports video.
    VEHI_DEV_PREFER_NO_VIDEO = 6,
    VEHI_DEV_PROTOCOL_6 = 7,
    VEHI_DEV_NON_PROTOCOL_6 = 8,
    VEHI_DEV_LAST_VIDEO = 9,
    VEHI_DEV_LAST_NO_VIDEO = 10,
    VEHI_DEV_BY_INDEX = 11,  ///< The n-th, counted from 1.
    VEHI_DEV_SUPPORT_VIDEO = 12,
    VEHI_DEV_SUPPORT_BIT_5 = 13,
    VEHI_DEV_SUPPORT_BIT_6 = 14,
    VEHI_DEV_SUPPORT_BIT_8 = 15,
    VEHI_DEV_SUPPORT_TTS = 16,
    VEHI_DEV_SUPPORT_BIT_1 = 17,
    VEHI_DEV_SUPPORT_BIT_2 = 18,
    VEHI_DEV_SUPPORT_BIT_4 = 19,
    VEHI_DEV_SUPPORT_BIT_7 = 20,
};
