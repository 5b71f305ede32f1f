/*
 * Gives the display text for an alarm type or an error code. Both lookups go through TextOf, which
 * searches a table of number runs and falls back to an "unknown" text. Input alarms and
 * ALARM_TYPE_48 are put together from several parts instead, so GetAlarmType deals with them
 * before it turns to the table.
 */
#include <span>

#include <vorndu/alarm_names.h>

#include "foundation/language.h"
#include "foundation/wide_text.h"

namespace {

enum TextId {
    kTextUnknownError = 10534,
    kTextInputAlarm = 19993,
    kTextUnknownAlarm = 27002,
    kTextAlarm48Name = 31004,
    kTextAlarm48Unit = 64008,
};

constexpr int kAlarm48Number = 5;
// Lets the second run of inputs carry on counting where the first ends.
constexpr int kInputsInFirstRun = ALARM_TYPE_IO_8 - ALARM_TYPE_IO_1 + 1;

/// Consecutive numbers that have consecutive texts.
struct TextRun {
    // Both ends belong to the run, so a single number has First equal to Last.
    int First;
    int Last;
    int FirstText;
};

// Type 3 lies in the run from 2 to 4 and gives 31004 + 1 = 31005. Type 216 has a row of its own
// because its text does not follow on from 84115.
constexpr TextRun kAlarmNames[] = {
    {2, 4, 31004},     {6, 6, 31008},     {9, 11, 31011},    {14, 15, 31023},   {18, 18, 31025},
    {27, 34, 31027},   {46, 47, 31068},   {49, 49, 31072},   {151, 151, 30048}, {153, 153, 30049},
    {155, 155, 31142}, {157, 157, 31143}, {159, 159, 31144}, {162, 162, 31157}, {164, 164, 30999},
    {166, 166, 31159}, {200, 215, 84100}, {216, 216, 30051}, {217, 219, 84117}, {300, 307, 31148},
    {308, 308, 31164}, {309, 310, 31162}, {311, 311, 31165},
};

// Codes 107 and 108 share a text and so need two rows; as one run, 108 would give 40010.
constexpr TextRun kErrorMessages[] = {
    {1, 4, 10526},     {5, 5, 10531},     {6, 6, 10534},     {7, 7, 10530},     {21, 21, 10542},
    {22, 22, 10545},   {23, 23, 10544},   {24, 26, 10554},   {28, 28, 39925},   {29, 34, 40002},
    {35, 39, 39926},   {40, 40, 10573},   {41, 41, 10572},   {61, 64, 10561},   {81, 81, 10541},
    {82, 82, 10114},   {101, 101, 50007}, {102, 104, 40008}, {105, 105, 40013}, {106, 106, 10536},
    {107, 107, 40009}, {108, 108, 40009}, {109, 109, 10537}, {110, 110, 31061},
};

// The first run that holds the number wins, so runs must not overlap.
CString TextOf(int number, std::span<const TextRun> runs, TextId otherwise) {
    for (const TextRun& run : runs) {
        if (number >= run.First && number <= run.Last)
            return LoadText(run.FirstText + (number - run.First));
    }
    return LoadText(otherwise);
}

CString InputAlarmName(int inputIndex) {
    // The index starts at 0 and the shown number at 1: index 0 reads "IO_1".
    return Formatted(_T("IO_%d %s"), inputIndex + 1, LoadText(kTextInputAlarm));
}

}  // namespace

CString GetAlarmType(int alarmType) {
    if (alarmType >= ALARM_TYPE_IO_1 && alarmType <= ALARM_TYPE_IO_8)
        return InputAlarmName(alarmType - ALARM_TYPE_IO_1);
    // The inputs' type numbers come in two runs, each with its own range test; the first type of
    // this run gets the index kInputsInFirstRun.
    if (alarmType >= ALARM_TYPE_IO_9 && alarmType <= ALARM_TYPE_IO_12)
        return InputAlarmName(kInputsInFirstRun + alarmType - ALARM_TYPE_IO_9);
    if (alarmType == ALARM_TYPE_48) {
        return Formatted(_T("%s(%d)%s"), LoadText(kTextAlarm48Name), kAlarm48Number,
                         LoadText(kTextAlarm48Unit));
    }
    return TextOf(alarmType, kAlarmNames, kTextUnknownAlarm);
}

// Code 0 is in no run, so it too gives the text for an unknown error.
CString GETErrorString(int errorCode) {
    return TextOf(errorCode, kErrorMessages, kTextUnknownError);
}
