/// Starting the alarm plug-in as a client does. It needs no test framework.
#pragma once

#include <vornalarm/vornalarm.h>

#include "support/scratch_drive.h"

namespace test {

/// The prefix of the action files after StartAlarmPlugin.
inline constexpr WCHAR kActionFolder[] = _T("C:\\Actions\\");

/// Makes the plug-in's start-up calls, with a language in which id 31004 is `<31004>`. A second
/// call starts a new action store, as the client's next run would.
inline void StartAlarmPlugin() {
    WriteIdLanguageFile(_T("C:\\Client\\language\\ids"));
    MakeFolder(kActionFolder);
    PA_SetModule(GetModuleHandleW(nullptr));
    PA_SetLangPath(_T("ids"));
    PA_SetAlarmActionFilePath(kActionFolder);
    PA_Initialize();
}

/// An alarm that is all zero but for its type.
inline _tagAlarmInfo AlarmOfType(int type) {
    _tagAlarmInfo alarm{};
    alarm.AlarmType = static_cast<std::int16_t>(type);
    return alarm;
}

}  // namespace test
