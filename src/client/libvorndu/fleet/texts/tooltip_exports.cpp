#include <vorndu/tooltip.h>

#include "fleet/model/handles.h"
#include "fleet/texts/sample_state.h"
#include "fleet/texts/tip_layouts.h"
#include "fleet/texts/tip_markup.h"

CString COMMON_GetVehicleRunningStaus(const _tagGPSVehicleGps& gps, long device, int sampleMode,
                                      float mileage, int mileageOnly) {
    return CallOn<CDevBase>(device, FormatTip, gps,
                            TipOptions{sampleMode != 0, mileage, mileageOnly != 0});
}

void COMMON_FormatProStatus(CString& text, const CString& label, const CString& value) {
    FormatProStatus(text, label, value);
}

int COMMON_SGetDevStatus(const _tagGPSVehicleGps* gps, int alarm, long device) {
    if (device == 0)
        return 0;
    if (FromHandle<CDevBase>(device)->GetOnline() == 0)
        return DEV_STATUS_CLASS_OFFLINE;
    return COMMON_SGetDevStatusNoOnline(gps, alarm);
}

int COMMON_SGetDevStatusNoOnline(const _tagGPSVehicleGps* gps, int alarm) {
    if (gps == nullptr)
        return 0;
    if (alarm != 0)
        return DEV_STATUS_CLASS_ALARM;
    return IsParkedWithAccOn(*gps) ? DEV_STATUS_CLASS_PARKED_ACC_ON : DEV_STATUS_CLASS_NORMAL;
}

int COMMON_IsStopAndAccOn(const _tagGPSVehicleGps* gps) {
    return gps != nullptr && IsGpsPositioned(*gps) && IsParkedWithAccOn(*gps);
}

int COMMON_IsStopAndAccOff(const _tagGPSVehicleGps* gps) {
    return gps != nullptr && IsGpsPositioned(*gps) && IsStoppedWithAccOff(*gps);
}
