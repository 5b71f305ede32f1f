// The fleet on several threads. The sanitizers are the main judges here.
#include <atomic>
#include <future>
#include <string>

#include <quillu/stand_in.h>

#include "support/address_answers.h"
#include "support/client.h"
#include "support/fleet.h"
#include "support/test.h"

namespace {

class FleetThreads : public testing::Test {
protected:
    static constexpr int kVehicles = 8;

    void SetUp() override {
        test::StartClient();
        COMMONADDRPARSE_Init();
        for (int id = 0; id < kVehicles; ++id) {
            const std::string idno = std::to_string(id);
            m_sources.push_back(test::MakeVehicle(idno, test::VehicleRecord(id, idno),
                                                  {test::DeviceRecord(id, idno, idno)}));
        }
        Update();
    }
    void TearDown() override { COMMONADDRPARSE_Free(); }

    void Update() const {
        test::RegisterFleet(test::HandlesOf(m_sources), {test::MakeGroup(1, 0)});
    }

    /// Whether every find has an answer for every vehicle, and the same one.
    static bool FindsAgree() {
        bool agree = COMMONMGRVEHI_FindCompanyGroupByID(1) == COMMONMGRVEHI_FindDvsGroupByID(1);
        for (int id = 0; id < kVehicles; ++id) {
            const std::string idno = std::to_string(id);
            const long vehicle = COMMONMGRVEHI_FindDvsDeviceByID(id);
            agree = agree && vehicle != 0 &&
                    COMMONMGRVEHI_FindDvsDeviceByIDNO(idno.c_str()) == vehicle &&
                    COMMONMGRVEHI_FindVehicleFromDev(idno.c_str()) == vehicle &&
                    COMMONMGRVEHI_FindVechicleFromDevID(id) == vehicle &&
                    COMMONMGRVEHI_FindDevByName(CString(idno.c_str())) == vehicle &&
                    COMMONMGRVEHI_FindDevByNameAndPlate(CString(idno.c_str())) == vehicle &&
                    COMMONMGRVEHI_FindDevByVehicleID(id) != 0 &&
                    COMMONMGRVEHI_FindDevByVehicleIDNO(idno.c_str()) != 0;
        }
        return agree;
    }

    std::vector<test::Owned> m_sources;
};

TEST_F(FleetThreads, ReportsUpdatesFindsAndAddressAnswersRunSideBySide) {
    quillu::SetAddressFunction([](quillu::Position) { return quillu::Place{u"street", u""}; });
    std::atomic<bool> done = false;
    auto finds = std::async(std::launch::async, [&] {
        bool agree = true;
        do {
            agree = FindsAgree() && COMMONMGRVEHI_CheckGroupID(1) == 1 && agree;
        } while (!done);
        return agree;
    });

    for (int round = 0; round < 2000; ++round) {
        const auto report = test::Report(std::to_string(round % kVehicles));
        const long vehicle = COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO);
        COMMONVEHICLE_SetOnline(vehicle, 1);
        EXPECT_EQ(COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, 0), 1);
        COMMONVEHICLE_ParseCurGPS(vehicle);
        EXPECT_NE(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_GPS_ADDRESS), _T(""));
        EXPECT_NE(COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_ONLINE_EX), _T("<19994>"));
        if (round % 50 == 0)
            Update();
    }
    done = true;
    EXPECT_TRUE(finds.get());
    test::AwaitAddressAnswers();
    EXPECT_EQ(COMMONVEHICLE_GetDevStr(COMMONMGRVEHI_FindDvsDeviceByID(0), VEHISTR_GPS_ADDRESS),
              _T("street"));
}

TEST_F(FleetThreads, AnAnswerForAVehicleThatAnUpdateDeletedIsDropped) {
    std::promise<void> deleted;
    quillu::SetAddressFunction([gate = deleted.get_future().share()](quillu::Position) {
        gate.wait();
        return quillu::Place{u"street", u""};
    });
    for (int id = 0; id < kVehicles; ++id)
        COMMONVEHICLE_ParseCurGPS(COMMONMGRVEHI_FindDvsDeviceByID(id));
    test::RegisterFleet({});
    Update();  // The new vehicles may well lie where the old ones did.
    deleted.set_value();
    test::AwaitAddressAnswers();

    for (int id = 0; id < kVehicles; ++id) {
        EXPECT_EQ(COMMONVEHICLE_GetDevStr(COMMONMGRVEHI_FindDvsDeviceByID(id), VEHISTR_GPS_ADDRESS),
                  _T("<20085>"));
    }
}

}  // namespace
