/*
 * Checks the HTML text that COMMON_GetVehicleRunningStaus builds from a device and a GPS record,
 * and the status class and stop tests read from the same record. A test edits the fixture's
 * records, registers them where a vehicle is wanted, then compares Tip() with text put together by
 * the small builders below. Changes to m_gps count at the next Tip(), whereas changes to m_info or
 * m_relation reach the client only through a new Register() or an explicit setter. Numbers in
 * angle brackets stand where the client puts a text of its language table.
 */
#include <string>

#include <quillu/stand_in.h>

#include "support/address_answers.h"
#include "texts_fixture.h"

namespace {

using std::string;
using test::SetField;
using test::Utf8;
using testing::HasSubstr;

/// In a value, the test language's `<63024>` is escaped like anything else. Here that is written
/// `{63024}`.
string Value(const string& text) {
    // Only braces are replaced. Real angle brackets pass through, so a caller can still place
    // markup such as `<br/>` or a font tag inside a value, and has to write `&lt;` itself where
    // the client is expected to escape a literal one.
    string markup;
    for (const char character : text)
        markup += character == '{' ? "&lt;" : character == '}' ? "&gt;" : string(1, character);
    return markup;
}

// The label is not run through Value(), so `<27035>` stays as it is and a label holding outside
// text must be passed already escaped.
string Line(const string& label, const string& value) {
    return "<span class =\"b\">" + label + ":</span>" + Value(value) + "<br/>";
}

// Ends in spaces instead of a line break, because another entry is expected to follow on the same
// line.
string Item(const string& label, const string& value) {
    return "<span class =\"b\">" + label + ":</span>" + Value(value) + "&nbsp&nbsp&nbsp&nbsp&nbsp";
}

// Separate from Line() because this label has no colon after it.
string SimLine(const string& sim) {
    return "<span class =\"b\"><61018></span>" + sim + "<br/>";
}

// The font tag survives Value(), while the alarm names in braces inside it come out escaped.
string AlarmLine(const string& alarms) {
    return Line("<26018>", "<font color=#ff0000>" + alarms + "</font>");
}

// The time, standing speed and position of the fixture's unchanged record, as most layouts are
// expected to show them.
const string kTime = Item("<16112>", "2024-05-17 08:30:00");
const string kStanding = Line("<20007>", "0.00 km/h({20077})");
const string kPosition = Line("<27109>", "39.908000,116.397000");

class Tooltip : public TextsTest {
protected:
    // Runs after every test, including those that did not start address parsing, so that answers
    // set up by one test do not reach the next.
    ~Tooltip() override { COMMONADDRPARSE_Free(); }

    string Tip(int sampleMode = 0, float mileage = 0, int mileageOnly = 0) const {
        return Utf8(
            COMMON_GetVehicleRunningStaus(m_gps, m_device, sampleMode, mileage, mileageOnly));
    }

    // Gives the same address for any position. The ASSERT leaves only this helper, so the calling
    // test goes on after a failure.
    static void AnswerAddressesWith(const std::u16string& address) {
        quillu::SetAddressFunction([=](quillu::Position) { return quillu::Place{address, {}}; });
        ASSERT_EQ(COMMONADDRPARSE_Init(), 1);
    }

    /// A vehicle and a sample for which the standard layout leaves nothing out.
    void RegisterFullVehicle() {
        // One channel and two sensors are declared, but only the first sensor gets a name, which
        // makes the second one show its numbered fallback label.
        m_info.ChnCount = 1;
        m_info.Layout1.TemperatureCount = 2;
        SetField(m_info.Layout1.ChnName[0], "Front");
        SetField(m_info.Layout1.TemperatureName[0], "Hold");
        SetField(m_info.Layout1.InfoText3, "777");
        m_relation.Capability = Bits({0, 7, 9, 10});
        m_relation.Protocol = 6;
        m_relation.Online = 1;
        SetField(m_relation.SimNo, "139");
        SetField(m_relation.Mdvr.Ext.ExtName5, "Acme");
        SetField(m_relation.Mdvr.Ext.ExtName7, "555");
        Register();
        Send("D1", 0);
        COMMONVEHICLE_SetGPSAddress(m_vehicle, _T("Main St"));
        COMMONVEHICLE_SetDriverNameEx(m_vehicle, _T("Ann"));
        COMMONVEHICLE_SetDriverID(m_vehicle, _T("id"));
        COMMONVEHICLE_SetLicense(m_vehicle, _T("lic"));
        COMMONVEHICLE_SetOrgName(m_vehicle, _T("org"));
        COMMONVEHICLE_SetEleDeclaration(m_vehicle, _T("sand"));

        // Differs from the time of the report sent above, so the expected text tells whether the
        // time came from the vehicle's report or from this record.
        m_gps.Time = _tagGPSTime::From(2023, 1, 2, 3, 4, 5);
        // The low 14 bits hold the speed in tenths and the bits above hold the fuel in hundredths:
        // 655 is shown as 65.50 km/h and 4050 as 40.50.
        m_gps.SpeedFuel = 655 | 4050 << 14;
        m_gps.Mileage = 12'340;
        // The part from bit 16 up is a second speed in tenths, so 601 is shown as 60.10 km/h. The
        // 1 at bit 12 yields `<84507>`, and the low bits choose the direction text after the first
        // speed.
        m_gps.DirectionNet = 90 | 1 << 12 | 601 << 16;
        m_gps.Status1 = Bits({0, 1, 14, 31});
        m_gps.Status3 = Bits({0});
        // Temperatures are in tenths of a degree: -185 is shown as -18.5 and 40 as 4.0.
        m_gps.Temperature[0] = -185;
        m_gps.Temperature[1] = 40;
        m_gps.ObdB = 17U << 24;
    }

    /// The lines of that vehicle that are the same in both modes.
    string FuelToSim() const {
        // The OBD text is taken from the client's own formatter, so this checks only its place and
        // its escaping. Its angle brackets are turned into braces first because Value() escapes
        // nothing else.
        string obd = Utf8(FormatOBD2String(m_gps));
        std::ranges::replace(obd, '<', '{');
        std::ranges::replace(obd, '>', '}');
        return Line("<39665>", "40.50 {39664}") + Line("<84501>", obd) + Line("<84502>", "17") +
               Item("<39789>", "Acme") + Line("<26019>", "Ann({39791}: 555)") +
               Line("<61004>", "D1") + SimLine("139");
    }

    // The first sensor is an Item and the last a Line, since only the last one ends the row.
    const string m_speeds = Line("<20007>", "65.50 km/h({20079})") + Line("<84151>", "60.10 km/h");
    const string m_temperatures = Item("Hold", "-18.5℃") + Line("&lt;39600&gt;2", "4.0℃");
};

// The mileage arguments 99 and 1 must have no effect outside sample mode: the record's 12,340
// metres appear as 12.34 km. Commas in the status list fall at indexes 7, 16, 25 and 34, so the
// break comes after the one at 34.
TEST_F(Tooltip, TheStandardLayoutInFull) {
    RegisterFullVehicle();
    EXPECT_EQ(
        Tip(0, 99, 1),
        kTime + m_speeds + Item("<39631>", "12.34 km") + FuelToSim() + Line("<27109>", "Main St") +
            Line("<27035>", "{20012}, {84507}, {62006}, {63032},<br/>{39814}:Front") +
            m_temperatures +
            Line("<84214>", "{84209}:Ann({39791}: 777),{84210}(id),{84211}(lic),{84212}(org)") +
            Line("<84202>", "sand") + AlarmLine("{63025}"));

    // With this setting the altitude line is expected directly after the first speed, ahead of the
    // second one.
    COMMONINI_UpdateIniInt(147, 1);
    m_gps.Altitude = -3;
    EXPECT_THAT(Tip(), HasSubstr(Value("({20079})<br/>") + Line("<19800>", "-3 (m)")));
}

// The online text, network text, driver details and load are missing here, and coordinates replace
// the vehicle's stored address. The shorter status list has commas only at 7 and 16, so it gets no
// break.
TEST_F(Tooltip, SampleModeLeavesOutThePresentState) {
    RegisterFullVehicle();
    EXPECT_EQ(Tip(1, 2.5F), Item("<16112>", "2023-01-02 03:04:05") + m_speeds +
                                Item("<39631>", "2.50/12.34 km") + FuelToSim() + kPosition +
                                Line("<27035>", "{62006}, {63032},{39814}:Front") + m_temperatures +
                                AlarmLine("{63025}"));

    AnswerAddressesWith(u"Side St");
    // The last argument drops the record's own mileage, turning "2.50/12.34 km" into "2.50 km".
    EXPECT_THAT(Tip(1, 2.5F, 1), testing::AllOf(HasSubstr(Item("<39631>", "2.50 km")),
                                                HasSubstr(Line("<27109>", "Side St"))));
}

TEST_F(Tooltip, ADeviceWithoutAVehicleAndItemsWithoutPartners) {
    // The owner has to outlive the Tip() calls, since m_device is just a plain handle to the same
    // device.
    const test::Owned loose = test::MakeDevice(m_relation);
    m_device = loose;
    EXPECT_EQ(Tip(), kTime + kStanding + kPosition + Line("<27035>", "{19994}, {62007}"));

    SetField(m_relation.Mdvr.Ext.ExtName5, "Acme");
    SetField(m_relation.Mdvr.Ext.ExtName7, "555");
    COMMONDEV_SetDevRelationInfo(loose, &m_relation);
    COMMONVERSION_SetVersionValue(1 << 14);
    m_gps.Mileage = 1000;
    // Mileage and maker are Items whose usual partner on the row has nothing to show, so a bare
    // `<br/>` must close each row. The "555" stays hidden because there is no driver name to
    // attach it to.
    EXPECT_EQ(Tip(), kTime + kStanding + Item("<39631>", "1.00 km") + "<br/>" +
                         Item("<39789>", "Acme") + "<br/>" + kPosition +
                         Line("<27035>", "{19994}, {62007},{20086}"));
    m_gps.Status2 = Bits({19});
    EXPECT_THAT(Tip(), HasSubstr(Value("{62007},{20087}")));
}

TEST_F(Tooltip, ThePersonIsTheDriverOnlyWithAV7Server) {
    SetField(m_info.Layout1.InfoText2, "Owner");
    Register();
    COMMONVEHICLE_SetLicense(m_vehicle, _T("lic"));
    EXPECT_THAT(Tip(), HasSubstr(Line("<26019>", "Owner")));
    EXPECT_THAT(Tip(), HasSubstr(Line("<84214>", "{84211}(lic)")));
    COMMONVEHICLE_SetDriverNameEx(m_vehicle, _T("Ann"));
    EXPECT_THAT(Tip(), HasSubstr(Line("<84214>", "{84209}:Ann,{84211}(lic)")));
    // A comma that ends the name does not stand in for the separator.
    COMMONVEHICLE_SetDriverNameEx(m_vehicle, _T("Ann,"));
    EXPECT_THAT(Tip(), HasSubstr(Line("<84214>", "{84209}:Ann,,{84211}(lic)")));

    // The driver name is still stored at this point, so finding no "Ann" proves that an older
    // server makes the client ignore it.
    COMMONSVRVER_SetSvrVer(kOlderServer);
    EXPECT_THAT(Tip(), HasSubstr(Line("<26019>", "Owner")));
    EXPECT_THAT(Tip(), testing::Not(HasSubstr("Ann")));
}

// Positions are counted before escaping. Counted in the markup, each `&lt;62007&gt;` would take 13
// characters, and the comma at 28 would already cause a break ahead of the channel names.
TEST_F(Tooltip, AListBreaksOnceAfterTheFirstCommaBeyondIndex25) {
    m_relation.Capability = Bits({0});
    m_info.ChnCount = 3;
    SetField(m_info.Layout1.ChnName[1], "b");
    SetField(m_info.Layout1.ChnName[2], "c");
    m_gps.Status1 |= Bits({31});
    m_gps.Status3 = Bits({0, 1, 2});
    // The list starts "<62007>, <63032>,<39814>:", so the first name lies at index 25.
    const std::pair<const char*, const char*> cases[] = {
        {",a", ",a,<br/>b,c"},
        {"&", "&amp;,<br/>b,c"},
    };
    // With ",a" the comma at index 25 is not beyond the limit, so the break waits for the one at
    // 27. With "&" the first comma is at 26 and breaks at once. Sample mode keeps the online text
    // from shifting these indexes.
    for (const auto& [name, expected] : cases) {
        SetField(m_info.Layout1.ChnName[0], name);
        Register();
        EXPECT_THAT(Tip(1),
                    HasSubstr(Line("<27035>", string("{62007}, {63032},{39814}:") + expected)));
    }

    // Commas fall at 7, 16, 25 and 34, so the break follows the fourth alarm. The space of the
    // separator stays behind it, and the font tag is not counted.
    m_gps.Status2 = Bits({25, 26, 27, 28, 29, 30});
    EXPECT_THAT(Tip(), testing::EndsWith(
                           AlarmLine("{31148}, {31149}, {31150}, {31151},<br/> {31152}, {31153}")));
}

// Only `<D2` reports bit 1, and its line alone shows `<62006>`; bit 31 also comes from it alone,
// yet `<63032>` stands in both lines. The IDNO begins with a bracket to check escaping in values
// and in labels.
TEST_F(Tooltip, TwoDevicesOfOneKindGetALineEach) {
    m_relation.Capability = Bits({0});
    auto second = test::DeviceRecord(12, "<D2", "V1");
    second.Capability = Bits({0});
    second.Online = 1;
    Register(&second);
    Send("D1", Bits({14}));
    Send("<D2", Bits({1, 31}));
    m_gps.DirectionNet = 2 << 12;
    EXPECT_THAT(Tip(), HasSubstr(Line("<61004>", "D1,&lt;D2")));
    EXPECT_THAT(Tip(),
                testing::EndsWith(Line("<27035>(D1)", "{19994}, {27113}, {62007}, {63032}") +
                                  Line("<27035>(&lt;D2)", "{20012}, {27113}, {62006}, {63032}") +
                                  AlarmLine("{63025}")));

    // Without a common capability the devices share one line, which joins what each of them
    // reported.
    second.Capability = 0;
    Register(&second);
    Send("D1", Bits({31}));
    Send("<D2", Bits({1}));
    COMMONVERSION_SetVersionValue(1 << 14);
    EXPECT_THAT(Tip(), testing::EndsWith(Line("<27035>", "{20012}, {27113}, {63032}, {62006}")));
}

TEST_F(Tooltip, OutsideTextCannotBringMarkUp) {
    constexpr char kTag[] = "<img>&";
    // Far more sensors than the record has names for, to check that the count is limited before it
    // is used as an index.
    m_info.Layout1.TemperatureCount = 200;
    SetField(m_info.Layout1.TemperatureName[0], kTag);
    SetField(m_info.Layout1.TemperatureName[3], kTag);
    SetField(m_relation.SimNo, kTag);
    SetField(m_relation.Mdvr.Ext.ExtName5, kTag);
    Register();
    COMMONVEHICLE_SetGPSAddress(m_vehicle, CString(kTag));
    COMMONVEHICLE_SetDriverNameEx(m_vehicle, CString(kTag));
    COMMONVEHICLE_SetEleDeclaration(m_vehicle, CString(kTag));
    EXPECT_THAT(Tip(), testing::Not(HasSubstr("<img")));
    // The fourth sensor is the last, whatever the count says.
    EXPECT_THAT(Tip(), HasSubstr(Line("&lt;img&gt;&amp;", "0.0℃")));

    // The same string is passed as target and as value, so the value has to be read before the
    // target grows. Nothing is escaped here, which leaves that duty to the callers.
    CString own = _T("<i>");
    COMMON_FormatProStatus(own, _T("<u>"), own);
    EXPECT_EQ(Utf8(own), "<i>" + Line("<u>", "<i>"));
}

// The address comes from the device instead of the vehicle, and the `<39791>` line stays even when
// it has no value.
TEST_F(Tooltip, TheSecondLayout) {
    m_relation.DevType = 3;
    SetField(m_relation.Dvs.Ext.DvsExtName6, "Ann");
    SetField(m_relation.Remark, "a<b");
    Register();
    COMMONDEV_SetGPSAddress(m_device, _T("Depot"));
    EXPECT_EQ(Tip(), kTime + Line("<35102>", "Ann") + Line("<39791>", "") +
                         Line("<27109>", "Depot") + Line("<39793>", "a&lt;b"));
}

TEST_F(Tooltip, TheThirdLayout) {
    m_relation.DevType = m_relation.Protocol = 2;
    m_relation.Tip = {1, "one", "two", "th>ree", 2, {}};
    SetField(m_relation.SimNo, "139");
    SetField(m_relation.Remark, "remark");
    Register();
    COMMONDEV_SetGPSAddress(m_device, _T("Depot"));
    // These lines are the same in both modes, so only what precedes them differs between the two
    // checks.
    const string rest = Line("<20050>", "{20062}") + Line("<20051>", "one") +
                        Line("<20052>", "two") + Line("<20053>", "{20060}") + Line("<20055>", "") +
                        Line("<39791>", "139") + Line("<20056>", "th&gt;ree") +
                        Line("<39793>", "remark");
    m_gps.Status3 = Bits({28, 29});
    EXPECT_EQ(Tip(), kTime + Line("<27109>", "Depot") + Line("<70222>", "{70219}") + rest);
    m_gps.Status2 = Bits({0, 7});
    m_gps.Status3 = Bits({28});
    // Sample mode passes over the stored address. The coordinates here have a space after the
    // comma, unlike in the standard layout.
    EXPECT_EQ(Tip(1), kTime + Line("<27109>", "39.908000, 116.397000") +
                          Line("<70222>", "{70220}") + Line("<26018>", "{31035}, {31034}") + rest);
}

// The 80 characters are plain ASCII, so a difference in length can only come from the server's
// text setting: 32 with UTF-8 and all 80 without.
TEST_F(Tooltip, TheThirdLayoutCutsItsSecondTextInUtf8Only) {
    m_relation.DevType = m_relation.Protocol = 2;
    m_relation.Tip = {3, "", "", "next", 1, {}};
    SetField(m_relation.Tip.TipText2, string(80, 'x'));
    Register();
    for (const bool utf8 : {false, true}) {
        test::SetServerUtf8(utf8);
        EXPECT_THAT(Tip(), HasSubstr(Line("<20050>", "") + Line("<20051>", "") +
                                     Line("<20052>", string(utf8 ? 32 : 80, 'x')) +
                                     Line("<20053>", "{20061}")));
    }
}

TEST_F(Tooltip, OtherKindsHaveNoneUnlessTheThirdLayoutIsForced) {
    // Nothing has been registered yet, so m_device is still 0 and the answer is an empty text.
    EXPECT_EQ(Tip(), "");
    m_relation.DevType = 4;
    Register();
    EXPECT_EQ(Tip(), "");

    m_relation.DevType = 1;
    Register();
    COMMONVERSION_SetVersionValue(1 << 11);
    COMMONINI_UpdateIniInt(91, 1);
    m_gps.Status2 = Bits({9});
    EXPECT_THAT(Tip(), HasSubstr("<70222>"));
    // Building the text also writes to the device: the record reached the client through Tip()
    // alone, and the flow status is expected to be 1 afterwards.
    EXPECT_EQ(COMMONDEV_GetDevInt(m_device, DEVINT_FLOW_STATUS), 1);
}

// A stop counts as long from 181 on, not at 180, and an alarm then turns class 4 into 3. Clearing
// bit 0 or setting bit 18 of Status2 switches off the accessory-on test but leaves the class at 4.
// The accessory-off test has no minimum time.
TEST_F(Tooltip, StatusClassesAndStopTests) {
    m_relation.Online = 1;
    Register();
    const struct {
        std::uint32_t Status1, Status2;
        int ParkTime, Alarm, Class, AccOn, AccOff;
    } cases[] = {
        {Bits({0, 1, 13}), 0, 180, 0, 1, 0, 0},
        {Bits({0, 1, 13}), 0, 181, 0, 4, 1, 0},
        {Bits({0, 1, 13}), 0, 181, 7, 3, 1, 0},
        {Bits({1, 13}), 0, 181, 0, 4, 0, 0},
        {Bits({0, 1, 13}), 1 << 18, 181, 0, 4, 0, 0},
        {Bits({0, 1}), 0, 181, 0, 1, 0, 0},
        {Bits({0, 13}), 0, 0, 0, 1, 0, 1},
        {Bits({0, 13}), 1 << 18, 0, 0, 1, 0, 0},
    };
    for (const auto& row : cases) {
        // Names the failing row by its index in the table.
        SCOPED_TRACE(&row - cases);
        m_gps.Status1 = row.Status1;
        m_gps.Status2 = row.Status2;
        m_gps.ParkTime = row.ParkTime;
        EXPECT_EQ(COMMON_SGetDevStatus(&m_gps, row.Alarm, m_device), row.Class);
        EXPECT_EQ(COMMON_IsStopAndAccOn(&m_gps), row.AccOn);
        EXPECT_EQ(COMMON_IsStopAndAccOff(&m_gps), row.AccOff);
    }

    EXPECT_EQ(COMMON_SGetDevStatus(nullptr, 0, m_device), 0);
    EXPECT_EQ(COMMON_IsStopAndAccOn(nullptr) | COMMON_IsStopAndAccOff(nullptr), 0);
    EXPECT_EQ(COMMON_SGetDevStatus(&m_gps, 1, 0), 0);
    // Being offline outranks the alarm, so the class is 2 even though an alarm is passed.
    COMMONDEV_SetOnline(m_device, 0);
    EXPECT_EQ(COMMON_SGetDevStatus(&m_gps, 1, m_device), 2);
}

// The shielded overspeed moves from the alarm line to the status line as `<63025>`, while the
// unshielded bit of Status4 remains an alarm.
TEST_F(Tooltip, AReportTravelsFromTheServerToTheScreen) {
    m_relation.Online = 1;
    Register();
    AnswerAddressesWith(u"Main St");
    Shield({ALARM_TYPE_OVERSPEED});
    _GPSVehicleState report = test::Report("D1");
    report.Gps.Status1 |= GPS_STATUS_ACC_ON | GPS_STATUS_OVERSPEED;
    report.Gps.Status4 = Bits({3});

    const long vehicle = COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO);
    ASSERT_EQ(COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 1), 1);
    COMMONVEHICLE_ParseCurGPS(vehicle);
    // Addresses are answered asynchronously, so without this wait the text could be built before
    // "Main St" arrives.
    test::AwaitAddressAnswers();

    m_gps = COMMONVEHICLE_GetVehiRunning(vehicle)->Gps;
    EXPECT_EQ(FormatGPSToStr(m_gps), _T("39.908000, 116.397000"));
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(vehicle, 25), _T("<19993>"));
    EXPECT_EQ(Tip(), kTime + kStanding + Line("<61004>", "D1") + SimLine("") +
                         Line("<27109>", "Main St") + Line("<27035>", "{20012}, {62006}, {63025}") +
                         AlarmLine("{62035}"));
}

}  // namespace
