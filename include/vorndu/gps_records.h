/// The records in which the client hands over GPS samples and running states. They are
/// little-endian and have no gaps.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

/// The value of the bits that a mask selects, moved down to bit 0.
constexpr int MaskedBits(std::uint32_t word, std::uint32_t mask) {
    return static_cast<int>((word & mask) >> std::countr_zero(mask));
}

/// The mask of the bits from `first` to `last`, both included. Bit 0 is the least significant.
constexpr std::uint32_t BitRange(int first, int last) {
    return (~std::uint32_t{0} << first) & (~std::uint32_t{0} >> (31 - last));
}

/// The named bits of the four status words, as masks. MaskedBits reads those that hold a number.
enum GpsStatus : std::uint32_t {
    // Status1
    GPS_STATUS_VALID = BitRange(0, 0),  ///< The position is valid.
    GPS_STATUS_ACC_ON = BitRange(1, 1),
    GPS_STATUS_DISK1 = BitRange(8, 9),        ///< The state of the first disk, 0 to 3; 1 is good.
    GPS_STATUS_MODE = BitRange(10, 12),       ///< A number from 0 to 7.
    GPS_STATUS_STOPPED = BitRange(13, 13),    ///< ParkTime says for how long.
    GPS_STATUS_OVERSPEED = BitRange(14, 14),  ///< The first speed alarm.
    GPS_STATUS_SPEED_2 = BitRange(16, 16),    ///< The second speed alarm.
    GPS_STATUS_IO_1_8 = BitRange(20, 27),     ///< Active inputs 1 to 8, from the lowest bit.
    GPS_STATUS_DISK2_PRESENT = BitRange(28, 28),
    GPS_STATUS_DISK2 = BitRange(29, 30),    ///< The state of the second disk, when there is one.
    GPS_STATUS_NO_DISK = BitRange(31, 31),  ///< The disk bits mean nothing.

    // Status2
    GPS_STATUS_FENCE = BitRange(0, 7),            ///< The states of the map fences.
    GPS_STATUS_FLOW = BitRange(8, 11),            ///< The states of the data flow.
    GPS_STATUS_LAST_POSITION = BitRange(18, 18),  ///< The position is the last known one.
    GPS_STATUS_SWITCH_1_5 = BitRange(20, 24),     ///< Five on/off states.

    // Status3
    GPS_STATUS_VIDEO_LOST = BitRange(0, 7),  ///< Channels 1 to 8, from the lowest bit.
    GPS_STATUS_CHANNEL_2 = BitRange(8, 15),  ///< A second state of the same channels.
    GPS_STATUS_IO_9_16 = BitRange(16, 27),   ///< Active inputs; 9 to 16 are the top eight bits.
    GPS_STATUS_MODE_2 = BitRange(28, 29),    ///< A number from 0 to 3.
};

/// A local date and time in one word. The year sits in the low bits, so two words cannot be
/// compared as integers; see CompareGPSTimeEx.
struct _tagGPSTime {
    std::uint32_t Packed;

    static constexpr int kFirstYear = 2000;

    /// The year is from 2000 to 2063. Nothing is validated: each value keeps the bits that fit.
    static constexpr _tagGPSTime From(int year, int month, int day, int hour, int minute,
                                      int second) {
        return {Place(year - kFirstYear, kYear) | Place(month, kMonth) | Place(day, kDay) |
                Place(hour, kHour) | Place(minute, kMinute) | Place(second, kSecond)};
    }

    constexpr int Year() const { return kFirstYear + MaskedBits(Packed, kYear); }
    constexpr int Month() const { return MaskedBits(Packed, kMonth); }
    constexpr int Day() const { return MaskedBits(Packed, kDay); }
    constexpr int Hour() const { return MaskedBits(Packed, kHour); }
    constexpr int Minute() const { return MaskedBits(Packed, kMinute); }
    constexpr int Second() const { return MaskedBits(Packed, kSecond); }

private:
    static constexpr std::uint32_t kYear = BitRange(0, 5);
    static constexpr std::uint32_t kMonth = BitRange(6, 9);
    static constexpr std::uint32_t kDay = BitRange(10, 14);
    static constexpr std::uint32_t kHour = BitRange(15, 19);
    static constexpr std::uint32_t kMinute = BitRange(20, 25);
    static constexpr std::uint32_t kSecond = BitRange(26, 31);

    static constexpr std::uint32_t Place(int value, std::uint32_t mask) {
        return (static_cast<std::uint32_t>(value) << std::countr_zero(mask)) & mask;
    }
};
static_assert(sizeof(_tagGPSTime) == 4);

/// Coordinates are whole millionths of a degree.
inline constexpr int GPS_UNITS_PER_DEGREE = 1'000'000;

/// One GPS and status sample.
struct _tagGPSVehicleGps {
    _tagGPSTime Time;
    std::uint32_t SpeedFuel;     ///< See Speed and Fuel.
    std::uint32_t Mileage;       ///< Metres.
    std::uint32_t DirectionNet;  ///< See Direction, NetworkKind and SecondSpeed.
    std::uint32_t Status1;       ///< See GpsStatus, for this word and the next two.
    std::uint32_t Status2;
    std::uint32_t Status3;
    std::uint32_t Status4;        ///< Alarm bits, from bit 3 up.
    std::int16_t Temperature[4];  ///< Tenths of a degree, sensor 1 first.
    std::int32_t Longitude;       ///< Millionths of a degree, east positive; 0 is none.
    std::int32_t Latitude;        ///< Millionths of a degree, north positive; 0 is none.
    std::int32_t Altitude;        ///< Metres.
    std::int32_t ParkTime;        ///< Seconds for which the vehicle has been parked.
    std::uint32_t Reserved1;
    std::uint32_t ObdA;  ///< See ObdVoltage, ObdReading and ObdPercentage; bits 16-20 are states.
    std::uint32_t ObdB;  ///< See EngineSpeed, ObdSpeed and PassengerCount.
    std::uint32_t Reserved2;

    /// Tenths of a km/h.
    constexpr int Speed() const { return MaskedBits(SpeedFuel, BitRange(0, 13)); }
    /// Hundredths of the fuel unit.
    constexpr int Fuel() const { return MaskedBits(SpeedFuel, BitRange(14, 31)); }

    /// Degrees, 0 to 359.
    constexpr int Direction() const { return MaskedBits(DirectionNet, BitRange(0, 8)); }
    constexpr int NetworkKind() const { return MaskedBits(DirectionNet, BitRange(12, 15)); }
    /// Tenths of a km/h.
    constexpr int SecondSpeed() const { return MaskedBits(DirectionNet, BitRange(16, 29)); }

    /// The battery's, in tenths of a volt.
    constexpr int ObdVoltage() const { return MaskedBits(ObdA, BitRange(0, 8)); }
    /// The whole number that the OBD text shows after the voltage.
    constexpr int ObdReading() const { return MaskedBits(ObdA, BitRange(9, 15)); }
    /// Tenths of a percent.
    constexpr int ObdPercentage() const { return MaskedBits(ObdA, BitRange(22, 31)); }

    /// Revolutions per minute.
    constexpr int EngineSpeed() const { return MaskedBits(ObdB, BitRange(0, 13)); }
    /// Tenths of a km/h.
    constexpr int ObdSpeed() const { return MaskedBits(ObdB, BitRange(14, 21)); }
    constexpr int PassengerCount() const { return MaskedBits(ObdB, BitRange(24, 31)); }
};
static_assert(sizeof(_tagGPSVehicleGps) == 72);
static_assert(offsetof(_tagGPSVehicleGps, Status1) == 16);
static_assert(offsetof(_tagGPSVehicleGps, Temperature) == 32);
static_assert(offsetof(_tagGPSVehicleGps, Longitude) == 40);
static_assert(offsetof(_tagGPSVehicleGps, ParkTime) == 52);
static_assert(offsetof(_tagGPSVehicleGps, ObdA) == 60);

/// One running-state report, as the server sends it.
struct _GPSVehicleState {
    char DevIDNO[32];  ///< The reporting device.
    _tagGPSVehicleGps Gps;
};
static_assert(sizeof(_GPSVehicleState) == 104);
static_assert(offsetof(_GPSVehicleState, Gps) == 32);
