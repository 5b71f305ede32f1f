// A small client of libvorndu and libvornalarm. Read it from the top: it starts the libraries,
// registers a fleet, follows reports and alarms, and shows what a window would show.
//
// Like any client, it keeps its settings under XDG_CONFIG_HOME, else ~/.config. `./dev example`
// points that into the build folder.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <vornalarm/vornalarm.h>
#include <vorndu/vorndu.h>
#include <vornplatform/host.h>

#include "console.h"
#include "outside_world.h"

namespace {

// Where libvornalarm keeps the user's alarm actions: a folder of the user's. A user without a data
// folder has none, and an empty prefix would mean the current folder, whatever files it holds; so
// the client keeps them in a folder of its own making. Where that cannot be made, none is loaded or
// stored.
CString AlarmActionFolder() {
    const CString folder = COMMONCONFIG_GetArmActionPath();
    if (!folder.IsEmpty())
        return folder;
    const CString own = COMMONCONFIG_GetAppPath() + _T("AlarmAction\\");
    CheckVexaConfigPath(own);
    return own;
}

// Start-up. libvorndu lays out the data folder, reads its settings and then, after the login, lays
// out the user's folders. libvornalarm keeps its actions in one of those.
void Start() {
    COMMONCONFIG_Initialize(CONFIG_PHASE_START);
    COMMONINI_Initialize();
    COMMONUI_Initialize(COMMONCONFIG_GetAppPath());

    COMMONAPP_SetLoginInfo(_T("fleet.example"), 6605, _T("Portside"), _T("dispatcher"), _T(""));
    COMMONAPP_SetAppInfo(server::AppInfo());
    COMMONSVRVER_SetSvrVer(SERVER_VERSION_V7);
    COMMONCONFIG_Initialize(CONFIG_PHASE_LOGIN);
    COMMONADDRPARSE_Init();

    PA_SetModule(GetModuleHandleW(nullptr));
    PA_SetLangPath(COMMONLANG_GetCurrentLangFile());
    PA_SetAlarmActionFilePath(AlarmActionFolder());
    PA_Initialize();
}

void Stop() {
    PA_UnInitialize();
    COMMONADDRPARSE_Free();
    LIBCOMMON_UnInitialize();
}

// The fleet. The client makes objects from the server's records and hands them to the two managers.
// They keep copies, so the client then deletes its own.
void RegisterFleet() {
    std::vector<long> groups;
    for (const _tagGPSDEVGroup& record : server::Groups()) {
        groups.push_back(COMMONFACTORYGROUP_CreateObject());
        COMMONGROUP_SetGroupInfo(groups.back(), &record);
    }

    std::vector<long> vehicles;
    std::vector<long> devices;
    for (const server::Vehicle& record : server::Vehicles()) {
        const long vehicle = vehicles.emplace_back(COMMONFACTORYVEHI_CreateObject(DEV_TYPE_1));
        COMMONVEHICLE_SetVehiIDNO(vehicle, record.Idno.c_str());
        COMMONVEHICLE_SetDevInfo(vehicle, &record.Info);
        for (const _tagGPSVehiDevRelation& relation : record.Devices) {
            devices.push_back(COMMONFACTORYDEV_CreateObject(relation.DevType));
            COMMONDEV_SetDevRelationInfo(devices.back(), &relation);
            COMMONVEHICLE_AddDevice(vehicle, devices.back());
        }
    }

    COMMONMGRVEHI_UpdateVehiInfo(vehicles.data(), static_cast<int>(vehicles.size()), groups.data(),
                                 static_cast<int>(groups.size()));
    COMMONMGRDEV_UpdateDevInfo(devices.data(), static_cast<int>(devices.size()));

    for (const long group : groups)
        COMMONFACTORYGROUP_DeleteObject(group);
    for (const long vehicle : vehicles)
        COMMONFACTORYVEHI_DeleteObject(vehicle);
    for (const long device : devices)
        COMMONFACTORYDEV_DeleteObject(device);
}

// The manager's vehicles. An array that the library hands out is freed by the library.
std::vector<long> AllVehicles() {
    long* array = nullptr;
    int count = 0;
    COMMONMGRVEHI_SearchDevice(_T(""), &array, count);
    std::vector<long> vehicles(array, array + count);
    LIBCOMMON_Release(array);
    return vehicles;
}

// A report goes to the vehicle that holds its device. The street address arrives later, on the map
// library's thread, and sets the vehicle's parse state back to 0.
void OnReport(const _GPSVehicleState& report) {
    const long vehicle = COMMONMGRVEHI_FindVehicleFromDev(report.DevIDNO);
    COMMONVEHICLE_UpdateVehiRunning(vehicle, &report, /*onlyIfNewer=*/TRUE);
    COMMONVEHICLE_SetVehicleGPS(vehicle, &report.Gps);
    COMMONVEHICLE_SetParseAddressState(vehicle, 1);
    COMMONVEHICLE_ParseCurGPS(vehicle);

    // A window would not wait, but show the address at its next refresh.
    while (COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_PARSE_ADDRESS_STATE) != 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Attributes are read by selector. The status words of a sample become three texts.
void PrintVehicle(long vehicle) {
    constexpr const WCHAR* kStateNames[] = {_T("alarm"),       _T("offline"), _T("online"),
                                            _T("no position"), _T("stopped"), _T("parked"),
                                            _T("input active")};
    const long group =
        COMMONMGRVEHI_FindDvsGroupByID(COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_GROUP));
    const int state = COMMONDEVIMG_GetDevCurState(vehicle);
    Print(_T("%s (%s): %s"), COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_NAME),
          COMMONGROUP_GetGroupName(group), kStateNames[state]);
    if (state == DEVSTATE_OFFLINE)
        return;

    const _tagGPSVehicleGps& gps = COMMONVEHICLE_GetVehiRunning(vehicle)->Gps;
    Print(_T("  %s at %s"), FormatGpsSpeedAndDirection(gps),
          COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_GPS_ADDRESS));

    CString normal, alarm, extra;
    COMMON_FormatStatus2String(gps, COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_MAIN), normal, alarm,
                               extra, /*withTemperature=*/TRUE);
    Print(_T("  %s"), normal);
    for (const CString& warning : {alarm, extra}) {
        if (!warning.IsEmpty())
            Print(_T("  ! %s"), warning);
    }
}

// An alarm gets a text, perhaps a detail, and a class that tells the client how to handle it.
void OnAlarm(const _tagAlarmDevInfo& alarm) {
    if (PA_IsShowAlarm(&alarm.Alarm) == 0)
        return;

    const long device = COMMONMGRDEV_FindDvsDeviceByIDNO(alarm.DevIDNO);
    _tagAlarmText text{};
    WCHAR detail[MAX_PATH + 1] = {};  // One more: a detail that fills its room has no terminator.
    PA_FormatAlarmString(&alarm.Alarm, COMMONDEV_GetDevInt(device, DEVINT_DEV_ID), &text, detail,
                         MAX_PATH);

    const long vehicle = COMMONMGRVEHI_FindVehicleFromDev(alarm.DevIDNO);
    Print(_T("%s: %s [class %d]"), COMMONVEHICLE_GetDevStr(vehicle, VEHISTR_NAME), text.Text,
          PA_GetAlarmHandle(&alarm));
    if (detail[0] != 0)
        Print(_T("  %s"), detail);
}

// What the client does on an alarm is the user's choice, and is on disk as soon as it is set.
void KeepAlarmAction(long vehicle) {
    _tagAlarmAction action{};
    action.VehiID = COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_VEHI_ID);
    action.AlarmType = ALARM_TYPE_OVERSPEED;
    PA_GetDevAction(&action);
    if (action.Slot.ChannelMask != 0)
        return Print(_T("Found the over-speed action that an earlier run stored."));

    action.Slot.ChannelMask = 0b11;
    Print(PA_SetDevAction(1, &action) == 0
              ? _T("Stored an over-speed action for channels 1 and 2. The next run finds it.")
              : _T("The over-speed action could not be stored."));
}

// A tooltip is HTML, in which all that came from servers and devices is escaped.
bool WriteTooltips(const CString& file) {
    std::ofstream page(host::HostPath(file));
    page << "<!doctype html><meta charset=utf-8><title>Tooltips</title><style>"
            "body{font:14px/1.5 sans-serif;display:flex;flex-wrap:wrap;gap:1em;align-items:start}"
            "p{margin:0;padding:.7em;border:1px solid #999;background:#ffe}"
            ".b{font-weight:bold;padding-right:.3em}</style>\n";
    for (const long vehicle : AllVehicles()) {
        if (COMMONVEHICLE_GetDevInt(vehicle, VEHIINT_ONLINE) == 0)
            continue;
        const CString tip = COMMON_GetVehicleRunningStaus(
            COMMONVEHICLE_GetVehiRunning(vehicle)->Gps,
            COMMONVEHICLE_GetDevInfo(vehicle, VEHIDEV_MAIN), /*sampleMode=*/FALSE, 0, FALSE);
        page << "<p>" << ToUtf8(tip) << "</p>\n";
    }
    return page.flush().good();
}

// The painters draw on any device context. Here that is a canvas, laid out like a main window.
bool PaintPanes(const CString& file) {
    host::Canvas canvas(640, 400, RGB(255, 255, 255));
    CWnd topBar;
    host::CreatePane(topBar, 640, 40);

    COMMONUI_DrawDlgVEXA(canvas.Dc(), CRect(0, 0, 640, 400));
    COMMONUI_DrawDlgTopTag(canvas.Dc(), &topBar);
    COMMONUI_DrawDlgResSearch(canvas.Dc(), CRect(4, 46, 180, 372));
    COMMONUI_DrawDlgPaneView(canvas.Dc(), CRect(186, 46, 636, 280), FALSE, _T("Map"));
    COMMONUI_DrawPaneTrackBackControlTitle(canvas.Dc(), CRect(186, 286, 636, 310), FALSE);
    COMMONUI_DrawPaneTrackBackControl(canvas.Dc(), CRect(186, 310, 636, 372));
    COMMONUI_DrawDlgBottom(canvas.Dc(), CRect(0, 376, 640, 400));
    return canvas.Save(file);
}

}  // namespace

int main() {
    SupplyMapData();
    Start();
    RegisterFleet();

    for (const _GPSVehicleState& report : server::Reports())
        OnReport(report);
    Print(_T("Fleet: %d vehicles, %d online"), COMMONMGRVEHI_GetDeviceNum(),
          COMMONMGRVEHI_GetOnlineDeviceNum());
    for (const long vehicle : AllVehicles())
        PrintVehicle(vehicle);

    Print(_T("\nAlarms"));
    for (const _tagAlarmDevInfo& alarm : server::Alarms())
        OnAlarm(alarm);
    KeepAlarmAction(COMMONMGRVEHI_FindDvsDeviceByIDNO("V1"));

    const CString page = COMMONCONFIG_GetAppPath() + _T("tooltips.html");
    const CString picture = COMMONCONFIG_GetAppPath() + _T("panes.bmp");
    const bool written = WriteTooltips(page) && PaintPanes(picture);
    if (written) {
        PrintPath(_T("\nTooltips"), page);
        PrintPath(_T("Panes"), picture);
    }

    Stop();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
