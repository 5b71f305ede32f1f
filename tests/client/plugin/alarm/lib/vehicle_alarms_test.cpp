// The alarms that a vehicle supports, and the handling classes that follow from them.

#include <map>
#include <set>
#include <vector>

#include "support/alarm_plugin.h"
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

using Names = std::map<int, std::string>;
using Devices = std::vector<_tagGPSVehiDevRelation>;

constexpr int kVehicle = 1;

// The right-hand names win where both have a type, so the order of a sum matters: adding protocol8
// to always replaces the name of type 2.
Names operator+(Names names, const Names& more) {
    for (const auto& [type, name] : more)
        names[type] = name;
    return names;
}

/// Consecutive types, named by consecutive texts.
Names Texts(int firstType, int firstText, int count = 1) {
    // Texts(2, 31004, 3) names type 2 <31004>, type 3 <31005> and type 4 <31006>.
    Names names;
    for (int n = 0; n < count; ++n)
        names[firstType + n] = "<" + std::to_string(firstText + n) + ">";
    return names;
}

/// The device "D<id>", with one IO input.
_tagGPSVehiDevRelation Device(int type, int protocol = 0, int id = 11) {
    _tagGPSVehiDevRelation device = test::DeviceRecord(id, "D" + std::to_string(id), "V1");
    device.DevType = type;
    device.Protocol = static_cast<std::uint8_t>(protocol);
    test::SetField(device.IOInList, "1");
    return device;
}

/// Gives both managers the devices, as those of the fleet's only vehicle.
void Register(const Devices& devices,
              const _tagGPSDevInfo& vehicle = test::VehicleRecord(kVehicle)) {
    // Drops the vehicles of an earlier call, so that cases in one test do not add up.
    test::RegisterFleet({});
    test::RegisterVehicle("V1", vehicle, devices);
    // The device manager keeps its own records: handling classes depend on it, besides what the
    // vehicle supports.
    test::RegisterDevices(devices);
}

// The alarms that the plugin lists for the vehicle, by type. The call must succeed even if it
// lists none.
Names LinkInfo(int vehicle) {
    Names names;
    // The lambda captures nothing, since it has to convert to a plain callback pointer; the map
    // travels through the user pointer instead.
    const auto collect = [](void* user, const _tagAlarmLinkInfo* info) CALLBACK {
        Names& seen = *static_cast<Names*>(user);
        // Types must arrive in rising order without repeats. The map would hide both faults, so
        // each type is compared with the highest one so far.
        EXPECT_TRUE(seen.empty() || seen.rbegin()->first < info->AlarmType);
        EXPECT_EQ(info->Alarm.AlarmType, info->AlarmType);
        seen[info->AlarmType] = test::Utf8(info->Name);
    };
    EXPECT_EQ(PA_GetAlarmLinkInfo(vehicle, &names, collect), 0);
    return names;
}

int GetDevAction(int vehicle, int type) {
    _tagAlarmAction action{vehicle, type, 0, 0, 0, {}};
    return PA_GetDevAction(&action);
}

/// The start and end types for which the vehicle has an action to give.
std::set<int> SupportedTypes(int vehicle) {
    // The range runs from below zero to beyond 361, the end of type 311, so that an action given
    // for an unexpected type is noticed.
    std::set<int> types;
    for (int type = -1; type < 400; ++type) {
        if (GetDevAction(vehicle, type) == 0)
            types.insert(type);
    }
    return types;
}

// Listings name mostly start types, while actions are given for end types as well. ALARM_TYPE_NONE
// is taken out because it stands for no type that could be asked about.
std::set<int> WithEndTypes(const Names& names) {
    std::set<int> types;
    for (const auto& [type, name] : names)
        types.insert({type, EndTypeOf(type)});
    types.erase(ALARM_TYPE_NONE);
    return types;
}

// The default number is that of Device's default id, 11, so a test with one default device need
// not name it.
int HandleClass(int type, std::string_view idno = "D11") {
    _tagAlarmDevInfo alarm{{}, test::AlarmOfType(type)};
    test::SetField(alarm.DevIDNO, idno);
    return PA_GetAlarmHandle(&alarm);
}

// The client is started before the plugin, and anew for each test.
class VehicleAlarms : public testing::Test {
protected:
    VehicleAlarms() {
        test::StartClient();
        test::StartAlarmPlugin();
    }
};

TEST_F(VehicleAlarms, FollowFromTheDevicesTheServerAndTheSettings) {
    const Names always = Texts(2, 31004, 3) + Texts(10, 31012) + Texts(15, 31024);
    // Replaces the plain name of type 2 and adds type 48. It applies only when the vehicle's first
    // device has protocol 8.
    const Names protocol8 = {{2, "<31004>(1)<64008>"}, {48, "<31004>(5)<64008>"}};
    const Names input = {{19, "IO_ 1"}};
    // Type 18 is missing as soon as one of the devices is a video server, type 3, and so are the
    // fences and all the sets below.
    const Names noDvs = always + Texts(18, 31025);
    const Names fences = Texts(27, 31027, 2);
    const Names type1 = noDvs + Texts(6, 31008) + Texts(11, 31013) + Texts(14, 31023) +
                        Texts(9, 31011) + Texts(155, 31142) + Texts(157, 31143) +
                        Texts(159, 31144) + Texts(162, 31157) + Texts(166, 31159) +
                        Texts(168, 31166);
    const Names allFences = fences + Texts(29, 31029, 6);
    // These need a device of type 1 and a view mode other than 0.
    const Names viewMode =
        Texts(46, 31068, 2) + Texts(49, 31072) + Texts(151, 30048) + Texts(153, 30049);
    // Needs protocol 6 and the view mode together: the row with protocol 6 and the view mode off
    // lacks it.
    const Names type216 = Texts(216, 30051);
    // Needs a V7 server and protocol 6, which may be that of the second device, but not of a
    // device of type 4. Both 17 and 67 are listed here, under the same name.
    const Names v7 = Texts(200, 84100, 16) + Texts(217, 84117, 3) + Texts(300, 31148, 8) +
                     Texts(308, 31164) + Texts(309, 31162, 2) + Texts(311, 31165) +
                     Texts(17, 31025) + Texts(67, 31025);

    // Bits that a case combines. With none set, the server is not V7, the view mode is 3 and fence
    // alarms are on.
    enum Setting { kV7 = 1, kViewModeOff = 2, kFencesOff = 4 };
    // Every device has an input, yet input alarms follow the first device alone: with type 4
    // first, the input of a second device of type 1 is not offered.
    const struct {
        const char* What;
        Devices Fitted;
        int Settings;
        Names Expected;
    } cases[] = {
        {"no devices", {}, 0, noDvs + fences},
        {"type 4", {Device(4, 6)}, kV7, noDvs + fences},
        {"type 2", {Device(2)}, kFencesOff, noDvs + input},
        {"type 2, protocol 2", {Device(2, 2)}, 0, noDvs + fences},
        {"video server", {Device(3, 8)}, 0, always + protocol8 + input},
        {"video server second", {Device(1, 6), Device(3, 8, 12)}, kV7, always + input},
        {"type 1", {Device(1)}, kV7, type1 + allFences + viewMode + input},
        {"type 1 second", {Device(4), Device(1, 0, 12)}, kViewModeOff, type1 + allFences},
        {"protocol 6", {Device(1, 6)}, kFencesOff, type1 + viewMode + type216 + input},
        {"protocol 6, V7", {Device(1, 6)}, kV7 | kViewModeOff | kFencesOff, type1 + v7 + input},
        {"everything",
         {Device(1, 8), Device(2, 6, 12)},
         kV7,
         type1 + protocol8 + allFences + viewMode + type216 + v7 + input},
    };
    for (const auto& [what, devices, settings, expected] : cases) {
        SCOPED_TRACE(what);
        // All three settings are written for each case, because they would otherwise carry over
        // from the one before.
        COMMONSVRVER_SetSvrVer((settings & kV7) != 0 ? SERVER_VERSION_V7 : 0);
        COMMONINI_WriteIniInt(INI_KEY_LAYOUT_VIEW_MODE, (settings & kViewModeOff) != 0 ? 0 : 3);
        COMMONINI_WriteIniInt(INI_KEY_DISABLE_FENCE_ALARM, (settings & kFencesOff) != 0);
        Register(devices);
        EXPECT_EQ(LinkInfo(kVehicle), expected);
        EXPECT_EQ(SupportedTypes(kVehicle), WithEndTypes(expected));
    }
}

TEST_F(VehicleAlarms, NameTwelveInputsAfterTheVehicleAndReportNoTypeWithoutAName) {
    // A video server keeps the other supported types down to five, so the inputs stand out.
    _tagGPSVehiDevRelation device = Device(3);
    test::SetField(device.IOInList, "1,2,3,4,5,6,7,8,9,10,11,12,13,14");
    _tagGPSDevInfo vehicle = test::VehicleRecord(kVehicle);
    // Index 7 is the eighth input, type 26. The names of the ninth and later inputs are in
    // IONameHigh, whose index 0 belongs to type 41.
    test::SetField(vehicle.Layout1.IOName[7], "door");
    test::SetField(vehicle.Layout1.IONameHigh[0], "horn");
    Register({device}, vehicle);
    // The empty language leaves types 2, 3, 4, 10 and 15 without names. Input names do not depend
    // on it.
    test::WriteFile(_T("C:\\Client\\language\\empty"), "");
    PA_SetLangPath(_T("empty"));

    const Names names = LinkInfo(kVehicle);
    EXPECT_THAT(names, ElementsAre(Key(19), Key(20), Key(21), Key(22), Key(23), Key(24), Key(25),
                                   Key(26), Key(41), Key(42), Key(43), Key(44)));
    EXPECT_EQ(names.at(26), "door");
    EXPECT_EQ(names.at(41), "horn");
    EXPECT_EQ(names.at(44), "IO_ 12");
    // Types without a name are not listed but still have actions, so they are added back here.
    EXPECT_EQ(SupportedTypes(kVehicle),
              WithEndTypes(names + Names{{2, ""}, {3, ""}, {4, ""}, {10, ""}, {15, ""}}));
}

TEST_F(VehicleAlarms, AreNoneWithoutTheVehicleOrWithFeatureBit13) {
    Register({Device(1)});
    // A missing callback is refused even for a known vehicle, and an unknown vehicle is refused
    // without a call.
    EXPECT_EQ(PA_GetAlarmLinkInfo(kVehicle, this, nullptr), 1);
    EXPECT_EQ(
        PA_GetAlarmLinkInfo(2, this, [](void*, const _tagAlarmLinkInfo*) CALLBACK { FAIL(); }), 1);
    // Shows that actions are given at all, so that the empty sets below mean something.
    ASSERT_EQ(GetDevAction(kVehicle, 2), 0);
    EXPECT_THAT(SupportedTypes(2), IsEmpty());

    // Unlike an unknown vehicle, this one still gives a successful listing, only without entries.
    COMMONVERSION_SetVersionValue(1 << 13);
    EXPECT_THAT(LinkInfo(kVehicle), IsEmpty());
    EXPECT_THAT(SupportedTypes(kVehicle), IsEmpty());
}

// The callback starts a second listing while the first is under way. The first must go on with its
// own vehicle's alarms, not with those of the vehicle asked about last.
TEST_F(VehicleAlarms, AreListedInFullThoughACallbackAsksAboutAnotherVehicle) {
    test::RegisterFleet({test::MakeVehicle("V1", test::VehicleRecord(kVehicle), {Device(1)}),
                         test::MakeVehicle("V2", test::VehicleRecord(2), {Device(3, 0, 12)})});
    Names names;
    const auto askAboutAnother = [](void* user, const _tagAlarmLinkInfo* info) CALLBACK {
        EXPECT_EQ(GetDevAction(2, 2), 0);
        // The five types that a video server leaves, and type 19 for its one input.
        EXPECT_EQ(LinkInfo(2).size(), 6u);
        (*static_cast<Names*>(user))[info->AlarmType] = test::Utf8(info->Name);
    };
    EXPECT_EQ(PA_GetAlarmLinkInfo(kVehicle, &names, askAboutAnother), 0);
    EXPECT_EQ(names, LinkInfo(kVehicle));
}

TEST_F(VehicleAlarms, HaveTheDefaultActionUntilTheVehicleHasItsOwn) {
    Register({Device(1)});
    // The default is set without a vehicle, under id 0, and serves those that have no action of
    // their own.
    _tagAlarmAction standard{0, 11, 1, 10, 20, {}};
    standard.Slot.SlotValue = 5;
    ASSERT_EQ(PA_SetDefultAction(&standard), 0);
    const auto overspeedAction = [] {
        // Asks by the end type, 61. The answer comes back under the start type, 11, and with the
        // vehicle's id in place of the default's 0.
        _tagAlarmAction action{kVehicle, 61, 0, 0, 0, {}};
        EXPECT_EQ(PA_GetDevAction(&action), 0);
        return std::vector{action.VehiID, action.AlarmType, action.ArmEnd, action.Slot.SlotValue};
    };
    EXPECT_THAT(overspeedAction(), ElementsAre(kVehicle, 11, 20, 5));

    _tagAlarmAction own{kVehicle, 11, 1, 10, 30, {}};
    own.Slot.SlotValue = 6;
    ASSERT_EQ(PA_SetDevAction(1, &own), 0);
    // Starting the plugin again shows that the vehicle's action has been kept and takes precedence
    // over the default.
    test::StartAlarmPlugin();
    EXPECT_THAT(overspeedAction(), ElementsAre(kVehicle, 11, 30, 6));
}

TEST_F(VehicleAlarms, GetTheFirstHandlingClassThatFits) {
    Register({Device(2)});
    // Shielding goes by the exact type: 3 is shielded but its end 53 is not, and 68 is although
    // its start 18 is not.
    int shielded[] = {3, 17, 68};
    COMMONSHIELD_SetListAlarmShield(shielded, 3);

    constexpr int kFeatureBits[] = {0, 1 << 0, 1 << 13, 1 << 0 | 1 << 13};
    // The columns show which rule comes first. Type 17 is class 1 even though shielded. Bit 0
    // makes 68 class 4 before its shielding counts. Bit 13 alone gives 8 to most types, but with
    // bit 0 also set it only takes away support, so 53 falls from 9 to 14.
    const struct {
        int Type;
        int Classes[4];  // By kFeatureBits.
    } cases[] = {
        {17, {1, 1, 1, 1}},       {67, {1, 1, 1, 1}},     {127, {2, 2, 2, 2}},
        {129, {3, 3, 3, 3}},      {18, {9, 4, 8, 4}},     {68, {0, 4, 8, 4}},
        {3, {0, 0, 8, 0}},        {53, {9, 9, 8, 14}},    {130, {12, 12, 8, 12}},
        {162, {13, 13, 8, 13}},   {163, {14, 14, 8, 14}}, {-5, {14, 14, 8, 14}},
        {32767, {14, 14, 8, 14}},
    };
    for (int column = 0; column < 4; ++column) {
        COMMONVERSION_SetVersionValue(kFeatureBits[column]);
        for (const auto& [type, classes] : cases)
            EXPECT_EQ(HandleClass(type), classes[column]) << "type " << type << ", " << column;
    }

    COMMONVERSION_SetVersionValue(0);
    // With this setting off, 130 loses its class 12 and falls through to 14, the class of types
    // that nothing else fits.
    COMMONINI_WriteIniInt(INI_KEY_AUTO_SHOW_PICTURE, 0);
    EXPECT_EQ(HandleClass(130), 14);
    // A device of type 1 supports 162, and support, class 9, is tried before the class 13 that 162
    // had above.
    Register({Device(1)});
    EXPECT_EQ(HandleClass(162), 9);
}

TEST_F(VehicleAlarms, AreHandledOnlyForADeviceThatTheDeviceManagerKnows) {
    Register({Device(1)});
    // Type 17 is class 1 under all the feature bits above, so the 0 here comes from the unknown
    // device alone.
    EXPECT_EQ(HandleClass(17, "D12"), 0);
    EXPECT_EQ(HandleClass(17, std::string(32, 'D')), 0);
    EXPECT_EQ(HandleClass(2), 9);

    // Only the vehicle goes; the device manager still knows D11, so the class is 14 and not 0.
    test::RegisterFleet({});
    EXPECT_EQ(HandleClass(2), 14) << "a device without a vehicle supports nothing";
}

TEST_F(VehicleAlarms, AreWordedInFullOnlyWithAMainDeviceOfTheUsualKinds) {
    const auto textOf = [](int deviceId) {
        const _tagAlarmInfo alarm = test::AlarmOfType(3);
        _tagAlarmText text{};
        EXPECT_EQ(PA_IsShowAlarm(&alarm), 1);
        EXPECT_EQ(PA_FormatAlarmString(&alarm, deviceId, &text, nullptr, 0), 0);
        return CString(text.Text);
    };
    Register({Device(1), Device(2, 2, 12)});
    // The id passed is the second device's, but the first device decides: type 1 gives the full
    // text. An id that no vehicle has gives the general one.
    EXPECT_EQ(textOf(12), _T("<31005> <31019>"));
    EXPECT_EQ(textOf(13), _T("<31001>(3)"));

    // The order is reversed, so the main device is now of type 2 with protocol 2, and the same id
    // gives only the general text with the type's number.
    Register({Device(2, 2), Device(1, 0, 12)});
    EXPECT_EQ(textOf(12), _T("<31001>(3)"));
}

}  // namespace
