// A vehicle's record and the texts that are read from it. Offsets and selectors are written as
// numbers, because clients rely on the numbers.
#include <cstring>
#include <numeric>
#include <string>

#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

using test::SetField;

class VehicleRecord : public testing::Test {
protected:
    void SetUp() override { test::StartClient(); }

    void Put(int offset, std::string_view bytes) {
        std::memcpy(reinterpret_cast<char*>(&m_info) + offset, bytes.data(), bytes.size());
    }
    CString Text(int selector, long n = 0) const {
        return COMMONVEHICLE_GetDevStr(m_vehicle, selector, n);
    }

    const test::Owned m_vehicle = test::MakeVehicle("V1", test::VehicleRecord(1));
    _tagGPSDevInfo& m_info = *COMMONVEHICLE_GetDeviceInfo(m_vehicle);
};

CString Wide(const std::string& text) {
    return CString(text.c_str());
}

template <class Record>
std::string BytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof(record)};
}

TEST_F(VehicleRecord, AnUpdateCopiesItsFieldsByDeviceTypeAndKeepsTheRest) {
    struct Copy {
        int From, To, Width;
    };
    const std::vector<Copy> always = {{4, 36, 32},   {596, 106, 94}, {72, 104, 1}, {68, 84, 4},
                                      {532, 68, 16}, {524, 92, 4},   {528, 96, 4}, {660, 100, 4},
                                      {75, 105, 1},  {664, 216, 4},  {668, 220, 4}};
    const std::map<int, std::vector<Copy>> byType = {
        {1,
         {{73, 232, 2},
          {76, 236, 192},
          {268, 428, 64},
          {332, 492, 128},
          {460, 620, 64},
          {548, 684, 80},
          {628, 764, 32},
          {644, 816, 40}}},
        {2, {}},
        {3, {{76, 232, 192}, {332, 488, 128}, {268, 616, 64}, {460, 680, 64}, {628, 764, 32}}},
    };
    for (const auto& [type, tables] : byType) {
        _tagGPSDEVDevInfo update;
        auto* bytes = reinterpret_cast<unsigned char*>(&update);
        for (std::size_t i = 0; i < sizeof(update); ++i)
            bytes[i] = static_cast<unsigned char>(1 + i % 251);
        update.DevType = type;
        std::string expected(sizeof(m_info), '#');
        Put(0, expected);
        for (const auto* copies : {&always, &tables}) {
            for (const auto& [from, to, width] : *copies)
                expected.replace(to, width, BytesOf(update), from, width);
        }

        COMMONVEHICLE_UpdateDevInfo(m_vehicle, &update);
        EXPECT_EQ(BytesOf(m_info), expected) << "type " << type;
    }
}

TEST_F(VehicleRecord, AnUpdateClearsWhatFollowsATextAndRenewsTheFeeState) {
    SetField(m_info.VehiNumber, "a longer number");
    _tagGPSDEVDevInfo update{};
    std::memcpy(update.VehiNumber, "N7\0junk", 7);
    update.Tail.Last.FeeFlag = 1;
    update.Tail.Last.FeeStartTime = 1'000'000'000;
    COMMONVEHICLE_UpdateDevInfo(m_vehicle, &update);

    EXPECT_EQ(BytesOf(m_info.VehiNumber), "N7" + std::string(30, '\0'));
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(m_vehicle, 10), 256);
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(m_vehicle, 38), 1);
    int state = 0;
    int days = 0;
    COMMONVEHICLE_GetConstsStatus(m_vehicle, state, days);
    EXPECT_EQ(state, 256);
    EXPECT_LT(days, -7000);
}

TEST_F(VehicleRecord, NumbersAreStoredAndReadAtTheirPlaces) {
    Put(84, "\x03");
    Put(88, "\x04");
    Put(104, "\xC8\x05");
    Put(232, "\x07");
    COMMONVEHICLE_SetGroup(m_vehicle, 6);
    COMMONVEHICLE_SetAlarm(m_vehicle, 8);
    COMMONVEHICLE_SetIOStatusAlarm(m_vehicle, 39);
    COMMONVEHICLE_SetParseAddressState(m_vehicle, 36);
    const std::map<int, int> values = {{1, 1},  {2, 200}, {3, 3},   {4, 4},  {5, 5},  {6, 6},
                                       {7, 7},  {8, 8},   {9, 1},   {10, 1}, {13, 2}, {14, 1},
                                       {34, 1}, {36, 36}, {39, 39}, {41, 1}};
    for (int selector = -1; selector <= 58; ++selector) {
        EXPECT_EQ(COMMONVEHICLE_GetDevInt(m_vehicle, selector),
                  values.contains(selector) ? values.at(selector) : 0)
            << selector;
    }

    COMMONVEHICLE_SetVehiState(m_vehicle, 5);
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(m_vehicle, 13), 5);
    COMMONVEHICLE_SetProtocol(m_vehicle, 0x150);
    COMMONVEHICLE_SetVehiFixGPS(m_vehicle, 0x161, 0x262, 0x63636363, 0x64646464);
    EXPECT_EQ(BytesOf(m_info).substr(200, 16), std::string("P\0\0\0\0\0abccccdddd", 16));
}

TEST_F(VehicleRecord, EachTextSelectorReadsItsOwnField) {
    for (const auto& [offset, text] : std::map<int, const char*>{{36, "name"},
                                                                 {68, "t1"},
                                                                 {764, "t2-of-full-width"},
                                                                 {780, "t3"},
                                                                 {684, "t4"},
                                                                 {700, "t5"},
                                                                 {716, "t6"},
                                                                 {732, "t7"},
                                                                 {748, "t8"},
                                                                 {234, "\x04"}})
        Put(offset, text);
    COMMONVEHICLE_SetEleDeclaration(m_vehicle, _T("declaration"));
    COMMONVEHICLE_SetDriverNameEx(m_vehicle, _T("driver"));
    COMMONVEHICLE_SetDriverID(m_vehicle, _T("id"));
    COMMONVEHICLE_SetLicense(m_vehicle, _T("licence"));
    COMMONVEHICLE_SetOrgName(m_vehicle, _T("firm"));
    COMMONVEHICLE_SetGPSAddress(m_vehicle, _T("street"));
    COMMONVEHICLE_SetGPSCity(m_vehicle, _T("city"));
    std::map<int, std::string> texts = {
        {1, "name"},    {5, "t1"},       {6, "IO_ 1"},    {8, "t2-of-full-width"},
        {9, "t3"},      {11, "street"},  {12, "city"},    {13, "t4"},
        {14, "t5"},     {16, "t7"},      {17, "t8"},      {18, "declaration"},
        {19, "driver"}, {20, "id"},      {21, "licence"}, {22, "firm"},
        {23, "name()"}, {24, "<19994>"}, {25, "<19994>"}, {26, "<10093>"},
        {27, "name"}};
    for (int selector = 0; selector <= 29; ++selector)
        EXPECT_EQ(test::Utf8(COMMONVEHICLE_GetDevStr(m_vehicle, selector)), texts[selector])
            << selector;

    Put(234, "\x05");
    COMMONINI_UpdateIniInt(140, 1);
    EXPECT_EQ(Text(27), _T("name(<10089>)"));
}

TEST_F(VehicleRecord, TheNameDependsOnTheServerAndItsEncoding) {
    const std::string full(31, 'n');
    const struct {
        int Server;
        bool Utf8;
        std::string Base, More, Name;
    } cases[] = {
        {2, true, "short", "more", "short"},
        {2, true, full + "!", "more", full + "more"},
        {1, true, full.substr(1) + "\xC3", "\xA9", full.substr(1) + "\xC3\xA9"},
        {1, true, full, std::string(94, 'm'), full + std::string(94, 'm')},
        {1, false, "base", "more", "base"},
        {2, false, "base", "longer", "longer"},
        {2, false, full + "!", "", full + "!"},
    };
    for (const auto& [server, utf8, base, more, name] : cases) {
        COMMONSVRVER_SetSvrVer(server);
        test::SetServerUtf8(utf8);
        SetField(m_info.VehiName, server == 2 ? base : "other");
        SetField(m_info.VehiNumber, server == 2 ? "other" : base);
        SetField(m_info.NameMore, more);
        m_info.Protocol = 'x';
        EXPECT_EQ(Text(1), Wide(name));
    }

    host::SetThreadCodePage(1252);
    SetField(m_info.VehiName, "caf\xE9");
    EXPECT_EQ(Text(1), _T("caf\u00E9"));
}

TEST_F(VehicleRecord, UTF8ServersHaveLongerInformationTexts) {
    Put(68, "short");
    Put(106, "long");
    Put(748, "123456789012345");
    Put(816, "more");
    EXPECT_EQ(Text(17), _T("123456789012345"));

    test::SetServerUtf8(true);
    EXPECT_EQ(Text(5), _T("long"));
    EXPECT_EQ(Text(17), _T("123456789012345more"));
    m_info.DevType = 3;
    EXPECT_EQ(Text(17), _T(""));
    COMMONSVRVER_SetSvrVer(2);
    EXPECT_EQ(Text(17), _T("123456789012345more"));
}

TEST_F(VehicleRecord, NamesComeFromTheirTablesWhateverTheCountsSay) {
    Put(232, std::string(856 - 232, '#'));
    m_info.ChnCount = 200;
    m_info.Layout1.TemperatureCount = 200;
    const std::pair<int, const char*> stored[] = {{236, "c0"}, {412, "c11"}, {492, "i0"},
                                                  {604, "i7"}, {428, "i8"},  {476, "i11"},
                                                  {668, "s3"}, {508, ""}};
    for (const auto& [offset, name] : stored)
        Put(offset, {name, std::strlen(name) + 1});
    const std::tuple<int, int, const char*> cases[] = {
        {3, 0, "c0"},           {3, 11, "c11"},      {3, 12, "<10004>13"},
        {3, 199, "<10004>200"}, {3, 200, ""},        {3, -1, "<10004>0"},
        {6, 0, "i0"},           {6, 1, "IO_ 2"},     {6, 7, "i7"},
        {6, 8, "i8"},           {6, 11, "i11"},      {6, 12, "IO_ 13"},
        {6, -1, "IO_ 0"},       {7, 3, "s3"},        {7, 4, "<39600>5"},
        {7, 200, ""},           {7, -1, "<39600>0"}, {7, 0, "################"}};
    for (const auto& [selector, n, name] : cases)
        EXPECT_EQ(Text(selector, n), Wide(name)) << selector << " " << n;
}

TEST_F(VehicleRecord, AVideoServerOfAnOlderUTF8ServerHasItsOwnChannelNames) {
    m_info.DevType = 3;
    m_info.ChnCount = 20;
    Put(232, "own-first");
    Put(472, "last");
    Put(488, "input");
    EXPECT_EQ(Text(3, 0), _T("first"));

    test::SetServerUtf8(true);
    EXPECT_EQ(Text(3, 0), _T("own-first"));
    EXPECT_EQ(Text(3, 15), _T("last"));
    EXPECT_EQ(Text(3, 16), _T("<10004>17"));
    COMMONSVRVER_SetSvrVer(2);
    EXPECT_EQ(Text(3, 0), _T("first"));
}

TEST_F(VehicleRecord, TheIDNOKeeps127Bytes) {
    COMMONVEHICLE_SetVehiIDNO(m_vehicle, std::string(200, 'v').c_str());
    EXPECT_EQ(COMMONVEHICLE_GetVehiIDNO(m_vehicle), std::string(127, 'v'));

    COMMONVEHICLE_SetVehiIDNO(m_vehicle, COMMONVEHICLE_GetVehiIDNO(m_vehicle) + 125);
    EXPECT_EQ(std::string(COMMONVEHICLE_GetVehicleIDNOForChar(m_vehicle), 128),
              "vv" + std::string(126, '\0'));
}

TEST_F(VehicleRecord, TheExtendedAlarmDataIsKeptWhole) {
    _tagGPSVehicleStateExDataAlarm data;
    std::iota(reinterpret_cast<std::uint8_t*>(&data), reinterpret_cast<std::uint8_t*>(&data + 1),
              1);
    COMMONVEHICLE_SetGPSVehicleStateExData(m_vehicle, data);
    EXPECT_EQ(BytesOf(COMMONVEHICLE_GetGPSVehicleStateExData(m_vehicle)), BytesOf(data));
    EXPECT_EQ(BytesOf(COMMONVEHICLE_GetGPSVehicleStateExData(0)), std::string(260, '\0'));
}

TEST_F(VehicleRecord, NullHandlesAndPointersChangeNothing) {
    const std::string before = BytesOf(m_info);
    COMMONVEHICLE_SetDevInfo(m_vehicle, nullptr);
    COMMONVEHICLE_UpdateDevInfo(m_vehicle, nullptr);
    COMMONVEHICLE_SetVehiIDNO(m_vehicle, nullptr);
    COMMONVEHICLE_AddDevice(m_vehicle, 0);
    COMMONVEHICLE_DelDevice(m_vehicle, 0);
    EXPECT_EQ(COMMONVEHICLE_UpdateVehiRunning(m_vehicle, nullptr, 0), 0);
    EXPECT_EQ(COMMONVEHICLE_SetVehicleGPS(m_vehicle, nullptr), 0);
    EXPECT_EQ(COMMONVEHICLE_GetDevice(m_vehicle, nullptr), 0);
    EXPECT_EQ(BytesOf(m_info), before);
    EXPECT_STREQ(COMMONVEHICLE_GetVehiIDNO(m_vehicle), "V1");
    EXPECT_EQ(COMMONVEHICLE_GetDevInt(m_vehicle, 12), 0);

    int untouched = 7;
    long* array = nullptr;
    COMMONVEHICLE_GetDevList(0, &array, untouched);
    COMMONVEHICLE_GetDevTTS(0, &array, untouched);
    COMMONVEHICLE_GetConstsStatus(0, untouched, untouched);
    EXPECT_EQ(COMMONVEHICLE_IsEnableOpenVedio(0, untouched), 0);
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(COMMONVEHICLE_GetDeviceInfo(0), nullptr);
    EXPECT_EQ(COMMONVEHICLE_GetVehiRunning(0), nullptr);
    EXPECT_EQ(COMMONVEHICLE_GetVehiTime(0).Packed, 0u);
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(0, 24), _T(""));
}

}  // namespace
