#include <cmath>
#include <string>

#include <quillu/stand_in.h>
#include <vorndu/vorndu.h>

#include "support/client.h"
#include "support/test.h"

namespace {

using quillu::Position;
using Converted = std::optional<Position>;
using Millionths = std::pair<int, int>;
using Lists = std::pair<std::string, std::string>;

class GpsConvert : public testing::Test {
protected:
    GpsConvert() { test::StartClient(); }

    static void ChooseMap(int mapType, int language, int correction) {
        COMMONINI_UpdateIniInt(9, mapType);
        COMMONINI_UpdateIniInt(10, correction);
        COMMONLANG_SaveLang(language);
    }

    static Millionths ConvertRecord(int longitude, int latitude) {
        _tagGPSVehicleGps gps{};
        gps.Longitude = longitude;
        gps.Latitude = latitude;
        COMMONGPSCONVERT_GPSConvert(0, &gps);
        return {gps.Longitude, gps.Latitude};
    }

    /// From system 1. A list that fills its field is left without a terminator.
    static Lists ConvertMarker(const std::string& longitudes, const std::string& latitudes) {
        _tagGPSMapMarker marker{};
        marker.CoordinateSystem = 1;
        marker.Reserved2[0] = '7';
        longitudes.copy(marker.Longitudes, 256);
        latitudes.copy(marker.Latitudes, 256);
        COMMONGPSCONVERT_MarkerConvert(&marker);
        EXPECT_EQ(marker.CoordinateSystem, 1);
        EXPECT_EQ(marker.Reserved2[0], '7');
        return {marker.Longitudes, marker.Latitudes};
    }

    /// `count` times the item, with commas between.
    static std::string ListOf(int count, const std::string& item) {
        return count == 1 ? item : item + ',' + ListOf(count - 1, item);
    }
};

TEST_F(GpsConvert, TheSettingsChooseTheMapsSystemAndARecordsPasses) {
    std::string passes;
    quillu::SetConversionFunction([&](int from, Position position, int to) {
        passes += '(' + std::to_string(from) + '>' + std::to_string(to) + ')';
        return position;
    });
    const struct {
        int MapType, Language, Correction, System;
        const char* Passes;
    } cases[] = {
        {3, 1, 0, 2, "(0>1)(1>2)"}, {0, 0, 0, 1, "(0>1)"}, {0, 1, 0, 0, ""},      {0, 1, 1, 0, ""},
        {0, 2, 1, 1, "(0>1)"},      {0, 2, 0, 0, ""},      {9, 0, 0, 3, "(0>1)"}, {9, 1, 1, 3, ""},
        {5, 2, 1, 0, "(0>1)"},      {5, 0, 1, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ChooseMap(c.MapType, c.Language, c.Correction);
        EXPECT_EQ(COMMONGPSCONVERT_GetCurMapType(), c.MapType);
        EXPECT_EQ(COMMONGPSCONVERT_GetCurMapGPSType(), c.System);
        ConvertRecord(1, 2);
        EXPECT_EQ(std::exchange(passes, ""), c.Passes);
    }
}

TEST_F(GpsConvert, TheSecondPassStartsFromWhatTheFirstLeft) {
    ChooseMap(3, 0, 0);
    Converted firstPass = Position{10.0000009, -20.0000009};
    quillu::SetConversionFunction([&](int from, Position position, int /*to*/) {
        return from == 0 ? firstPass : Position{position.Longitude * 2, position.Latitude * 2};
    });
    EXPECT_EQ(ConvertRecord(1500000, 2500000), Millionths(20000000, -40000000)) << "truncated";

    for (const Converted& unusable : {Converted(), Converted({NAN, 1}), Converted({1, 3000})}) {
        firstPass = unusable;
        EXPECT_EQ(ConvertRecord(1500000, 2500000), Millionths(3000000, 5000000));
    }
}

TEST_F(GpsConvert, ASinglePairGetsTheMapLibrarysAnswer) {
    Position out{7, 7};
    EXPECT_NE(COMMONGPSCONVERT_Convert(1, 10, 20, 3, &out.Longitude, &out.Latitude), 0);
    EXPECT_EQ(out, (Position{7, 7}));

    quillu::SetConversionFunction([](int from, Position position, int to) {
        return Position{position.Longitude + from, position.Latitude + to};
    });
    EXPECT_EQ(COMMONGPSCONVERT_Convert(1, 10, 20, 3, &out.Longitude, &out.Latitude), 0);
    EXPECT_EQ(out, (Position{11, 23}));

    EXPECT_NE(COMMONGPSCONVERT_Convert(1, 10, 20, 3, nullptr, &out.Latitude), 0);
    COMMONGPSCONVERT_GPSConvert(0, nullptr);
    COMMONGPSCONVERT_MarkerConvert(nullptr);
}

TEST_F(GpsConvert, AMarkerKeepsTheWholePairsThatConvertAndFit) {
    ChooseMap(9, 0, 0);
    EXPECT_EQ(ConvertMarker("1,2", "3,4"), Lists("", "")) << "nothing converts yet";

    quillu::SetConversionFunction([](int from, Position position, int to) {
        const bool fails = position.Longitude == 13;
        return fails ? Converted() : Position{position.Longitude + from, position.Latitude + to};
    });
    EXPECT_EQ(ConvertMarker("", ""), Lists("1.000000", "3.000000"));
    EXPECT_EQ(ConvertMarker("10.5,13,-20.25", "1,2,3"),
              Lists("11.500000,-19.250000", "4.000000,6.000000"));
    EXPECT_EQ(ConvertMarker("13,east,,5", "1,2,3"),
              Lists("1.000000,1.000000", "5.000000,6.000000"));
    EXPECT_EQ(ConvertMarker("1", "2,3"), Lists("2.000000", "5.000000"));

    // 23 items of ten characters and their commas take 252 bytes; a 24th does not fit.
    EXPECT_EQ(ConvertMarker(ListOf(40, "1"), ListOf(40, "100")),
              Lists(ListOf(23, "2.000000"), ListOf(23, "103.000000")));
    // 16 of fifteen characters take exactly the 255 that there is room for.
    EXPECT_EQ(ConvertMarker(ListOf(20, "10000000"), ListOf(20, "1")),
              Lists(ListOf(16, "10000001.000000"), ListOf(16, "4.000000")));

    const std::string unterminated = std::string(255, '0') + '4';
    EXPECT_EQ(ConvertMarker(unterminated, unterminated), Lists("5.000000", "7.000000"));
}

}  // namespace
