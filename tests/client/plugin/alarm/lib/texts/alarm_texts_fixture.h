/// What the tests of the alarm texts share: a small fleet, and a way to state an alarm and its
/// text.
#pragma once

#include <string>
#include <string_view>

#include <vornalarm/vornalarm.h>

#include "support/test.h"

namespace test {

/// The main device of vehicle 1. It has the channels "Front", "Rear" and "Cab", the inputs "In0" to
/// "In11" and the temperature sensors "Cold" and "Warm".
inline constexpr int kMainDevice = 11;
/// The vehicle's other device.
inline constexpr int kSecondDevice = 12;
/// The main device of vehicle 2, of type 2 with protocol 2.
inline constexpr int kGenericDevice = 21;
inline constexpr int kUnknownDevice = 99;

/// The fields of an alarm record, for designated initialisers.
struct Alarm {
    int Type = 0;
    int AlarmParam = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int Param4 = 0;
    std::uint32_t SpeedFuel = 0;
    int AlarmParam2 = 0;
    std::string_view Desc = "";
    std::string_view Desc2 = "";

    _tagAlarmInfo Record() const;
};

/// What the client's buffers hold before the call.
inline constexpr char kKept[] = "kept";
inline constexpr int kKeptFlag = 7;

struct Shown {
    std::string Text = kKept;
    int EndFlag = kKeptFlag;
    std::string Detail = kKept;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* out);

Shown Show(const Alarm& alarm, int device = kMainDevice);

/// "<31004>", the text of that id in the tests' language.
std::string Id(int id);

/// Expects the alarm and its end to show this name with their word and their flag, and this detail.
void ExpectStartAndEnd(Alarm alarm, int endType, const std::string& name,
                       const std::string& detail);

/// Gives the plug-in a language that has only these lines.
void UseLanguage(const std::string& lines);

void AddMapObject(int id, int type, std::string_view name);
void AddRegion(int key, std::u16string_view name);

/// Starts both libraries and registers the two vehicles.
class AlarmTexts : public testing::Test {
protected:
    void SetUp() override;
};

}  // namespace test
