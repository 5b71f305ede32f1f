#include <thread>
#include <vector>

#include <quillu/stand_in.h>

#include "support/calling_convention.h"
#include "support/test.h"

namespace {

using quillu::Place;
using quillu::Position;
using testing::ElementsAre;

/// An open geocoder that notes its completions.
class StandInGeocoder : public testing::Test {
protected:
    struct Completion {
        int Result;
        CString Address;
        void* Request;

        bool operator==(const Completion&) const = default;
    };

    StandInGeocoder() {
        MAP_OpenGeocoder(0, 0, 0, &m_handle);
        MAP_SetGeocoderCBEx(m_handle, this, OnCompletion);
    }
    ~StandInGeocoder() override { MAP_CloseGeocoder(m_handle); }

    int Ask(void* request) const { return MAP_GeocoderAddress(m_handle, u"1.5", u"-2", request); }

    static void WINAPI OnCompletion(int result, const WCHAR* address, const WCHAR* /*text2*/,
                                    void* request, void* /*extra*/, void* user) {
        auto& self = *static_cast<StandInGeocoder*>(user);
        EXPECT_NE(std::this_thread::get_id(), self.m_testThread);
        self.m_completions.push_back({result, address, request});
    }

    const std::thread::id m_testThread = std::this_thread::get_id();
    int m_handle = 0;
    std::vector<Completion> m_completions;
    int m_first = 0;
    int m_second = 0;
};

TEST(StandInConversion, NeedsTheHostsFunctionBetweenDifferentSystems) {
    Position out{7, 7};
    const auto convert = [&](int from, int to) {
        return MAP_ConvertGps(from, 1.5, -2.5, to, &out.Longitude, &out.Latitude);
    };
    EXPECT_NE(convert(0, 1), MAP_OK);
    EXPECT_EQ(out, (Position{7, 7}));
    EXPECT_EQ(convert(2, 2), MAP_OK);
    EXPECT_EQ(out, (Position{1.5, -2.5}));

    quillu::SetConversionFunction([](int from, Position position, int to) {
        return Position{position.Longitude + from, position.Latitude + to};
    });
    EXPECT_EQ(convert(1, 3), MAP_OK);
    EXPECT_EQ(out, (Position{2.5, 0.5}));

    quillu::SetConversionFunction({});
    EXPECT_NE(convert(1, 3), MAP_OK);
}

TEST_F(StandInGeocoder, ByItselfFindsNothingAndRefusesHandlesThatAreNotOpen) {
    WCHAR text[8] = {};
    EXPECT_NE(MAP_GetCeoAddress(m_handle, u"1", u"2", text, 8), MAP_OK);
    EXPECT_NE(MAP_GetCeoCity(m_handle, u"1", u"2", text, 8), MAP_OK);
    EXPECT_NE(MAP_GeocoderAddress(0, u"1", u"2", &m_first), MAP_OK);
    EXPECT_NE(MAP_GeocoderAddress(m_handle, u"1 east", nullptr, &m_first), MAP_OK);

    EXPECT_EQ(Ask(&m_first), MAP_OK);
    EXPECT_EQ(Ask(&m_second), MAP_OK);
    EXPECT_EQ(MAP_CloseGeocoder(m_handle), MAP_OK);
    EXPECT_NE(Ask(&m_first), MAP_OK);
    EXPECT_THAT(m_completions,
                ElementsAre(Completion{0, u"", &m_first}, Completion{0, u"", &m_second}));
}

TEST_F(StandInGeocoder, LookupsAreCutAtAWholeCharacter) {
    quillu::SetAddressFunction([](Position) { return Place{u"ab\U0001F697c", u"Town"}; });
    WCHAR text[8] = {};
    EXPECT_EQ(MAP_GetCeoAddress(m_handle, u"1", u"2", text, 4), MAP_OK);
    EXPECT_EQ(CString(text), u"ab");
    EXPECT_EQ(MAP_GetCeoCity(m_handle, u"1", u"2", text, 5), MAP_OK);
    EXPECT_EQ(CString(text), u"Town");
    EXPECT_NE(MAP_GetCeoCity(0, u"1", u"2", text, 8), MAP_OK);
}

#if defined(__i386__)
TEST(StandIn, FunctionsTakeTheirArgumentsOffTheStackAsStdcallDoes) {
    // All arguments are 0, for which each of these fails and changes nothing.
    const std::pair<const void*, std::uint32_t> functions[] = {
        {reinterpret_cast<const void*>(&MAP_OpenGeocoder), 16},
        {reinterpret_cast<const void*>(&MAP_SetGeocoderCBEx), 12},
        {reinterpret_cast<const void*>(&MAP_CloseGeocoder), 4},
        {reinterpret_cast<const void*>(&MAP_GeocoderAddress), 16},
        {reinterpret_cast<const void*>(&MAP_GetCeoAddress), 20},
        {reinterpret_cast<const void*>(&MAP_GetCeoCity), 20},
        {reinterpret_cast<const void*>(&MAP_ConvertGps), 32},
    };
    for (const auto& [function, bytes] : functions)
        EXPECT_EQ(test::StackBytesTakenBy(function, {}), bytes);
}
#endif

}  // namespace
