/*
 * Turns single bits of two status words into alarm texts by walking one table. For a bit that is
 * set, the row's text is loaded, details from the vehicle's extra data are added where the row has
 * a function for them, and SplitAlarmText gets the piece with the alarm type and both output
 * texts. The order of the rows is therefore the order of the output, and a further alarm bit needs
 * only a row.
 */
#include "fleet/texts/alarm_bits.h"

#include "fleet/model/vehicle.h"
#include "fleet/texts/status_lists.h"

namespace {

using ExtraData = _tagGPSVehicleStateExDataAlarm;

constexpr int kTextBlockAKind = 84120;
constexpr int kTextBlockBValue = 84122;

// One kind of block A: the value in the data, the text that names it, and the label put before the
// block's number.
struct BlockAKind {
    int Kind;
    int KindText;
    int ValueLabel;
};

// Kind 4 differs from the others in its label. With a value of 30 it gives "(<84120>:<84127>,
// <84122>:30)", each number in angle brackets standing for its loaded text.
constexpr BlockAKind kBlockAKinds[] = {
    {1, 84124, 84121},
    {2, 84125, 84121},
    {3, 84126, 84121},
    {4, 84127, 84122},
};

// Indexed by BlockBKind, so the order counts: 0 gives 84133 and 1 gives 84113.
constexpr int kBlockBKindTexts[] = {84133, 84113};

// The flag says whether the block is present; without it the fields are not looked at. A kind that
// is not in the table also gives no details, and the alarm then appears with its plain text.
CString BlockADetails(const ExtraData& data) {
    if ((data.Flags & EX_DATA_HAS_BLOCK_A) == 0)
        return {};
    for (const BlockAKind& row : kBlockAKinds) {
        if (row.Kind == data.BlockAKind) {
            return Formatted(_T("(%s:%s, %s:%d)"), LoadText(kTextBlockAKind),
                             LoadText(row.KindText), LoadText(row.ValueLabel), data.BlockAValue);
        }
    }
    return {};
}

CString BlockBDetails(const ExtraData& data) {
    // The range test has to come before the lookup below, as the kind comes from the data and
    // serves as an array index.
    if ((data.Flags & EX_DATA_HAS_BLOCK_B) == 0 || !IsIndexOf(kBlockBKindTexts, data.BlockBKind))
        return {};
    // Kind 1 with value 3 and 20 seconds gives "(<84122>:3, <84113>:20s)".
    return Formatted(_T("(%s:%d, %s:%ds)"), LoadText(kTextBlockBValue), data.BlockBValue,
                     LoadText(kBlockBKindTexts[data.BlockBKind]), data.BlockBSeconds);
}

struct AlarmBit {
    // A pointer to a member, so that one table can cover both Status2 and Status4.
    std::uint32_t _tagGPSVehicleGps::*Word;
    int Bit;
    int Type;
    int Text;
    // Null for rows whose text needs nothing added.
    CString (*Details)(const ExtraData& data) = nullptr;
};

/// In the order in which they are shown. The last two share their types with earlier rows, so each
/// pair is shielded together.
// clang-format off
constexpr AlarmBit kAlarmBits[] = {
    // word                       bit  type  text
    {&_tagGPSVehicleGps::Status2, 15,  205,  84105},
    {&_tagGPSVehicleGps::Status2, 16,  206,  84106},
    {&_tagGPSVehicleGps::Status2, 25,  300,  31148},
    {&_tagGPSVehicleGps::Status2, 26,  301,  31149},
    {&_tagGPSVehicleGps::Status2, 27,  302,  31150},
    {&_tagGPSVehicleGps::Status2, 28,  303,  31151},
    {&_tagGPSVehicleGps::Status2, 29,  304,  31152},
    {&_tagGPSVehicleGps::Status2, 30,  305,  31153},
    {&_tagGPSVehicleGps::Status2, 31,  306,  31154},
    {&_tagGPSVehicleGps::Status4, 3,   2,    62035},
    {&_tagGPSVehicleGps::Status4, 4,   200,  84100, BlockADetails},
    {&_tagGPSVehicleGps::Status4, 5,   49,   31072},
    {&_tagGPSVehicleGps::Status4, 6,   201,  84101},
    {&_tagGPSVehicleGps::Status4, 7,   202,  84102},
    {&_tagGPSVehicleGps::Status4, 8,   203,  84103},
    {&_tagGPSVehicleGps::Status4, 9,   204,  84104},
    {&_tagGPSVehicleGps::Status4, 10,  207,  84107},
    {&_tagGPSVehicleGps::Status4, 11,  208,  84108},
    {&_tagGPSVehicleGps::Status4, 12,  209,  84109},
    {&_tagGPSVehicleGps::Status4, 13,  210,  84110},
    {&_tagGPSVehicleGps::Status4, 14,  14,   31023},
    {&_tagGPSVehicleGps::Status4, 15,  211,  84111},
    {&_tagGPSVehicleGps::Status4, 16,  212,  84112},
    {&_tagGPSVehicleGps::Status4, 17,  213,  84113, BlockBDetails},
    {&_tagGPSVehicleGps::Status4, 18,  214,  84114},
    {&_tagGPSVehicleGps::Status4, 19,  215,  84115},
    {&_tagGPSVehicleGps::Status4, 20,  216,  84116},
    {&_tagGPSVehicleGps::Status4, 21,  217,  84117},
    {&_tagGPSVehicleGps::Status4, 22,  8,    31010},
    {&_tagGPSVehicleGps::Status4, 23,  218,  84118},
    {&_tagGPSVehicleGps::Status4, 24,  219,  84119},
    {&_tagGPSVehicleGps::Status4, 25,  307,  31155},
    {&_tagGPSVehicleGps::Status4, 26,  308,  31164},
    {&_tagGPSVehicleGps::Status4, 27,  309,  31162},
    {&_tagGPSVehicleGps::Status4, 28,  310,  31163},
    {&_tagGPSVehicleGps::Status4, 29,  311,  31165},
    {&_tagGPSVehicleGps::Status4, 30,  302,  31166},
    {&_tagGPSVehicleGps::Status4, 31,  308,  31167},
};
// clang-format on

}  // namespace

// Both texts are added to and not cleared first. With `firstAlarmOnly`, an alarm text that already
// holds something on entry ends the walk after the first bit that is set.
void AddAlarmBitTexts(const _tagGPSVehicleGps& gps, const CVehicleBase* vehicle, CString& normal,
                      CString& alarm, bool firstAlarmOnly) {
    for (const AlarmBit& row : kAlarmBits) {
        // A Status4 of 0x10 has just bit 4 set, so only the row of type 200 is used, with the
        // details of block A.
        if (!IsBitSet(gps.*row.Word, row.Bit))
            continue;
        CString piece = LoadText(row.Text);
        // Without a vehicle the alarm is still shown, only without its details.
        if (row.Details != nullptr && vehicle != nullptr)
            piece += row.Details(vehicle->GetGPSVehicleStateExData());
        SplitAlarmText(row.Type, normal, alarm, piece);
        // Tested after each piece, so one that went to the normal text does not end the walk.
        if (firstAlarmOnly && !alarm.IsEmpty())
            return;
    }
}
