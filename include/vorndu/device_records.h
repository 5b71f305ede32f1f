/// The record that describes a device, and the meanings of its fields.
///
/// A server text is UTF-8 when the application information says so, and else in the calling
/// thread's ANSI code page. An IDNO is always in that code page.
#pragma once

#include <cstddef>
#include <cstdint>

/// The device types that the libraries tell apart. Any other value is stored and matches no filter.
enum DeviceType : int {
    DEV_TYPE_1 = 1,
    DEV_TYPE_2 = 2,
    DEV_TYPE_DVS = 3,  ///< A video server. Every other type is a mobile video recorder.
    DEV_TYPE_4 = 4,
};

/// The protocols that the libraries tell apart.
enum DeviceProtocol : int {
    DEV_PROTOCOL_1 = 1,
    DEV_PROTOCOL_2 = 2,
    DEV_PROTOCOL_6 = 6,
    DEV_PROTOCOL_8 = 8,
};

/// Bit numbers in _tagGPSVehiDevRelation::Capability. Only a V7 server sends those that are marked.
enum DeviceCapability : int {
    DEV_CAPABILITY_VIDEO = 0,  ///< Counts as set with an older server.
    DEV_CAPABILITY_BIT1 = 1,
    DEV_CAPABILITY_BIT2 = 2,
    DEV_CAPABILITY_TTS = 3,
    DEV_CAPABILITY_BIT4 = 4,
    DEV_CAPABILITY_BIT5 = 5,  ///< Counts as set with an older server.
    DEV_CAPABILITY_BIT6 = 6,  ///< Counts as set with an older server.
    DEV_CAPABILITY_BIT7 = 7,  ///< An older server sends it as bit 0.
    DEV_CAPABILITY_BIT8 = 8,  ///< Counts as set with an older server.
    DEV_CAPABILITY_BIT9 = 9,
    DEV_CAPABILITY_BIT10 = 10,
};

/// The state of a vehicle's service fee. The values are bits, so that a filter can name several.
/// A device's is always FEE_STATE_NORMAL.
enum FeeState : int {
    FEE_STATE_NORMAL = 1,     ///< No fee period applies, or more than 7 days are left.
    FEE_STATE_EXPIRING = 16,  ///< 0 to 7 days are left.
    FEE_STATE_OVERDUE = 256,
};

/// What a recorder keeps in the place of its channel names from the fifth on.
struct _tagMdvrExtFields {
    char FirstChnNames[4][16];  ///< The start of ChnName.
    char ExtName1[16];
    char ExtName2[16];
    char ExtName3[16];
    char ExtName4[16];
    char ExtName5[16];
    char ExtName6[16];
    char ExtName7[16];
    char Reserved[20];
    char ExtName5More[40];  ///< In UTF-8, goes on after the first 15 bytes of ExtName5.
};

/// The kind part of a mobile video recorder.
struct _tagMdvrKindPart {
    char Reserved1;
    std::uint8_t ChnNameCount;
    char Reserved2[194];
    char IONameHigh[4][16];  ///< Inputs 9 to 12.
    char IOName[8][16];      ///< Inputs 1 to 8.
    union {
        _tagMdvrExtFields Ext;
        char ChnName[14][16];
    };
};

/// What a video server keeps in the place of its channel names from the fifth on.
struct _tagDvsExtFields {
    char FirstChnNames[4][16];  ///< The start of DvsChnName.
    char DvsExtName6[16];
    char DvsExtName7[16];
    char Reserved1;
    std::uint8_t DvsChnNameCount;
    char Reserved2[78];
};

/// The kind part of a video server.
struct _tagDvsKindPart {
    char Reserved[256];
    char DvsIOName[12][16];
    union {
        _tagDvsExtFields Ext;
        char DvsChnName[11][16];
    };
};

/// The kind part of a device whose tooltip has the third layout (DEVINT_TYPE2_PROTOCOL2).
struct _tagTipKindPart {
    std::uint8_t TipState;  ///< 1 is shown as text 20062, 2 as text 20063.
    char TipText1[19];
    char TipText2[80];  ///< In UTF-8, only the first 32 characters are shown.
    char TipText3[256];
    std::int32_t TipKind;  ///< 1 is shown as text 20061, 2 as text 20060.
    char Reserved[264];
};

/// A device and its relation to its vehicle, as the server sends it. Names are server texts.
struct _tagGPSVehiDevRelation {
    std::int32_t DevID;
    char VehiIDNO[32];
    char DevIDNO[32];
    char SimNo[16];
    /// The numbers of the module's channels, inputs and outputs, with commas between them. An item
    /// that is no number counts as 0, and so does an empty list.
    char ChnList[40];
    char IOInList[40];
    char IOOutList[40];
    char Reserved1[40];
    std::uint32_t Capability;  ///< See DeviceCapability.
    std::int32_t DevType;      ///< See DeviceType.
    std::int32_t RelationValue;
    std::uint8_t MainDev;   ///< Not 0 for the vehicle's main device.
    std::uint8_t Protocol;  ///< See DeviceProtocol.
    std::uint8_t AuxByte;
    std::uint8_t DiskType;
    std::uint8_t FactoryType;
    std::uint8_t Reserved2;
    std::uint8_t FixGps1;
    std::uint8_t FixGps2;
    std::int32_t Online;  ///< 0 is offline.
    std::int32_t FixGps3;
    std::int32_t FixGps4;
    /// The kind part. No tag says which layout it has: each reader assumes its own.
    union {
        _tagMdvrKindPart Mdvr;
        _tagDvsKindPart Dvs;
        _tagTipKindPart Tip;
    };
    char Remark[60];
};
static_assert(sizeof(_tagGPSVehiDevRelation) == 960);
static_assert(offsetof(_tagGPSVehiDevRelation, VehiIDNO) == 4);
static_assert(offsetof(_tagGPSVehiDevRelation, DevIDNO) == 36);
static_assert(offsetof(_tagGPSVehiDevRelation, SimNo) == 68);
static_assert(offsetof(_tagGPSVehiDevRelation, ChnList) == 84);
static_assert(offsetof(_tagGPSVehiDevRelation, IOInList) == 124);
static_assert(offsetof(_tagGPSVehiDevRelation, IOOutList) == 164);
static_assert(offsetof(_tagGPSVehiDevRelation, Capability) == 244);
static_assert(offsetof(_tagGPSVehiDevRelation, DevType) == 248);
static_assert(offsetof(_tagGPSVehiDevRelation, RelationValue) == 252);
static_assert(offsetof(_tagGPSVehiDevRelation, MainDev) == 256);
static_assert(offsetof(_tagGPSVehiDevRelation, Protocol) == 257);
static_assert(offsetof(_tagGPSVehiDevRelation, AuxByte) == 258);
static_assert(offsetof(_tagGPSVehiDevRelation, DiskType) == 259);
static_assert(offsetof(_tagGPSVehiDevRelation, FactoryType) == 260);
static_assert(offsetof(_tagGPSVehiDevRelation, FixGps1) == 262);
static_assert(offsetof(_tagGPSVehiDevRelation, FixGps2) == 263);
static_assert(offsetof(_tagGPSVehiDevRelation, Online) == 264);
static_assert(offsetof(_tagGPSVehiDevRelation, FixGps3) == 268);
static_assert(offsetof(_tagGPSVehiDevRelation, FixGps4) == 272);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.ChnNameCount) == 277);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.IONameHigh) == 472);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.IOName) == 536);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.ChnName) == 664);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.Ext.ExtName1) == 728);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.Ext.ExtName7) == 824);
static_assert(offsetof(_tagGPSVehiDevRelation, Mdvr.Ext.ExtName5More) == 860);
static_assert(offsetof(_tagGPSVehiDevRelation, Dvs.DvsIOName) == 532);
static_assert(offsetof(_tagGPSVehiDevRelation, Dvs.DvsChnName) == 724);
static_assert(offsetof(_tagGPSVehiDevRelation, Dvs.Ext.DvsExtName6) == 788);
static_assert(offsetof(_tagGPSVehiDevRelation, Dvs.Ext.DvsExtName7) == 804);
static_assert(offsetof(_tagGPSVehiDevRelation, Dvs.Ext.DvsChnNameCount) == 821);
static_assert(offsetof(_tagGPSVehiDevRelation, Tip.TipState) == 276);
static_assert(offsetof(_tagGPSVehiDevRelation, Tip.TipText1) == 277);
static_assert(offsetof(_tagGPSVehiDevRelation, Tip.TipText2) == 296);
static_assert(offsetof(_tagGPSVehiDevRelation, Tip.TipText3) == 376);
static_assert(offsetof(_tagGPSVehiDevRelation, Tip.TipKind) == 632);
static_assert(offsetof(_tagGPSVehiDevRelation, Remark) == 900);

/// An element of the arrays of numbers that the two managers hand out. Always terminated.
struct _tagGPSDeviceIDNO {
    char IDNO[32];
};
static_assert(sizeof(_tagGPSDeviceIDNO) == 32);
