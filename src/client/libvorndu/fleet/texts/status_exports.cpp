#include <vorndu/status_texts.h>

#include "fleet/model/handles.h"
#include "fleet/texts/sample_pieces.h"
#include "fleet/texts/status_walk.h"
#include "fleet/texts/vehicle_pieces.h"

void COMMON_FormatStatus2String(const _tagGPSVehicleGps& gps, long device, CString& normal,
                                CString& alarm, CString& extra, int withTemperature) {
    if (device != 0) {
        FormatStatus2String(gps, *FromHandle<CDevBase>(device), {normal, alarm, extra},
                            withTemperature != 0);
    }
}

int COMMON_IsAlarmStatus(const _tagGPSVehicleGps& gps, long device) {
    return IsAlarmStatus(gps, FromHandle<CDevBase>(device));
}

void COMMON_FormatSpeedStatus2Str(const _tagGPSVehicleGps& gps, CString& normal, CString& alarm) {
    AddSpeedTexts(gps, normal, alarm);
}

void COMMON_GetMapFenceStatus(unsigned int word, CString& out) {
    AddFenceTexts(word, out);
}

void COMMON_FormatCostsStatus(long device, CString& out) {
    AddFeeText(CallOn<CDevBase>(device, FindVehicleOf), out);
}

void COMMON_FormatTemperatureInfo(const _tagGPSVehicleGps& gps, long vehicle, CString& out) {
    if (vehicle != 0)
        AddTemperatureTexts(gps, *FromHandle<CVehicleBase>(vehicle), out);
}

int COMMON_IsVideoLost(long vehicle, const _tagGPSVehicleGps* gps) {
    return vehicle != 0 && gps != nullptr &&
           !ChannelsInState(*gps, *FromHandle<CVehicleBase>(vehicle), GPS_STATUS_VIDEO_LOST)
                .IsEmpty();
}

CString COMMON_FormatDevOtherStatus(long device, const _tagGPSVehicleGps& gps) {
    return CallOn<CDevBase>(device, OtherStatusText, gps);
}
