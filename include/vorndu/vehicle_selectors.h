/// The numbers by which a vehicle's attributes are read. They never change.
///
/// A vehicle's main device is the first that is marked as such, or else its first. What is read
/// from the main device is 0 or empty for a vehicle without devices.
#pragma once

/// For COMMONVEHICLE_GetDevInt. Tests answer 1 or 0.
enum VehicleIntSelector : int {
    VEHIINT_VEHI_ID = 1,
    VEHIINT_CHN_COUNT = 2,
    VEHIINT_DEV_TYPE = 3,
    VEHIINT_PARAM = 4,
    VEHIINT_ICON_TYPE = 5,
    VEHIINT_GROUP = 6,
    VEHIINT_IO_COUNT = 7,
    VEHIINT_ALARM = 8,                  ///< As COMMONVEHICLE_SetAlarm stored it.
    VEHIINT_PARSE_ADDRESS_NO_FAIL = 9,  ///< The last address request did not fail.
    VEHIINT_COSTS_STATUS = 10,          ///< The service-fee state.
    VEHIINT_MAIN_DEV_ID = 11,
    VEHIINT_DEV_COUNT = 12,
    VEHIINT_STATE = 13,           ///< The display state, which is "online" until one is stored.
    VEHIINT_DEV_VIDEO_SAME = 14,  ///< All devices support video, or none does.
    VEHIINT_PROTOCOL = 15,        ///< The main device's byte, read as signed.
    VEHIINT_FACTORY_TYPE = 16,    ///< The main device's byte, read as signed.
    VEHIINT_ONLINE = 17,          ///< Some device is online.

    // The main device's factory-type tests.
    VEHIINT_FACTORY_TYPE1 = 18,
    VEHIINT_FACTORY_TYPE2 = 19,
    VEHIINT_FACTORY_TYPE3 = 20,
    VEHIINT_FACTORY_TYPE4 = 21,
    VEHIINT_FACTORY_TYPE5 = 22,
    VEHIINT_FACTORY_TYPE6 = 23,
    VEHIINT_FACTORY_TYPE7 = 24,
    VEHIINT_FACTORY_TYPE8 = 25,
    VEHIINT_FACTORY_TYPE9 = 26,
    VEHIINT_FACTORY_TYPE10 = 27,
    VEHIINT_FACTORY_TYPE11 = 28,
    VEHIINT_FACTORY_TYPE12 = 29,
    VEHIINT_FACTORY_TYPE13 = 30,
    VEHIINT_FACTORY_TYPE14 = 31,
    VEHIINT_FACTORY_TYPE_GROUP6 = 32,

    VEHIINT_TIME_VALID = 33,       ///< COMMONVEHICLE_GetVehiTime has a year or a day.
    VEHIINT_RUNNING_UPDATED = 34,  ///< See COMMONVEHICLE_SetUpdateVehiRunning.
    VEHIINT_RUNNING_VALID = 35,    ///< The vehicle's own state has a date and is not empty.
    VEHIINT_PARSE_ADDRESS_STATE = 36,
    VEHIINT_LOST = 37,     ///< Some device is lost.
    VEHIINT_ARREARS = 38,  ///< The service fee is overdue.
    VEHIINT_IO_STATUS_ALARM = 39,

    // Whether some device has the capability, unless the main device alone is named.
    VEHIINT_SUPPORT_VIDEO = 40,
    VEHIINT_HAS_CHANNEL = 41,  ///< The vehicle's own channel count is above 0.
    VEHIINT_SUPPORT_BIT6 = 42,
    VEHIINT_SUPPORT_BIT8 = 43,
    VEHIINT_SUPPORT_TTS = 44,
    VEHIINT_SUPPORT_BIT1 = 45,  ///< The main device.
    VEHIINT_SUPPORT_BIT2 = 46,  ///< The main device.
    VEHIINT_SUPPORT_BIT4 = 47,
    VEHIINT_SUPPORT_BIT7 = 48,  ///< The main device.
    VEHIINT_SUPPORT_BIT9 = 49,
    VEHIINT_SUPPORT_BIT10 = 50,

    VEHIINT_UNUSED_51 = 51,  ///< Always 0.

    // Whether some device is of the kind.
    VEHIINT_HAS_DEV_TYPE1 = 52,
    VEHIINT_HAS_DEV_TYPE3 = 53,
    VEHIINT_HAS_DEV_TYPE2_PROTOCOL2 = 54,
    VEHIINT_HAS_DEV_TYPE1_LIKE = 55,
    VEHIINT_HAS_DEV_TYPE4 = 56,
    VEHIINT_HAS_PROTOCOL6 = 57,
};

/// For COMMONVEHICLE_GetDevStr. Channels, inputs and sensors count from 0; their default names
/// show n + 1.
enum VehicleStrSelector : int {
    /// The display name. In UTF-8, NameMore continues a name of 31 bytes; in ANSI, it takes the
    /// name's place when it is longer.
    VEHISTR_NAME = 1,
    VEHISTR_DEV_IDNO = 2,  ///< The main device's.
    /// Channel n, by default text 10004 with the number; empty from the channel count on. With
    /// UTF-8 texts from a server older than V7, a vehicle of type 3 has the names of its Layout3.
    VEHISTR_CHN_NAME = 3,
    VEHISTR_SIM = 4,         ///< The main device's.
    VEHISTR_INFO_TEXT1 = 5,  ///< NameMore with UTF-8 texts, else InfoText1.
    VEHISTR_IO_NAME = 6,     ///< Input n, by default "IO_ " with the number.
    /// Sensor n, by default text 39600 with the number; empty from the sensor count on.
    VEHISTR_TEMPERATURE_NAME = 7,
    VEHISTR_INFO_TEXT2 = 8,
    VEHISTR_INFO_TEXT3 = 9,
    VEHISTR_TIME = 10,  ///< COMMONVEHICLE_GetVehiTime as "2024-01-31 23:59:59", or empty.
    /// The stored address, or else the position of COMMONVEHICLE_SetVehicleGPS. While the vehicle
    /// reports a last known position, that position.
    VEHISTR_GPS_ADDRESS = 11,
    /// The stored city; text 20085 without one, and while the vehicle reports a last known
    /// position.
    VEHISTR_GPS_CITY = 12,
    VEHISTR_INFO_TEXT4 = 13,
    VEHISTR_INFO_TEXT5 = 14,
    VEHISTR_UNUSED_15 = 15,  ///< Always empty.
    VEHISTR_INFO_TEXT7 = 16,
    VEHISTR_INFO_TEXT8 = 17,
    VEHISTR_ELE_DECLARATION = 18,
    VEHISTR_DRIVER_NAME = 19,
    VEHISTR_DRIVER_ID = 20,
    VEHISTR_LICENSE = 21,
    VEHISTR_ORG_NAME = 22,
    /// "name(IDNOs)", the IDNOs of all devices run together; with feature bit 3, the IDNOs alone.
    VEHISTR_NAME_AND_DEVICES = 23,
    /// Text 20012 (online) or 19994 (offline). Two devices that differ are each named with theirs.
    VEHISTR_ONLINE = 24,
    /// The same, with text 19993 in place of 20012 while the running state shows an alarm.
    VEHISTR_ONLINE_EX = 25,
    VEHISTR_CATEGORY = 26,  ///< Texts 10089 to 10093, by the Category byte.
    /// "name(category)" when the setting IsShowPlate is on, else the name.
    VEHISTR_NAME_AND_PLATE = 27,
    /// "name(IDNO)" of the device whose handle is n; 0 stands for the main device.
    VEHISTR_NAME_AND_DEVICE = 28,
};

/// For COMMONVEHICLE_GetDevInfo. Each answers the first device that fits, unless it says the last.
enum VehicleDevSelector : int {
    VEHIDEV_MAIN = 1,
    VEHIDEV_BY_CHN = 2,     ///< Has module channel n + 1.
    VEHIDEV_BY_IO_OUT = 3,  ///< Has module output n.
    VEHIDEV_BY_IO_IN = 4,   ///< Has module input n.
    VEHIDEV_BY_ID = 5,      ///< Has the device id n.
    /// The first device; of exactly two, the second when the first supports video.
    VEHIDEV_PREFER_NO_VIDEO = 6,
    VEHIDEV_PROTOCOL6 = 7,
    VEHIDEV_NON_PROTOCOL6 = 8,
    VEHIDEV_LAST_VIDEO = 9,
    VEHIDEV_LAST_NO_VIDEO = 10,
    VEHIDEV_BY_INDEX = 11,  ///< The n-th, counted from 1.
    VEHIDEV_SUPPORT_VIDEO = 12,
    VEHIDEV_SUPPORT_BIT5 = 13,
    VEHIDEV_SUPPORT_BIT6 = 14,
    VEHIDEV_SUPPORT_BIT8 = 15,
    VEHIDEV_SUPPORT_TTS = 16,
    VEHIDEV_SUPPORT_BIT1 = 17,
    VEHIDEV_SUPPORT_BIT2 = 18,
    VEHIDEV_SUPPORT_BIT4 = 19,
    VEHIDEV_SUPPORT_BIT7 = 20,
};
