// What the library asks of a geocoder, and how it copes with one that fails or answers oddly.
// This program's own MAP_ functions take the place of the stand-in's.

#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <vector>

#include <quillu/quillu.h>
#include <vorndu/vorndu.h>

#include "support/client.h"
#include "support/test.h"

namespace {

using testing::ElementsAre;

struct Script {
    int NextHandle = 7;
    int RequestAnswer = MAP_OK;
    std::vector<CString> Calls;

    MAP_GeocoderCB Callback = nullptr;
    void* User = nullptr;
    void* LastRequest = nullptr;
    bool CompleteOnClose = false;

    template <class... Arguments>
    void Note(const WCHAR* format, const Arguments&... arguments) {
        Calls.emplace_back().Format(format, arguments...);
    }
    std::vector<CString> TakeCalls() { return std::exchange(Calls, {}); }
    void Complete(void* request) const {
        Callback(5, u"Street", u"second", request, nullptr, User);
    }
};

// Never destroyed: libvorndu unloads after this program's own objects are gone.
Script& g_script = *new Script;

using Answer = std::tuple<int, CString, CString, long>;

void CALLBACK NoteAnswer(int result, const WCHAR* address, const WCHAR* text2, long user,
                         void* answers) {
    static_cast<std::vector<Answer>*>(answers)->emplace_back(result, address, text2, user);
}

class GeocoderCalls : public testing::Test {
protected:
    GeocoderCalls() { test::StartClient(); }

    static void Open() {
        ASSERT_EQ(COMMONADDRPARSE_Init(), 1);
        g_script.TakeCalls();
    }
    int Ask() {
        return COMMONADDRPARSE_AddGPSAddressParse(NoteAnswer, &m_answers, -42, 113934280, -500000);
    }

    std::vector<Answer> m_answers;
};

TEST_F(GeocoderCalls, OpensOnceForTheMapTypeInForce) {
    const struct {
        int Setting;
        int Override;
        const WCHAR* Opening;
    } cases[] = {
        {0, -1, u"open 0 100000 1"}, {0, 3, u"open 3 100000 4"}, {9, -1, u"open 9 100000 4"},
        {5, -1, u"open 0 100000 1"}, {3, 0, u"open 0 100000 1"}, {3, -1, u"open 3 100000 4"},
    };
    for (const auto& c : cases) {
        COMMONINI_UpdateIniInt(9, c.Setting);
        COMMONADDRPARSE_SetMapType(c.Override);
        EXPECT_EQ(COMMONADDRPARSE_Init(), 1);
        EXPECT_EQ(COMMONADDRPARSE_Init(), 0);
        EXPECT_EQ(COMMONADDRPARSE_IsInit(), 1);
        EXPECT_EQ(COMMONADDRPARSE_Free(), 1);
        EXPECT_EQ(COMMONADDRPARSE_Free(), 0);
        EXPECT_EQ(COMMONADDRPARSE_IsInit(), 0);
        EXPECT_THAT(g_script.TakeCalls(), ElementsAre(c.Opening, u"callback 7", u"close 7"));
    }
}

TEST_F(GeocoderCalls, AnOpeningThatLeavesNoHandleFailsAndCanBeTriedAgain) {
    g_script.NextHandle = 0;
    EXPECT_EQ(COMMONADDRPARSE_Init(), 0);
    EXPECT_EQ(COMMONADDRPARSE_IsInit(), 0);
    EXPECT_EQ(Ask(), 0);
    EXPECT_THAT(g_script.TakeCalls(), ElementsAre(u"open 0 100000 1"));

    g_script.NextHandle = 8;
    EXPECT_EQ(COMMONADDRPARSE_Init(), 1);
}

TEST_F(GeocoderCalls, OnlyAPendingRequestIsAnswered) {
    Open();
    g_script.RequestAnswer = 1;
    EXPECT_EQ(Ask(), 0);
    g_script.Complete(g_script.LastRequest);
    g_script.Complete(nullptr);
    EXPECT_TRUE(m_answers.empty());
    EXPECT_THAT(g_script.TakeCalls(), ElementsAre(u"request 7 113.934280 -0.500000"));

    g_script.RequestAnswer = MAP_OK;
    EXPECT_EQ(COMMONADDRPARSE_AddGPSAddressParse(nullptr, nullptr, 0, 1, 2), 1);
    void* const withoutCallback = g_script.LastRequest;
    g_script.Complete(withoutCallback);

    EXPECT_EQ(Ask(), 1);
    EXPECT_EQ(g_script.LastRequest, withoutCallback) << "the record is used again";
    g_script.Complete(g_script.LastRequest);
    g_script.Complete(g_script.LastRequest);
    EXPECT_THAT(m_answers, ElementsAre(Answer{5, u"Street", u"second", -42}));
}

TEST_F(GeocoderCalls, ALookupPassesTheHandleAsItIsAndAFailureLeavesTheText) {
    CString text = u"before";
    EXPECT_EQ(COMMONADDRPARSE_GetGPSAddress(1000000, 2000000, text), 0);
    EXPECT_EQ(text, u"before");
    EXPECT_THAT(g_script.TakeCalls(), ElementsAre(u"address 0 1.000000 2.000000 259"));
}

TEST_F(GeocoderCalls, SwitchedOffItIsNotAsked) {
    Open();
    COMMONINI_UpdateIniInt(103, 0);
    CString text = u"before";
    EXPECT_EQ(Ask(), 0);
    EXPECT_EQ(COMMONADDRPARSE_GetGPSAddress(1, 2, text), 0);
    EXPECT_EQ(text, u"before");
    EXPECT_EQ(COMMONADDRPARSE_GetGPSCity(1, 2, text), 1);
    EXPECT_EQ(text, u"");
    EXPECT_TRUE(g_script.Calls.empty());
}

TEST_F(GeocoderCalls, UnloadingDropsPendingRequestsAndClosesTheGeocoder) {
    const auto exitWithARequestPending = [] {
        Open();
        const auto mustNotRun = [](int, const WCHAR*, const WCHAR*, long, void*)
                                    CALLBACK { std::abort(); };
        COMMONADDRPARSE_AddGPSAddressParse(mustNotRun, nullptr, 0, 1, 2);
        g_script.CompleteOnClose = true;
        std::exit(0);
    };
    EXPECT_EXIT(exitWithARequestPending(), testing::ExitedWithCode(0), "completed while closing");
}

}  // namespace

int WINAPI MAP_OpenGeocoder(int type, int parameter, int mode, int* handle) {
    g_script.Note(u"open %d %d %d", type, parameter, mode);
    *handle = g_script.NextHandle;
    return MAP_OK;
}

int WINAPI MAP_SetGeocoderCBEx(int handle, void* user, MAP_GeocoderCB callback) {
    g_script.Note(u"callback %d", handle);
    g_script.Callback = callback;
    g_script.User = user;
    return MAP_OK;
}

int WINAPI MAP_CloseGeocoder(int handle) {
    g_script.Note(u"close %d", handle);
    if (g_script.CompleteOnClose) {
        g_script.Complete(g_script.LastRequest);
        std::fputs("completed while closing\n", stderr);
    }
    return MAP_OK;
}

int WINAPI MAP_GeocoderAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                               void* request) {
    g_script.Note(u"request %d %s %s", handle, longitude, latitude);
    g_script.LastRequest = request;
    return g_script.RequestAnswer;
}

int WINAPI MAP_GetCeoAddress(int handle, const WCHAR* longitude, const WCHAR* latitude,
                             WCHAR* buffer, int capacity) {
    g_script.Note(u"address %d %s %s %d", handle, longitude, latitude, capacity);
    buffer[0] = u'?';
    return 1;
}
