#include "foundation/plugin_entity.h"

#include "support/test.h"

namespace {

class Loader : public CPluginEntity {
public:
    FARPROC Entry = nullptr;

protected:
    int GetProcs() override {
        Entry = GetProcAddress(GetModule(), "Entry");
        return Entry != nullptr;
    }
    int ClearProcs() override {
        Entry = nullptr;
        return 1;
    }
};

bool IsLoaded(const char* path) {
    return GetModuleHandleW(CString(path)) != nullptr;
}

TEST(PluginEntity, HoldsOnlyTheLibraryOfTheLastLoad) {
    {
        Loader loader;
        EXPECT_EQ(loader.Load(CString(FIRST_PLUGIN)), 1);
        EXPECT_EQ(loader.Load(CString(SECOND_PLUGIN)), 1);
        EXPECT_FALSE(IsLoaded(FIRST_PLUGIN));
        EXPECT_TRUE(IsLoaded(SECOND_PLUGIN));

        EXPECT_EQ(loader.Load(_T("C:\\Client\\missing.so")), 0);
        EXPECT_EQ(loader.Entry, nullptr);
        EXPECT_FALSE(IsLoaded(SECOND_PLUGIN));
        EXPECT_EQ(loader.Load(CString(FIRST_PLUGIN)), 1);
    }
    EXPECT_FALSE(IsLoaded(FIRST_PLUGIN));
}

TEST(PluginEntity, KeepsALibraryThatItTurnsAway) {
    CPluginEntity loader;
    EXPECT_EQ(loader.Load(CString(FIRST_PLUGIN)), 0);
    EXPECT_TRUE(IsLoaded(FIRST_PLUGIN));
}

}  // namespace
