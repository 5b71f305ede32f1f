/*
 * Puts whole, damaged or missing action files before the alarm library, starts it on them and then
 * makes arbitrary calls that set, get and reload actions. WriteAnyFile is also among those calls,
 * so files can change under a running library. Besides looking for crashes, SetAndRestart requires
 * that an accepted action reads the same after another PA_Initialize.
 */
#include "fuzz/engine.h"
#include "fuzz/files/scenes.h"
#include "support/alarm_plugin.h"
#include "support/fleet.h"

namespace fuzz {
namespace {

constexpr std::size_t kOldRecordSize = 4816;
constexpr std::size_t kMarkerSize = 8;

struct ActionFile {
    const WCHAR* Name;
    std::size_t RecordSize;
};

constexpr ActionFile kFiles[] = {
    {_T("action_ex"), sizeof(_tagAlarmDevAction)},
    {_T("default_ex"), sizeof(_tagAlarmDevAction)},
    {_T("action"), kOldRecordSize},
    {_T("default"), kOldRecordSize},
    {_T("action.converted"), kMarkerSize},
    {_T("default.converted"), kMarkerSize},
    // What a crash in the middle of a save leaves.
    {_T("action_ex.1-00000001-1.tmp"), sizeof(_tagAlarmDevAction)},
    {_T("default_ex.1-00000001-1.tmp"), sizeof(_tagAlarmDevAction)},
};

void WriteAnyFile(Input& in) {
    const ActionFile& file = in.OneOf(kFiles);
    const CString path = CString(test::kActionFolder) + file.Name;
    std::string records;
    for (int count = in.Below(4); count > 0; --count) {
        // The record is raw but for its first four bytes, which become an id from Id. Purely
        // random bytes would hardly ever name the vehicle registered below.
        std::string record = in.Block(file.RecordSize);
        const int vehicleId = in.Id();
        std::memcpy(record.data(), &vehicleId, sizeof vehicleId);
        records += record;
    }
    // WriteDamaged may write nothing or make a folder instead. Without the removal, an earlier
    // file of that name would still be there.
    std::filesystem::remove(host::HostPath(path));
    WriteDamaged(in, path, records);
}

void SetActionOfSeveral(Input& in) {
    std::vector<_tagAlarmAction> actions(1 + in.Below(3));
    for (_tagAlarmAction& action : actions)
        action = Any<_tagAlarmAction>(in);
    PA_SetDevAction(static_cast<int>(actions.size()), actions.data());
}

/// An old file that has not been converted yet would rightly replace what is set.
template <auto Set, auto Get>
void SetAndRestart(_tagAlarmAction& action) {
    PA_Initialize();
    if (Set(&action) != 0)
        return;
    // Both copies start out equal, so bytes that Get leaves alone, padding included, cannot make
    // memcmp differ.
    _tagAlarmAction before = action;
    _tagAlarmAction after = action;
    Get(&before);
    PA_Initialize();
    Get(&after);
    Require(std::memcmp(&before, &after, sizeof after) == 0, "a saved action outlives a restart");
}

const Calls kCalls = {
    SetActionOfSeveral,
    SetAndRestart<PA_SetDefultAction, PA_GetDefultAction>,
    SetAndRestart<PA_UpdateAction, PA_GetDevAction>,
    WriteAnyFile,
    PA_GetDefultAction,
    PA_GetDevAction,
    PA_ReloadAlarmAction,
    PA_SetDefultAction,
    PA_UpdateAction,
};

}  // namespace

void UseActionFiles(Input& in) {
    COMMONVERSION_SetVersionValue(0);
    test::RegisterVehicle("V", test::VehicleRecord(1), {test::DeviceRecord(1, "D", "V")});
    test::MakeFolder(test::kActionFolder);
    for (int count = in.Below(6); count > 0; --count)
        WriteAnyFile(in);

    // The files are in place and the path is set before the library starts, so its first load
    // already meets them.
    PA_SetAlarmActionFilePath(test::kActionFolder);
    PA_Initialize();
    MakeCalls(in, kCalls);
}

}  // namespace fuzz
