/*
 * Words alarms that are really reports: about a file, a station or a driver. Each formatter tests
 * for exact types, and the texts it sets are flagged as not ended. The file formatter first brings
 * two record layouts into one form. The driver formatter does more than word: it stores the
 * reported fields in the device's vehicle, so a call changes the fleet's data.
 */
#include "texts/report_alarms.h"

#include <vorndu/vorndu.h>

#include "foundation/bad_input.h"
#include "foundation/encodings.h"
#include "texts/alarm_rows.h"
#include "texts/device_alarms.h"

namespace {

enum TextId {
    kTextChannel = 10004,
    kTextFileSize = 27022,
    kTextRecordType = 27064,
    kTextStationFirstText = 31079,
    kTextAutoStation = 31081,
    kTextStationNumber = 31082,
    kTextStationSecondText = 31098,
    kTextOtherFileKind = 35212,
    kTextFileName = 39772,
    kTextDriverInformation = 84208,
    kTextDriverName = 84209,
    kTextDriverId = 84210,
    kTextLicence = 84211,
    kTextOrganisation = 84212,
};

constexpr NamedValue kFileKinds[] = {{1, 31040}, {2, 31121}};

/// By Param1.
constexpr NamedValue kStationNames[] = {{1, 31085}, {2, 31086}, {3, 31096},
                                        {4, 31097}, {5, 31099}, {6, 31100}};

// Name is a view of the alarm's own characters, so the value must not outlive the record that it
// was made from.
struct ReportedFile {
    int Kind;
    int RecordType;
    int Bytes;
    int Channel;
    std::string_view Name;
};

/// The two file alarms tell the same things in different fields.
std::optional<ReportedFile> FileOf(const _tagAlarmInfo& alarm) {
    // The type has to be known before a parameter is read: Param2 is the record type here, and the
    // size in bytes in the other alarm.
    if (alarm.AlarmType == ALARM_TYPE_109) {
        return ReportedFile{.Kind = alarm.AlarmParam,
                            .RecordType = alarm.Param2,
                            .Bytes = alarm.Param1,
                            .Channel = alarm.Param4,
                            .Name = FieldText(alarm.Desc)};
    }
    if (alarm.AlarmType == ALARM_TYPE_130) {
        return ReportedFile{.Kind = alarm.AlarmParam2,
                            .RecordType = alarm.Param3,
                            .Bytes = alarm.Param2,
                            .Channel = alarm.Param1,
                            .Name = FieldText(alarm.Desc2)};
    }
    return std::nullopt;
}

using DriverSetter = void (*)(long vehicle, const CString& text);

/// Takes the next field off `rest`, stores it in the vehicle, and answers it with its label. When
/// nothing is left the vehicle keeps what it has.
CString FormatDriverField(long vehicle, CString& rest, int label, DriverSetter store) {
    CString field;
    // An empty field is not a missing one: "A;;C" stores an empty second field, while "A" leaves
    // the vehicle's other three values alone.
    if (!rest.IsEmpty()) {
        const int separator = rest.Find(_T(';'));
        field = separator >= 0 ? rest.Left(separator) : rest;
        // Starts one past the field to skip the semicolon: "A;B" leaves "B". After the last field
        // the start lies beyond the end, for which Mid answers an empty text, and that marks the
        // rest as used up.
        rest = rest.Mid(field.GetLength() + 1);
        store(vehicle, field);
    }
    return Formatted(_T("%s(%s)"), LoadText(label), field);
}

}  // namespace

bool FormatFileAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out) {
    const std::optional<ReportedFile> file = FileOf(alarm);
    if (!file)
        return false;

    // A kind that is not listed falls back to a general text, so a file alarm never keeps the text
    // that the client passed in.
    const auto kind = NameOfValue(kFileKinds, file->Kind);
    out.SetText(kind ? *kind : LoadText(kTextOtherFileKind), /*ended=*/false);
    out.SetDetail(Formatted(_T("%s:%s,%s:%s,%s:%s,%s:%s"), LoadText(kTextRecordType),
                            GetRecTypeStr(file->RecordType), LoadText(kTextFileSize),
                            GetFileSize(file->Bytes), LoadText(kTextChannel),
                            COMMONDEV_GetDevStr(device, DEVSTR_CHN_NAME, file->Channel),
                            LoadText(kTextFileName), AnsiText(file->Name)));
    return true;
}

bool FormatStationAlarm(const _tagAlarmInfo& alarm, long /*device*/, CAlarmOutput& out) {
    if (alarm.AlarmType != ALARM_TYPE_110)
        return false;

    if (const auto name = NameOfValue(kStationNames, alarm.Param1)) {
        out.SetText(*name, /*ended=*/false);
        out.SetDetail(Formatted(_T("%s(%s), %s(%s), BSM(%d), \t\t\t\t\t  %s, %s(%s), %s(%d)"),
                                LoadText(kTextStationFirstText), AnsiText(FieldText(alarm.Desc2)),
                                LoadText(kTextStationSecondText), AnsiText(FieldText(alarm.Desc)),
                                alarm.Param2, GetRunDir(alarm.Param3), LoadText(kTextAutoStation),
                                GetAutoStation(alarm.Param4), LoadText(kTextStationNumber),
                                alarm.AlarmParam));
    }
    // Holds for a Param1 without a station name too: the type counts as handled, while text, flag
    // and detail stay as they came.
    return true;
}

bool FormatDriverAlarm(const _tagAlarmInfo& alarm, long device, CAlarmOutput& out) {
    if (alarm.AlarmType != ALARM_TYPE_116)
        return false;

    const long vehicle = VehicleOfDevice(device);
    CString rest = AnsiText(FieldText(alarm.Desc));
    // Holds `rest` by reference, since each call must take its field off what the next one reads.
    const auto next = [&](int label, DriverSetter store) {
        return FormatDriverField(vehicle, rest, label, store);
    };
    // The order of these four statements is the order of the fields in the record. They cannot
    // move into the arguments of Formatted, whose evaluation order C++ leaves open, or fields
    // could land in the wrong setters.
    const CString name = next(kTextDriverName, COMMONVEHICLE_SetDriverNameEx);
    const CString organisation = next(kTextOrganisation, COMMONVEHICLE_SetOrgName);
    const CString id = next(kTextDriverId, COMMONVEHICLE_SetDriverID);
    const CString licence = next(kTextLicence, COMMONVEHICLE_SetLicense);

    out.SetText(LoadText(kTextDriverInformation), /*ended=*/false);
    // The shown order differs from the record's: "A;B;C;D" appears as A, C, D, B, each with its
    // label.
    out.SetDetail(Formatted(_T("%s;%s;%s;%s"), name, id, licence, organisation));
    return true;
}
