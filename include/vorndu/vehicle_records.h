/// The records that describe a vehicle.
///
/// Their texts are 8-bit server texts: UTF-8 when the application information says so, else in the
/// calling thread's ANSI code page. A text that fills its field has no terminator.
#pragma once

#include <cstddef>
#include <cstdint>

/// The name tables of a vehicle of device type 1. The getters read every vehicle's tables this way,
/// with one exception that VEHISTR_CHN_NAME tells.
struct _tagGPSDevInfoLayout1 {
    std::uint8_t IOCount;
    std::uint8_t TemperatureCount;
    std::uint8_t Category;  ///< 0 to 4; see VEHISTR_CATEGORY.
    std::uint8_t Reserved1;
    char ChnName[12][16];
    char IONameHigh[4][16];  ///< IO inputs 8 to 11.
    char IOName[8][16];      ///< IO inputs 0 to 7.
    char TemperatureName[4][16];
    char InfoText4[16];
    char InfoText5[16];
    char InfoText6[16];
    char InfoText7[16];
    char InfoText8[16];
    char InfoText2[16];
    char InfoText3[16];
    std::uint8_t Reserved2[20];
    char InfoText8More[40];  ///< Continues InfoText8 beyond its first 15 bytes.
};

/// The name tables of a vehicle of device type 3.
struct _tagGPSDevInfoLayout3 {
    struct InputCounts {
        std::uint8_t Reserved[12];
        std::uint8_t IOCount;
        std::uint8_t TemperatureCount;
    };

    char ChnName[16][16];
    char IOName[12][16];
    char TemperatureName[4][16];
    std::uint8_t Reserved1[20];
    /// The counts lie within the text. COMMONVEHICLE_UpdateDevInfo leaves the text there.
    union {
        char InfoText2[16];
        InputCounts Counts;
    };
    char InfoText3[16];
    std::uint8_t Reserved2[60];
};

/// What the server knows of a vehicle.
struct _tagGPSDevInfo {
    std::int32_t VehiID;
    char VehiName[32];    ///< The start of the display name with a V7 server.
    char VehiNumber[32];  ///< The start of the display name with an older server.
    char InfoText1[16];
    std::int32_t DevType;  ///< Types 1 and 3 have name tables.
    std::int32_t VehiParam;
    std::int32_t GroupID;
    std::int32_t UpdateValueA;  ///< Only stored.
    std::int32_t UpdateValueB;  ///< Only stored.
    std::uint8_t ChnCount;
    std::uint8_t IconType;  ///< 1 to 13.
    char NameMore[94];      ///< Continues the display name beyond its first 31 bytes.
    std::uint8_t Protocol;  ///< Only stored; VEHIINT_PROTOCOL answers the main device's.
    std::uint8_t Reserved1[5];
    std::uint8_t FixGps1;  ///< The four values of COMMONVEHICLE_SetVehiFixGPS, only stored.
    std::uint8_t FixGps2;
    std::int32_t FixGps3;
    std::int32_t FixGps4;
    std::int8_t FeeFlag;   ///< 1 when a fee period applies.
    std::uint8_t FeeByte;  ///< Only stored.
    std::int8_t FeeMonths;
    std::int8_t FeeDays;
    std::uint32_t FeeStartTime;  ///< Seconds since 1970.
    std::uint8_t Reserved2[8];
    union {
        _tagGPSDevInfoLayout1 Layout1;
        _tagGPSDevInfoLayout3 Layout3;
    };
};
static_assert(sizeof(_tagGPSDevInfo) == 856);
static_assert(offsetof(_tagGPSDevInfo, VehiNumber) == 36);
static_assert(offsetof(_tagGPSDevInfo, DevType) == 84);
static_assert(offsetof(_tagGPSDevInfo, ChnCount) == 104);
static_assert(offsetof(_tagGPSDevInfo, Protocol) == 200);
static_assert(offsetof(_tagGPSDevInfo, FixGps1) == 206);
static_assert(offsetof(_tagGPSDevInfo, FeeFlag) == 216);
static_assert(offsetof(_tagGPSDevInfo, FeeStartTime) == 220);
static_assert(offsetof(_tagGPSDevInfo, Layout1.IOCount) == 232);
static_assert(offsetof(_tagGPSDevInfo, Layout1.ChnName) == 236);
static_assert(offsetof(_tagGPSDevInfo, Layout1.IONameHigh) == 428);
static_assert(offsetof(_tagGPSDevInfo, Layout1.IOName) == 492);
static_assert(offsetof(_tagGPSDevInfo, Layout1.TemperatureName) == 620);
static_assert(offsetof(_tagGPSDevInfo, Layout1.InfoText4) == 684);
static_assert(offsetof(_tagGPSDevInfo, Layout1.InfoText2) == 764);
static_assert(offsetof(_tagGPSDevInfo, Layout1.InfoText8More) == 816);
static_assert(offsetof(_tagGPSDevInfo, Layout3.ChnName) == 232);
static_assert(offsetof(_tagGPSDevInfo, Layout3.IOName) == 488);
static_assert(offsetof(_tagGPSDevInfo, Layout3.TemperatureName) == 680);
static_assert(offsetof(_tagGPSDevInfo, Layout3.InfoText2) == 764);
static_assert(offsetof(_tagGPSDevInfo, Layout3.Counts.IOCount) == 776);
static_assert(offsetof(_tagGPSDevInfo, Layout3.InfoText3) == 780);

/// The form in which the server sends a change of a vehicle. Each field goes to the field of the
/// same name in _tagGPSDevInfo.
///
/// The two continuations have no bytes of their own: each is a wider reading of another text.
struct _tagGPSDEVDevInfo {
    struct LastFields {
        char InfoText3[16];
        std::int32_t UpdateValueB;
        std::int8_t FeeFlag;
        std::uint8_t FeeByte;
        std::int8_t FeeMonths;
        std::int8_t FeeDays;
        std::uint32_t FeeStartTime;
    };

    struct TailFields {
        char InfoText7[16];
        char InfoText8[16];
        char InfoText2[16];
        union {
            LastFields Last;
            char InfoText8More[40];
        };
    };

    std::uint8_t Reserved1[4];
    char VehiNumber[32];
    std::uint8_t Reserved2[32];
    std::int32_t DevType;
    std::uint8_t ChnCount;
    std::uint8_t IOCount;
    std::uint8_t TemperatureCount;
    std::uint8_t IconType;
    char ChnName[12][16];
    char IONameHigh[4][16];
    char IOName[8][16];
    char TemperatureName[4][16];
    std::int32_t GroupID;
    std::int32_t UpdateValueA;
    char InfoText1[16];
    char InfoText4[16];
    char InfoText5[16];
    char InfoText6[16];
    union {
        char NameMore[94];
        TailFields Tail;
    };
};
static_assert(sizeof(_tagGPSDEVDevInfo) == 692);
static_assert(offsetof(_tagGPSDEVDevInfo, VehiNumber) == 4);
static_assert(offsetof(_tagGPSDEVDevInfo, DevType) == 68);
static_assert(offsetof(_tagGPSDEVDevInfo, ChnName) == 76);
static_assert(offsetof(_tagGPSDEVDevInfo, IONameHigh) == 268);
static_assert(offsetof(_tagGPSDEVDevInfo, IOName) == 332);
static_assert(offsetof(_tagGPSDEVDevInfo, TemperatureName) == 460);
static_assert(offsetof(_tagGPSDEVDevInfo, GroupID) == 524);
static_assert(offsetof(_tagGPSDEVDevInfo, InfoText1) == 532);
static_assert(offsetof(_tagGPSDEVDevInfo, NameMore) == 596);
static_assert(offsetof(_tagGPSDEVDevInfo, Tail.InfoText2) == 628);
static_assert(offsetof(_tagGPSDEVDevInfo, Tail.InfoText8More) == 644);
static_assert(offsetof(_tagGPSDEVDevInfo, Tail.Last.UpdateValueB) == 660);
static_assert(offsetof(_tagGPSDEVDevInfo, Tail.Last.FeeStartTime) == 668);

/// The masks of _tagGPSVehicleStateExDataAlarm::Flags.
enum ExDataAlarmFlag : std::uint32_t {
    EX_DATA_HAS_BLOCK_A = 0x1,
    EX_DATA_HAS_BLOCK_B = 0x4,
};

/// Details of two of a vehicle's alarms, which the status texts show after the alarms' names.
struct _tagGPSVehicleStateExDataAlarm {
    std::uint32_t Flags;
    std::int32_t BlockAKind;  ///< 1 to 4.
    std::int32_t BlockAValue;
    std::uint8_t Reserved1[24];
    std::int32_t BlockBValue;
    std::int32_t BlockBSeconds;
    std::int32_t BlockBKind;  ///< 0 or 1.
    std::uint8_t Reserved2[212];
};
static_assert(sizeof(_tagGPSVehicleStateExDataAlarm) == 260);
static_assert(offsetof(_tagGPSVehicleStateExDataAlarm, BlockBValue) == 36);
static_assert(offsetof(_tagGPSVehicleStateExDataAlarm, BlockBKind) == 44);
