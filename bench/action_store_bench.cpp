// Saving the alarm actions, where the folder holds many other files.
#include "budgets.h"
#include "support/alarm_plugin.h"

namespace {

constexpr char kSaveAlone[] = "PA_SetDevAction, alone in its folder";

/// Saves one vehicle's action over and over, in a folder that holds `others` other files as well.
bench::Body SaveAction(const WCHAR* folder, int others) {
    return [folder, others](benchmark::State& state) {
        test::StartAlarmPlugin();
        bench::FillFolder(folder, others);
        PA_SetAlarmActionFilePath(folder);
        PA_Initialize();
        _tagAlarmAction action{};
        action.VehiID = 1;
        action.AlarmType = 2;
        for (auto _ : state) {
            ++action.Slot.SlotValue;
            benchmark::DoNotOptimize(PA_SetDevAction(1, &action));
        }
    };
}

const bench::Yardstick kSaveInEmptyFolder(kSaveAlone, SaveAction(_T("C:\\ActionsAlone\\"), 0));
const bench::TimeBudget kSaveAmongOthers("PA_SetDevAction, among 10,000 other files",
                                         SaveAction(_T("C:\\ActionsCrowded\\"), 10'000), 2,
                                         kSaveAlone);

}  // namespace
