#include <cmath>

#include <vorndu/alarm_names.h>
#include <vorndu/file_texts.h>

#include "fleet/managers/vehicle_manager.h"
#include "foundation/bad_input.h"
#include "foundation/bits.h"
#include "foundation/encodings.h"
#include "foundation/folders.h"
#include "foundation/language.h"
#include "settings/text_lists.h"

namespace {

enum : int {
    kTextDirectoryError = 10525,
    kTextNormalFile = 27001,
    kTextAlarmFile = 27002,
    kTextRunDirClear = 31092,
    kTextRunDirSet = 31093,
    kTextAutoStationClear = 31094,
    kTextAutoStationSet = 31095,
};

constexpr int kNetworkTexts[] = {84505, 84507, 27113, 84506};

/// From marker type 1.
constexpr int kMarkerTypeTexts[] = {69419, 69420, 69421, 69422, 69423, 69424,
                                    69425, 69426, 69427, 69434, 69435, 69428};

/// The bits of a file's alarm mask, from bit 0. Those of the vehicle's inputs follow them.
constexpr int kAlarmCauseTexts[] = {31004, 31013, 31026, 31005, 31011, 31024, 31142, 84119, 31072};
constexpr int kInputCauses = 8;

/// The kinds of file whose alarm is given as a mask.
enum : int { kMaskKind1 = 1, kMaskKind4 = 4 };

CString AlarmCauses(const CVehicleBase* vehicle, std::uint32_t mask) {
    constexpr WCHAR kSeparator[] = _T("; ");
    CString causes;
    int bit = 0;
    for (const int text : kAlarmCauseTexts) {
        if (IsBitSet(mask, bit++))
            AddStringStatus(causes, LoadText(text), kSeparator);
    }
    for (int input = 0; vehicle != nullptr && input < kInputCauses; ++input) {
        if (IsBitSet(mask, bit++))
            AddStringStatus(causes, vehicle->GetIOName(input), kSeparator);
    }
    return causes;
}

/// The number that the text's leading hexadecimal digits spell, after any blanks.
int LeadingHexNumber(CString text) {
    constexpr WideView kDigits = _T("0123456789abcdef");
    const WideView lower = ViewOf(text.MakeLower());
    int number = 0;
    for (std::size_t index = lower.find_first_not_of(_T(' ')); index < lower.size(); ++index) {
        const std::size_t digit = kDigits.find(lower[index]);
        if (digit == WideView::npos)
            break;
        number = number * 16 + static_cast<int>(digit);
    }
    return number;
}

}  // namespace

CString GetVRKey(int first, int second, int third) {
    return Formatted(_T("%d-%d-%d"), first, second, third);
}

void SplitStringToInt(const WCHAR* text, const WCHAR* separators, unsigned long* values,
                      int count) {
    constexpr int kLongestText = 1023;
    const CString tokens = CString(text).Left(kLongestText);
    int next = 0;
    for (unsigned long& value : ArrayOrEmpty(values, count)) {
        const CString token = tokens.Tokenize(separators, next);
        if (token.IsEmpty())
            return;
        value = static_cast<unsigned long>(_wtoi(token));
    }
}

CString GetFileType(int fileType) {
    const bool isKnown = fileType == FILE_TYPE_NORMAL || fileType == FILE_TYPE_ALARM;
    return isKnown ? GetRecTypeStr(fileType) : CString();
}

CString GetRecTypeStr(int recordingType) {
    return LoadText(recordingType == FILE_TYPE_ALARM ? kTextAlarmFile : kTextNormalFile);
}

CString GetFileTypeEx(long vehicle, int fileType, int value, int kind) {
    CString causes;
    if (fileType == FILE_TYPE_ALARM) {
        const bool isMask = kind == kMaskKind1 || kind == kMaskKind4;
        causes =
            isMask ? AlarmCauses(FromHandle<CVehicleBase>(vehicle), value) : GetAlarmType(value);
    }
    return causes.IsEmpty() ? GetFileType(fileType) : causes;
}

CString GetFileSize(int bytes) {
    constexpr double kMegabyte = 1024 * 1024;
    return Formatted(_T("%.3fMB"), bytes / kMegabyte);
}

CString GetFileName(const CString& path) {
    const int backslash = path.ReverseFind(_T('\\'));
    CString name = path.Mid((backslash >= 0 ? backslash : path.ReverseFind(_T('/'))) + 1);
    name.Replace(_T(':'), _T('-'));
    name.Replace(_T('/'), _T('-'));
    return name;
}

CString GetDownFilePath(const WCHAR* baseFolder, const _tagGPSFile* file) {
    if (baseFolder == nullptr || file == nullptr)
        return {};
    const CVehicleBase* vehicle = g_vehicleManager.FindVehicleFromDev(FieldText(file->DevIDNO));
    const CString idno = AnsiText(FieldText(file->DevIDNO));
    const CString name = vehicle != nullptr ? vehicle->GetVehiName() : idno;
    CString folder = Formatted(_T("%s%s(%s)\\%04d-%02d-%02d\\"), baseFolder, SafePathName(name),
                               SafePathName(idno), file->Year, file->Month, file->Day);
    CreateMultiDir(folder);
    return folder;
}

CString GetNetWorkStatus(int networkKind) {
    return IsIndexOf(kNetworkTexts, networkKind) ? LoadText(kNetworkTexts[networkKind])
                                                 : CString(_T("unknow net type"));
}

CString IDIRErrorString(int errorCode) {
    return LoadText(kTextDirectoryError) + GETErrorString(errorCode);
}

CString GetMarkerTypeName(int markerType) {
    const bool isKnown = markerType > 0 && IsIndexOf(kMarkerTypeTexts, markerType - 1);
    return isKnown ? LoadText(kMarkerTypeTexts[markerType - 1]) : CString();
}

CString GetRunDir(int flag) {
    return LoadText(flag != 0 ? kTextRunDirSet : kTextRunDirClear);
}

CString GetAutoStation(int flag) {
    return LoadText(flag != 0 ? kTextAutoStationSet : kTextAutoStationClear);
}

int GetDevAndChnName(const WCHAR* deviceIdno, int channel, CString& deviceName,
                     CString& channelName) {
    char idno[MAX_PATH] = {};
    if (UnicodeToUTF8(deviceIdno, idno, MAX_PATH) == 0)
        return 0;
    const CVehicleBase* vehicle = g_vehicleManager.FindVehicleFromDev(idno);
    if (vehicle == nullptr)
        return 0;
    channelName = vehicle->GetChnName(channel);
    deviceName = vehicle->GetDevIDNO();
    return 1;
}

int FormatColorString2Int(const CString& text) {
    constexpr int kDigits = 2;
    if (text.GetLength() != 3 * kDigits)
        return 0;
    const auto component = [&](int index) {
        return LeadingHexNumber(text.Mid(index * kDigits, kDigits));
    };
    return static_cast<int>(RGB(component(0), component(1), component(2)));
}

int IsValidDistance(double distance, long interval) {
    constexpr double kImpossibleSpeed = 60;
    return interval == 0 || std::abs(distance / static_cast<double>(interval)) < kImpossibleSpeed;
}
