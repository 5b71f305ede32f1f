/// The numbering of alarms that both libraries share.
///
/// A device reports the start of an alarm under a start type and, for most alarms, its end under a
/// paired end type. No number is both. What an alarm means is the devices' and servers' business,
/// so most start types are named by their number.
#pragma once

/// The start types.
enum AlarmStartType : int {
    ALARM_TYPE_NONE = -1,  ///< Stands where there is no type, as for an alarm without an end.
    ALARM_TYPE_1 = 1,
    ALARM_TYPE_2 = 2,
    ALARM_TYPE_3 = 3,
    ALARM_TYPE_4 = 4,
    ALARM_TYPE_5 = 5,
    ALARM_TYPE_6 = 6,
    ALARM_TYPE_7 = 7,
    ALARM_TYPE_8 = 8,
    ALARM_TYPE_9 = 9,
    ALARM_TYPE_10 = 10,
    ALARM_TYPE_OVERSPEED = 11,
    ALARM_TYPE_12 = 12,
    ALARM_TYPE_13 = 13,
    ALARM_TYPE_14 = 14,
    ALARM_TYPE_15 = 15,
    ALARM_TYPE_16 = 16,
    ALARM_TYPE_17 = 17,
    ALARM_TYPE_18 = 18,
    ALARM_TYPE_IO_1 = 19,
    ALARM_TYPE_IO_2 = 20,
    ALARM_TYPE_IO_3 = 21,
    ALARM_TYPE_IO_4 = 22,
    ALARM_TYPE_IO_5 = 23,
    ALARM_TYPE_IO_6 = 24,
    ALARM_TYPE_IO_7 = 25,
    ALARM_TYPE_IO_8 = 26,
    ALARM_TYPE_27 = 27,
    ALARM_TYPE_28 = 28,
    ALARM_TYPE_29 = 29,
    ALARM_TYPE_30 = 30,
    ALARM_TYPE_31 = 31,
    ALARM_TYPE_32 = 32,
    ALARM_TYPE_33 = 33,
    ALARM_TYPE_34 = 34,
    ALARM_TYPE_35 = 35,
    ALARM_TYPE_36 = 36,
    ALARM_TYPE_37 = 37,
    ALARM_TYPE_38 = 38,
    ALARM_TYPE_DISK1_STATE = 39,
    ALARM_TYPE_DISK2_STATE = 40,
    ALARM_TYPE_IO_9 = 41,
    ALARM_TYPE_IO_10 = 42,
    ALARM_TYPE_IO_11 = 43,
    ALARM_TYPE_IO_12 = 44,
    ALARM_TYPE_45 = 45,
    ALARM_TYPE_46 = 46,
    ALARM_TYPE_47 = 47,
    ALARM_TYPE_48 = 48,
    ALARM_TYPE_49 = 49,
    ALARM_TYPE_67 = 67,
    ALARM_TYPE_101 = 101,
    ALARM_TYPE_102 = 102,
    ALARM_TYPE_103 = 103,
    ALARM_TYPE_104 = 104,
    ALARM_TYPE_105 = 105,
    ALARM_TYPE_106 = 106,
    ALARM_TYPE_107 = 107,
    ALARM_TYPE_108 = 108,
    ALARM_TYPE_109 = 109,
    ALARM_TYPE_110 = 110,
    ALARM_TYPE_111 = 111,
    ALARM_TYPE_114 = 114,
    ALARM_TYPE_115 = 115,
    ALARM_TYPE_116 = 116,
    ALARM_TYPE_127 = 127,
    ALARM_TYPE_129 = 129,
    ALARM_TYPE_130 = 130,
    ALARM_TYPE_151 = 151,
    ALARM_TYPE_153 = 153,
    ALARM_TYPE_155 = 155,
    ALARM_TYPE_157 = 157,
    ALARM_TYPE_159 = 159,
    ALARM_TYPE_161 = 161,
    ALARM_TYPE_162 = 162,
    ALARM_TYPE_164 = 164,
    ALARM_TYPE_166 = 166,
    ALARM_TYPE_168 = 168,
    ALARM_TYPE_200 = 200,
    ALARM_TYPE_201 = 201,
    ALARM_TYPE_202 = 202,
    ALARM_TYPE_203 = 203,
    ALARM_TYPE_204 = 204,
    ALARM_TYPE_205 = 205,
    ALARM_TYPE_206 = 206,
    ALARM_TYPE_207 = 207,
    ALARM_TYPE_208 = 208,
    ALARM_TYPE_209 = 209,
    ALARM_TYPE_210 = 210,
    ALARM_TYPE_211 = 211,
    ALARM_TYPE_212 = 212,
    ALARM_TYPE_213 = 213,
    ALARM_TYPE_214 = 214,
    ALARM_TYPE_215 = 215,
    ALARM_TYPE_216 = 216,
    ALARM_TYPE_217 = 217,
    ALARM_TYPE_218 = 218,
    ALARM_TYPE_219 = 219,
    ALARM_TYPE_300 = 300,
    ALARM_TYPE_301 = 301,
    ALARM_TYPE_302 = 302,
    ALARM_TYPE_303 = 303,
    ALARM_TYPE_304 = 304,
    ALARM_TYPE_305 = 305,
    ALARM_TYPE_306 = 306,
    ALARM_TYPE_307 = 307,
    ALARM_TYPE_308 = 308,
    ALARM_TYPE_309 = 309,
    ALARM_TYPE_310 = 310,
    ALARM_TYPE_311 = 311,
};

/// Consecutive start types whose end types lie equally far above them.
struct AlarmTypeRange {
    int First;
    int Last;
    int EndDistance;  ///< 0 when they have no end types.
};

/// The whole numbering, in ascending order.
inline constexpr AlarmTypeRange kAlarmTypeRanges[] = {
    {1, 16, 50},   {17, 17, 0},   {18, 34, 50},  {35, 40, 0},    {41, 44, 50},
    {45, 47, 40},  {48, 48, 0},   {49, 49, 50},  {67, 67, 0},    {101, 111, 0},
    {114, 116, 0}, {127, 127, 0}, {129, 130, 0}, {151, 151, 1},  {153, 153, 1},
    {155, 155, 1}, {157, 157, 1}, {159, 159, 1}, {161, 161, 0},  {162, 162, 1},
    {164, 164, 1}, {166, 166, 1}, {168, 168, 1}, {200, 219, 50}, {300, 311, 50},
};

/// The end type of a start type; ALARM_TYPE_NONE when it has none, and for any other number.
constexpr int EndTypeOf(int startType) {
    for (const AlarmTypeRange& range : kAlarmTypeRanges) {
        if (startType >= range.First && startType <= range.Last && range.EndDistance != 0)
            return startType + range.EndDistance;
    }
    return ALARM_TYPE_NONE;
}

/// The start type of a start type or an end type; ALARM_TYPE_NONE for any other number.
constexpr int StartTypeOf(int type) {
    for (const AlarmTypeRange& range : kAlarmTypeRanges) {
        if (type >= range.First && type <= range.Last)
            return type;
        if (type >= range.First + range.EndDistance && type <= range.Last + range.EndDistance)
            return type - range.EndDistance;
    }
    return ALARM_TYPE_NONE;
}
