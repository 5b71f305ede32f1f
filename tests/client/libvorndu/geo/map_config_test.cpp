#include <cstring>

#include <vorndu/map_config.h>

#include "support/test.h"

namespace {

TEST(MapConfig, IsLoadedWithOrWithoutARecord) {
    _tagUserMapConfig config{3, 1, 2, 14, {}};
    config.Further[31] = 99;
    EXPECT_EQ(COMMONMAPCFG_IsLoadUserMapConfigFinish(), 0);
    COMMONMAPCFG_SetUserMapConfig(0, &config);
    EXPECT_EQ(COMMONMAPCFG_IsLoadUserMapConfigFinish(), 1);
    EXPECT_EQ(COMMONMAPCFG_GetMapZoom(), 0);

    COMMONMAPCFG_SetUserMapConfig(1, &config);
    COMMONMAPCFG_SetUserMapConfig(1, nullptr);
    EXPECT_EQ(COMMONMAPCFG_GetMapType(), 3);
    EXPECT_EQ(COMMONMAPCFG_GetMapZoom(), 14);
    const _tagUserMapConfig stored = COMMONMAPCFG_GetUserMapConfig();
    EXPECT_EQ(std::memcmp(&stored, &config, sizeof config), 0);
}

TEST(MapConfig, CentreTexts) {
    const struct {
        int Longitude, Latitude;
        const WCHAR *LongitudeText, *LatitudeText;
    } cases[] = {
        {113934280, 22553338, u"113.934280", u"22.553338"},
        {-500000, 0, u"-0.500000", u"0.000000"},
        {0, 51477800, u"", u"51.477800"},
        {0, 0, u"", u""},
    };
    for (const auto& c : cases) {
        const _tagUserMapConfig config{0, c.Longitude, c.Latitude, 0, {}};
        COMMONMAPCFG_SetUserMapConfig(1, &config);
        EXPECT_EQ(COMMONMAPCFG_GetCentreLong(), c.LongitudeText);
        EXPECT_EQ(COMMONMAPCFG_GetCentreLat(), c.LatitudeText);
    }
}

}  // namespace
