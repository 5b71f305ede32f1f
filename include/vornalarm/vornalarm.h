/// All of libvornalarm, the library behind the client's alarm plug-ins.
///
/// - Start it with PA_SetModule, PA_SetLangPath, PA_SetAlarmActionFilePath and PA_Initialize, in
///   that order. It reads the fleet and the settings from libvorndu, which the client starts too.
/// - A result of 0 is done and 1 is refused, unless the export says otherwise. A null record or
///   callback is refused.
/// - The library takes no lock: call it from one thread. Only PA_FormatAlarmString may run on
///   several at once.
/// - A callback runs inside the export, on the caller's thread, and may call the exports. The
///   record that it is given lives only for the call.
/// - A text field of a record is read within its width, terminated or not.
/// - "Text n" is the text with id n in this library's language, which need not be libvorndu's.
/// - Alarm types are those of <vorndu/alarm_types.h>: start types, most with an end type.
#pragma once

#include <cstddef>
#include <cstdint>

#include <vornplatform/vornplatform.h>

#if !defined(_WIN32)
#define VORNALARM_API extern "C" __attribute__((visibility("default")))
#elif defined(vornalarm_EXPORTS)
#define VORNALARM_API extern "C" __declspec(dllexport)
#else
#define VORNALARM_API extern "C" __declspec(dllimport)
#endif

// ---- Start-up ----

/// Names the module whose folder holds the folder "language". Always answers 0.
VORNALARM_API int WINAPI PA_SetModule(HMODULE module);

/// Chooses the language file `<the module's folder>\language\<languageName>`, or "english" there
/// when that does not exist. When neither opens, the language stays and the answer is still 0.
/// Refused when no module is set or its path cannot be had.
VORNALARM_API int WINAPI PA_SetLangPath(const WCHAR* languageName);

/// Sets what is put in front of the action files' names, without a separator; at first nothing, so
/// that they lie in the current folder. It counts from the next PA_Initialize or
/// PA_ReloadAlarmAction.
VORNALARM_API int WINAPI PA_SetAlarmActionFilePath(const WCHAR* prefix);

/// Registers the alarm types, named in the language of this moment, and loads the action files into
/// a new store. It may be called again. Refused only when there is no memory for the store.
VORNALARM_API int WINAPI PA_Initialize();

/// Has no effect: everything is freed when the library unloads.
VORNALARM_API int WINAPI PA_UnInitialize();

/// Has no effect. Messages 0 to 6 are accepted, and all others refused.
VORNALARM_API int WINAPI PA_SendMsg(unsigned int message, int param1, int param2);

// ---- Alarms and their texts ----

/// One alarm, as the client received it. What the parameters mean depends on the type.
struct _tagAlarmInfo {
    std::uint8_t Reserved1[40];
    std::uint32_t SpeedFuel;  ///< Bits 0 to 13: the speed at the alarm, in 0.1 km/h.
    std::uint8_t Reserved2[68];
    std::int16_t AlarmType;
    std::int16_t AlarmParam;  ///< A sub-kind, channel mask, input, disk or duration.
    std::int32_t Param1;
    std::int32_t Param2;
    std::int32_t Param3;
    std::int32_t Param4;
    char Desc[256];            ///< In the calling thread's ANSI code page.
    std::int16_t AlarmParam2;  ///< The kind of an alarm of type 130.
    std::uint8_t Reserved3[6];
    char Desc2[320];  ///< In the calling thread's ANSI code page; of types 110 and 130.
};
static_assert(sizeof(_tagAlarmInfo) == 716);
static_assert(offsetof(_tagAlarmInfo, SpeedFuel) == 40);
static_assert(offsetof(_tagAlarmInfo, AlarmType) == 112);
static_assert(offsetof(_tagAlarmInfo, AlarmParam) == 114);
static_assert(offsetof(_tagAlarmInfo, Param1) == 116);
static_assert(offsetof(_tagAlarmInfo, Param4) == 128);
static_assert(offsetof(_tagAlarmInfo, Desc) == 132);
static_assert(offsetof(_tagAlarmInfo, AlarmParam2) == 388);
static_assert(offsetof(_tagAlarmInfo, Desc2) == 396);

/// What the client shows for an alarm.
struct _tagAlarmText {
    WCHAR Text[260];       ///< Cut to 259 characters, and terminated.
    std::int32_t EndFlag;  ///< As a rule, 0 for the start of an alarm and 1 for its end.
};
static_assert(sizeof(_tagAlarmText) == 524);
static_assert(offsetof(_tagAlarmText, EndFlag) == 520);

/// Answers 1 when the alarm's type is registered, whatever the vehicle; else 0.
VORNALARM_API int WINAPI PA_IsShowAlarm(const _tagAlarmInfo* alarm);

/// Writes the text of an alarm that the device with this id raised, and its detail if it has one.
///
/// When no vehicle holds the device, or the vehicle's main device is missing or answers
/// DEVINT_TYPE2_PROTOCOL2, the text is a generic one: mostly text 31001 and the type's number.
/// Otherwise nothing at all is written for types 101 to 108, 111, 114, 115 and 132, and a
/// driver-information alarm (type 116) also stores the driver's texts in the vehicle.
///
/// A detail is padded with zeros to exactly `detailLen` characters. **One that fills the buffer has
/// no terminator.** The buffer is left alone when the alarm has no detail, and may be null.
VORNALARM_API int WINAPI PA_FormatAlarmString(const _tagAlarmInfo* alarm, int devID,
                                              _tagAlarmText* text, WCHAR* detail, int detailLen);

// ---- The registry of alarm types ----

/// One registered alarm.
struct _tagAlarmTypeInfo {
    std::int32_t StartType;
    std::int32_t EndType;  ///< -1 when the alarm has no end.
    WCHAR Name[260];       ///< Empty for some types.
};
static_assert(sizeof(_tagAlarmTypeInfo) == 528);
static_assert(offsetof(_tagAlarmTypeInfo, Name) == 8);

using AlarmShieldCallback = void(CALLBACK*)(void* user, const _tagAlarmTypeInfo* info);

/// Calls back once for each registered alarm, by ascending start type. Calls nothing when `user` or
/// the callback is null. Always answers 0.
VORNALARM_API int WINAPI PA_GetAlarmShield(void* user, AlarmShieldCallback callback);

/// Answers 1 when this start or end type is registered, and then copies its record unless `out` is
/// null; else 0.
VORNALARM_API int WINAPI PA_FindAlarmShield(int alarmType, _tagAlarmTypeInfo* out);

// ---- The alarms of a vehicle ----

/// One alarm that a vehicle supports.
struct _tagAlarmLinkInfo {
    WCHAR Name[260];  ///< For an IO input, the vehicle's name of that input.
    std::int32_t AlarmType;
    _tagAlarmInfo Alarm;  ///< All zero but for its type.
};
static_assert(sizeof(_tagAlarmLinkInfo) == 1240);
static_assert(offsetof(_tagAlarmLinkInfo, AlarmType) == 520);
static_assert(offsetof(_tagAlarmLinkInfo, Alarm) == 524);

using AlarmLinkInfoCallback = void(CALLBACK*)(void* user, const _tagAlarmLinkInfo* info);

/// Calls back for each start type that the vehicle supports and that has a name, in ascending
/// order. What it supports follows from its devices, the server's generation and the settings as
/// they are now; with feature bit 13 it is nothing. Refused when no vehicle has the id.
VORNALARM_API int WINAPI PA_GetAlarmLinkInfo(int vehicleID, void* user,
                                             AlarmLinkInfoCallback callback);

/// An alarm with the device that raised it.
struct _tagAlarmDevInfo {
    char DevIDNO[32];
    _tagAlarmInfo Alarm;
};
static_assert(sizeof(_tagAlarmDevInfo) == 748);
static_assert(offsetof(_tagAlarmDevInfo, Alarm) == 32);

/// The handling classes. What to do with each is up to the client.
enum AlarmHandleClass : int {
    ALARM_HANDLE_NONE = 0,  ///< An unknown device, or a type that the user has shielded.
    ALARM_HANDLE_TYPE_17_OR_67 = 1,
    ALARM_HANDLE_TYPE_127 = 2,
    ALARM_HANDLE_TYPE_129 = 3,
    ALARM_HANDLE_TYPE_18 = 4,         ///< Its start or its end, with feature bit 0.
    ALARM_HANDLE_FEATURE_BIT_13 = 8,  ///< Any type, with that bit and without bit 0.
    ALARM_HANDLE_SUPPORTED = 9,       ///< The device's vehicle supports the type.
    ALARM_HANDLE_TYPE_130 = 12,       ///< When configuration key 75 is set.
    ALARM_HANDLE_TYPE_162 = 13,
    ALARM_HANDLE_OTHER = 14,
};

/// Answers the first AlarmHandleClass that fits; the shield is asked only after classes 1 to 8.
/// The device must be known to the device manager. A null record gets ALARM_HANDLE_NONE.
VORNALARM_API int WINAPI PA_GetAlarmHandle(const _tagAlarmDevInfo* alarm);

// ---- Alarm actions ----
//
// What the client does when an alarm arrives, for each vehicle and once as a default. The library
// keeps the actions without interpreting them, reserved bytes included, in the files "action_ex"
// and "default_ex". Files of the older form, "action" and "default", are converted when they are
// found, and deleted once their content is safe in the new ones. One that cannot be deleted gets a
// sibling ending in ".converted", which keeps it from being converted again.
//
// Every export that sets an action replaces its file at once and in one step. When that fails, or
// the file is there but could not be read, it answers 1; the store keeps the change, and the next
// save of that file writes it. Before PA_Initialize there is no store, and all are refused.

/// The action for one alarm. The factory default is all zero but for the three values given,
/// and wholly zero for types 168, 216, 310 and 311.
struct _tagAlarmActionSlot {
    std::int32_t SlotValue;
    std::uint32_t ChannelMask;  ///< Bit n - 1 for channel n.
    std::uint8_t SlotByte;
    char SlotText[32];
    std::uint8_t Reserved1[3];
    std::int32_t SlotCount;  ///< 3.
    std::int16_t SlotWord1;  ///< 30.
    std::uint8_t Reserved2[2];
    std::int16_t SlotWord2;  ///< 30.
    std::uint8_t Reserved3[10];
    std::uint8_t SlotFlags;  ///< Bits 0 to 5.
    std::uint8_t Reserved4[27];
};
static_assert(sizeof(_tagAlarmActionSlot) == 92);
static_assert(offsetof(_tagAlarmActionSlot, SlotByte) == 8);
static_assert(offsetof(_tagAlarmActionSlot, SlotText) == 9);
static_assert(offsetof(_tagAlarmActionSlot, SlotCount) == 44);
static_assert(offsetof(_tagAlarmActionSlot, SlotWord1) == 48);
static_assert(offsetof(_tagAlarmActionSlot, SlotWord2) == 52);
static_assert(offsetof(_tagAlarmActionSlot, SlotFlags) == 64);

/// All the actions of one vehicle, or the default ones. "action_ex" is a row of these by ascending
/// VehiID, and "default_ex" is one.
struct _tagAlarmDevAction {
    std::int32_t VehiID;
    std::int32_t ArmEnable;  ///< 1 in the factory default.
    std::int32_t ArmBegin;   ///< 0 in the factory default.
    std::int32_t ArmEnd;     ///< 86399, the last second of a day, in the factory default.
    _tagAlarmActionSlot Slots[146];
};
static_assert(sizeof(_tagAlarmDevAction) == 13448);
static_assert(offsetof(_tagAlarmDevAction, Slots) == 16);

/// One alarm's action, with the three values that all the actions of its vehicle share.
/// An end type shares the slot of its start type, and some registered types have no slot.
struct _tagAlarmAction {
    std::int32_t VehiID;
    std::int32_t AlarmType;
    std::int32_t ArmEnable;
    std::int32_t ArmBegin;
    std::int32_t ArmEnd;
    _tagAlarmActionSlot Slot;
};
static_assert(sizeof(_tagAlarmAction) == 112);
static_assert(offsetof(_tagAlarmAction, Slot) == 20);

/// Takes VehiID and AlarmType, and fills in the rest from the vehicle's actions, or from the
/// default when it has none; AlarmType becomes the start type. Refused unless the vehicle exists
/// and supports the type.
VORNALARM_API int WINAPI PA_GetDevAction(_tagAlarmAction* action);

/// Gives the action of the first record to the vehicles that the `count` records name. A vehicle
/// without actions starts from the default. The first record is read whatever the count.
/// Before PA_Initialize, and for a type that is not registered, it does nothing and answers 0.
VORNALARM_API int WINAPI PA_SetDevAction(int count, const _tagAlarmAction* actions);

/// Takes AlarmType, and fills in all but VehiID from the default; AlarmType becomes the start type.
/// A type without a slot leaves the record as it is. Refused for a type that is not registered.
VORNALARM_API int WINAPI PA_GetDefultAction(_tagAlarmAction* action);

/// Changes the default. Refused for a type that is not registered.
VORNALARM_API int WINAPI PA_SetDefultAction(const _tagAlarmAction* action);

/// Sets one vehicle's action. Refused for a negative VehiID and a type that is not registered.
VORNALARM_API int WINAPI PA_UpdateAction(_tagAlarmAction* action);

/// Reads the files again, under the prefix as it is now. Vehicles whose actions are already held
/// keep them; the default is replaced by the file's, but for changes that wait to be saved to that
/// same file. Held actions are saved under a new prefix too: for another user, call PA_Initialize.
VORNALARM_API int WINAPI PA_ReloadAlarmAction();
