#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <vorndu/vorndu.h>

#include "support/client.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

_tagGPSMapMarker Marker(int id, int type, const std::string& name = "",
                        const std::string& remark = "") {
    _tagGPSMapMarker marker{};
    marker.ID = id;
    marker.Type = type;
    name.copy(marker.Name, sizeof marker.Name);
    remark.copy(marker.Remark, sizeof marker.Remark);
    return marker;
}

void AddRegion(int id, const std::u16string& name) {
    _tagAdministrativeRegions region{};
    region.ID = id;
    name.copy(region.Name, std::size(region.Name));
    EXPECT_EQ(COMMONMYMAP_AddAdministiveRegion(region), 1);
}

/// What an array export hands out.
template <class Element, class... Rest>
std::vector<Element> Array(void (*get)(Element**, int&, Rest...), Rest... rest) {
    Element* elements = nullptr;
    int count = -1;
    get(&elements, count, rest...);
    EXPECT_EQ(elements != nullptr, count > 0);
    std::vector<Element> copy(elements, elements + count);
    LIBCOMMON_Release(elements);
    return copy;
}

std::vector<int> Ids(const std::vector<_tagGPSMapMarker>& markers) {
    std::vector<int> ids(markers.size());
    std::ranges::transform(markers, ids.begin(), &_tagGPSMapMarker::ID);
    return ids;
}

TEST(MyMap, ArraysChooseByTypeInOrderOfId) {
    EXPECT_THAT(Array(COMMONMYMAP_GetArrayMyMapMarker), IsEmpty());
    for (const int type : {10, 4, 7, 1, 3, 2, -33})
        EXPECT_EQ(COMMONMYMAP_AddMapMarker(Marker(type * 100, type)), 1);

    EXPECT_THAT(Ids(Array(COMMONMYMAP_GetArrayMyMapMarker)),
                ElementsAre(-3300, 200, 300, 400, 700, 1000));
    EXPECT_THAT(Ids(Array(COMMONMYMAP_GetArrayMyMapPoint)), ElementsAre(100));
    EXPECT_THAT(Array(COMMONMYMAP_GetArrayMyMapInfo, 0), ElementsAre(100, 200, 300, 400, 1000));
    EXPECT_THAT(Array(COMMONMYMAP_GetArrayMyMapInfo, 16), ElementsAre(100, 200, 300, 1000));
    EXPECT_THAT(Array(COMMONMYMAP_GetArrayMyMapInfo, 1024 + 2), ElementsAre(200, 300, 400));

    const auto lines = Array(COMMONMYMAP_GetArrayMyMapLine);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(lines[0].Marker.ID, 400);
    EXPECT_STREQ(lines[0].Longitudes, "");
}

TEST(MyMap, AnObjectIsReplacedInPlaceAndOwnsItsLists) {
    std::string longitudes = "113.100000,113.200000,113.300000";
    EXPECT_EQ(COMMONMYMAP_AddMapMarkerEx({Marker(5, 4), longitudes.c_str(), nullptr}), 1);
    longitudes[0] = '9';
    _tagGPSMapMarkerEx* stored = nullptr;
    ASSERT_EQ(COMMONMYMAP_FindMapInfo(5, &stored), 1);

    COMMONMYMAP_AddMapMarkerEx(*stored);  // Its lists are the very ones that are replaced.
    EXPECT_STREQ(stored->Longitudes, "113.100000,113.200000,113.300000");
    EXPECT_STREQ(stored->Latitudes, "");

    COMMONMYMAP_AddMapMarkerEx({Marker(5, 2), "1", "2"});
    EXPECT_EQ(stored->Longitudes, nullptr);
    COMMONMYMAP_AddMapMarkerEx({Marker(5, 4), "1", "2"});
    EXPECT_STREQ(stored->Latitudes, "2");

    _tagGPSMapMarker point = Marker(5, 1);
    point.Reserved3[29] = 0xAB;
    EXPECT_EQ(COMMONMYMAP_AddMapPoint(point), 1);
    EXPECT_EQ(std::memcmp(&stored->Marker, &point, sizeof point), 0);
    EXPECT_EQ(stored->Latitudes, nullptr);

    EXPECT_EQ(COMMONMYMAP_FindMapInfo(5, nullptr), 0);
    COMMONMYMAP_DelMapMarkerEx(6);
    COMMONMYMAP_DelMapMarkerEx(5);
    EXPECT_EQ(COMMONMYMAP_FindMapInfo(5, &stored), 0);
    EXPECT_NE(stored, nullptr);
}

TEST(MyMap, ALinesListsStayWithinTheirBlocks) {
    const auto line = std::make_unique<_tagGPSMapLine>();
    line->Marker = Marker(1, 2);
    std::ranges::fill(line->Longitudes, '1');
    std::strcpy(line->Latitudes, "22.5,22.6");
    EXPECT_EQ(COMMONMYMAP_AddMapLine(*line), 1);
    _tagGPSMapMarkerEx* stored = nullptr;
    ASSERT_EQ(COMMONMYMAP_FindMapInfo(1, &stored), 1);
    EXPECT_EQ(std::strlen(stored->Longitudes), 110000U);
    EXPECT_THAT(Array(COMMONMYMAP_GetArrayMyMapLine), IsEmpty()) << "its type is not a line's";

    line->Marker.Type = 4;
    COMMONMYMAP_AddMapLine(*line);
    const auto lines = Array(COMMONMYMAP_GetArrayMyMapLine);
    ASSERT_EQ(lines.size(), 1U);
    EXPECT_EQ(std::strlen(lines[0].Longitudes), 109999U);
    EXPECT_STREQ(lines[0].Latitudes, "22.5,22.6");
}

TEST(MyMap, RegionsAreFoundByTheirKeyAndNameIdsThatNoObjectHas) {
    AddRegion(440300, u"First");
    AddRegion(440300, u"Second");
    AddRegion(7, std::u16string(128, u'x'));
    AddRegion(INT_MIN, u"Lowest");

    _tagAdministrativeRegions region{};
    EXPECT_EQ(COMMONMYMAP_FindAdministiveRegion(-340300, region), 1);
    EXPECT_EQ(COMMONMYMAP_FindAdministiveRegion(440300, region), 0);
    EXPECT_EQ(region.ID, 440300);
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(-340300), u"First");
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(99993).GetLength(), 128);
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(7), u"");

    COMMONMYMAP_AddMapMarker(Marker(-340300, 2));
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(-340300), u"");
}

TEST(MyMap, TypeNames) {
    test::StartClient();
    const std::pair<int, const WCHAR*> cases[] = {
        {1, u"<69109>"}, {2, u"<84125>"},  {3, u"<84126>"},
        {4, u"<69110>"}, {10, u"<84124>"}, {7, u""},
    };
    for (const auto& [type, text] : cases) {
        COMMONMYMAP_AddMapMarker(Marker(50, type));
        EXPECT_EQ(COMMONMYMAP_GetMarkerType(50), text);
        EXPECT_EQ(COMMONMYMAP_GetMarkerType(Marker(51, type)), text);
    }
    EXPECT_EQ(COMMONMYMAP_GetMarkerType(1), u"");
}

TEST(MyMap, TextsFollowTheFlagAndStayWithinTheirFields) {
    host::SetThreadCodePage(1252);
    COMMONMYMAP_AddMapMarker(Marker(1, 1, "Caf\xC3\xA9", "\xC3\xBC"));
    _tagGPSMapMarker full = Marker(2, 1, std::string(32, 'n'), std::string(66, 'r'));
    full.Longitudes[0] = '1';
    full.CoordinateSystem = 1;

    EXPECT_EQ(COMMONMYMAP_GetFormatUtf8(), 0);
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(1), u"Caf\u00C3\u00A9");
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(full).GetLength(), 32);
    EXPECT_EQ(COMMONMYMAP_GetMarkerRemark(full).GetLength(), 66);

    COMMONMYMAP_SetFormatUtf8(2);
    EXPECT_EQ(COMMONMYMAP_GetFormatUtf8(), 2);
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(1), u"Caf\u00E9");
    EXPECT_EQ(COMMONMYMAP_GetMarkerRemark(1), u"\u00FC");
    EXPECT_EQ(COMMONMYMAP_GetMarkerRemark(2), u"");
    EXPECT_EQ(COMMONMYMAP_GetMarkerName(full).GetLength(), 32);
    EXPECT_EQ(COMMONMYMAP_GetMarkerRemark(full).GetLength(), 63);
}

TEST(MyMap, TextsByIdAreWholeWhileAnotherThreadReplacesTheObject) {
    test::StartClient();
    const std::jthread writer([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            COMMONMYMAP_AddMapMarker(Marker(1, 1, "Gate", "North"));
            COMMONMYMAP_DelMapMarkerEx(1);
        }
    });
    for (int i = 0; i < 5000; ++i) {
        ASSERT_THAT(COMMONMYMAP_GetMarkerName(1), testing::AnyOf(u"Gate", u""));
        ASSERT_THAT(COMMONMYMAP_GetMarkerRemark(1), testing::AnyOf(u"North", u""));
        ASSERT_THAT(COMMONMYMAP_GetMarkerType(1), testing::AnyOf(u"<69109>", u""));
    }
}

}  // namespace
