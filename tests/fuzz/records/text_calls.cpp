/*
 * Calls the functions that turn records and numbers into texts, icons and types, in three tables:
 * for a device's handle, for a vehicle's and for none. The wrappers supply what cannot be drawn as
 * a plain argument, such as an array with its size, or check and clear away what a call leaves
 * behind.
 */
#include "fuzz/engine.h"
#include "fuzz/records/tables.h"

namespace fuzz {
namespace {

// There is room for 0 to 4 values, while a drawn list can hold 5 numbers, so the count passed has
// to stop the writing.
void SplitNumbers(Input& in, const WCHAR* text, const WCHAR* separators) {
    std::vector<unsigned long> values(in.Below(5));
    SplitStringToInt(text, separators, values.data(), static_cast<int>(values.size()));
}

void MakeDownloadFolder(const _tagGPSFile* file) {
    const CString base = _T("C:\\Downloads\\");
    // What follows the base must hold exactly two separators, as in "V1\D1\". Both kinds of slash
    // count, so a slash from one of the record's texts would make a third. An empty result is
    // accepted.
    const CString folder = GetDownFilePath(base, file);
    // The vehicle's folder, with the day's in it.
    CString names = folder.Mid(base.GetLength());
    Require(
        folder.IsEmpty() || names.Replace(_T('\\'), _T('|')) + names.Replace(_T('/'), _T('|')) == 2,
        "a record cannot choose where its download folder lies");
    // The folders are removed again, so that later calls do not find them.
    std::filesystem::remove_all(host::HostPath(base));
}

// Source and target are the same record, so writing the result overwrites what is being read.
void ConvertInPlace(_tagGPSDevInfo* info) {
    ChangeDevInfoFromUTF8ToAsic(info, info);
}

// The box is filled first, and the same data is then inserted twice, with and without an index, so
// the search meets other entries and duplicates.
void UseControls(CComboBox& box, CEdit& edit, const WCHAR* text, int index, int data) {
    FullComboBoxMarkerType(box);
    InsertCComboBoxData(box, index, text, data);
    InsertCComboBoxData(box, text, data);
    SearchCmbData(box, index, data);
    EditCtrlAddText(&edit, text);
}

}  // namespace

const Calls kDeviceTextCalls = {
    COMMON_FormatCostsStatus,      COMMON_FormatDevOtherStatus, COMMON_FormatStatus2String,
    COMMON_GetVehicleRunningStaus, COMMON_IsAlarmStatus,        COMMON_SGetDevStatus,
};

const Calls kVehicleTextCalls = {
    COMMONDEVIMG_GetDevCurState,  COMMONDEVIMG_GetDevIcon, COMMONDEVIMG_GetDevMapImg,
    COMMON_FormatTemperatureInfo, COMMON_IsVideoLost,      GetFileTypeEx,
};

// FormatLiCheng2String, GetLang and GetLat are each listed twice, once for a whole position record
// and once for plain numbers.
const Calls kTextCalls = {
    ConvertInPlace,
    MakeDownloadFolder,
    SplitNumbers,
    UseControls,
    [](double distance, int interval) { IsValidDistance(distance, interval); },
    Overload<const _tagGPSVehicleGps&>(FormatLiCheng2String),
    Overload<double, int>(FormatLiCheng2String),
    Overload<const _tagGPSVehicleGps&>(GetLang),
    Overload<const int&>(GetLang),
    Overload<const _tagGPSVehicleGps&>(GetLat),
    Overload<const int&>(GetLat),
    COMMONDEVIMG_GetChnIcon,
    COMMON_AddSeparator,
    COMMON_AddStringStatus,
    COMMON_FormatProStatus,
    COMMON_FormatSpeedStatus2Str,
    COMMON_GetMapFenceStatus,
    COMMON_IsStopAndAccOff,
    COMMON_IsStopAndAccOn,
    COMMON_SGetDevStatusNoOnline,
    ChangeDevInfoFromUTF8ToAsic,
    CompareData,
    CompareGPSTimeEx,
    FomatSpeedToString,
    FormaCountPeopeleString,
    FormatColorString2Int,
    FormatDirection2String,
    FormatGPSToStr,
    FormatGPSToStrEx,
    FormatGpsDirection,
    FormatGpsSpeedAndDirection,
    FormatGpsTime,
    FormatGpsTimeEx,
    FormatHeight2String,
    FormatOBD2String,
    FormatSecond,
    FormatSpeed2String,
    FormatStrToInt,
    FormatYouliang2String,
    GETErrorString,
    GetAlarmType,
    GetAutoStation,
    GetChannelString,
    GetDevAndChnName,
    GetFileName,
    GetFileSize,
    GetFileType,
    GetGpsDirection,
    GetLangType,
    GetLatType,
    GetMarkerTypeName,
    GetNetWorkStatus,
    GetRecTypeStr,
    GetRunDir,
    GetVRKey,
    IDIRErrorString,
    IsValidGPS,
    IsValidLastGPS,
    Vonvert2SystemTime,
};

}  // namespace fuzz
