#include "fleet/images/device_images.h"

#include <vector>

#include "fleet/model/vehicle.h"
#include "fleet/texts/sample_state.h"
#include "fleet/texts/status_walk.h"
#include "foundation/bad_input.h"
#include "settings/client/feature_bits.h"
#include "settings/store/config_store.h"
#include "settings/theme/gdi_helpers.h"
#include "settings/theme/path_manager.h"

namespace {

/// The images with which the list starts.
constexpr const WCHAR* kCommonImages[] = {
    _T("root"),
    _T("group"),
    _T("group"),
    _T("group"),
    _T("group"),
    _T("chn_normal"),
    _T("chn_alarm"),
    _T("chn_recording"),
    _T("chn_videoing"),
    _T("chn_record_faild"),
    _T("chn_record_faild"),
    _T("chn_record_faild"),
    _T("chn_record_faild"),
    _T("chn_record_faild"),
    _T("chn_record_faild"),
};

/// Indexes of kCommonImages.
enum ChannelImage {
    kChannelNormal = 5,
    kChannelRecording = 7,
    kChannelShowingVideo = 8,
    kChannelRecordFailed = 9,
};

/// The images of one icon type, by display state. The last three are spare.
constexpr const WCHAR* kStateImages[] = {
    _T("alarm"),     _T("offline"), _T("online"),    _T("parkaccon"), _T("stopaccoff"),
    _T("stopaccon"), _T("IOName"),  _T("parkaccon"), _T("parkaccon"), _T("parkaccon"),
};

/// The map's images, by display state.
constexpr int kMapImages[] = {3, 1, 0, 2, 10, 9, 11};

constexpr int kIconTypesInList = 13;
constexpr int kIconTypesInUse = 10;

/// White, which has the same bytes as a COLORREF and as a pixel of a bitmap.
constexpr COLORREF kMaskColor = RGB(255, 255, 255);

bool HasActiveInput(const _tagGPSVehicleGps& gps) {
    return (gps.Status1 & GPS_STATUS_IO_1_8) != 0 || (gps.Status3 & GPS_STATUS_IO_9_16) != 0;
}

DevState StateOf(const CVehicleBase& vehicle) {
    if (!vehicle.GetOnline())
        return DEVSTATE_OFFLINE;

    const _tagGPSVehicleGps gps = vehicle.GetVehiRunning()->Gps;
    if (HasActiveInput(gps) && g_config.ReadIniInt(INI_KEY_IO_NAME_ENABLE) != 0)
        return DEVSTATE_IO_ACTIVE;
    if (!IsGpsPositioned(gps))
        return DEVSTATE_NO_POSITION;
    if (IsAlarmStatus(gps, vehicle.GetMainDev()) || vehicle.GetIOStatusAlarm() != 0)
        return DEVSTATE_ALARM;
    if (IsStoppedWithAccOff(gps))
        return DEVSTATE_STOP_ACC_OFF;
    return IsParkedWithAccOn(gps) ? DEVSTATE_PARK_ACC_ON : DEVSTATE_ONLINE;
}

bool KeepsPictureWithoutPosition() {
    return g_versions.IsVersionBit18() && g_config.ReadIniInt(INI_KEY_NO_GPS) != 0;
}

void AddBlankImage(CImageList& list) {
    int width = 0;
    int height = 0;
    if (!ImageList_GetIconSize(list.m_hImageList, &width, &height))
        return;
    constexpr UINT kBitsPerPixel = 32;
    const std::vector<DWORD> pixels(width * height, kMaskColor);
    const GdiObject<HBITMAP> blank(CreateBitmap(width, height, 1, kBitsPerPixel, pixels.data()));
    ImageList_AddMasked(list.m_hImageList, blank.get(), kMaskColor);
}

}  // namespace

int CMgrDevImage::GetDevCurState(CVehicleBase* vehicle) const {
    if (vehicle == nullptr)
        return 0;
    const DevState state = StateOf(*vehicle);
    if (state == DEVSTATE_NO_POSITION && KeepsPictureWithoutPosition())
        return vehicle->GetVehiState();
    vehicle->SetVehiState(state);
    return state;
}

int CMgrDevImage::GetDevIcon(CVehicleBase* vehicle) const {
    if (vehicle == nullptr)
        return 0;
    const int type = vehicle->GetIconType();
    const int typesBefore = type >= 1 && type <= kIconTypesInUse ? type - 1 : 0;
    return static_cast<int>(std::size(kCommonImages) + typesBefore * std::size(kStateImages) +
                            GetDevCurState(vehicle));
}

int CMgrDevImage::GetDevMapImg(CVehicleBase* vehicle) const {
    if (vehicle == nullptr)
        return 0;
    const int state = GetDevCurState(vehicle);
    return IsIndexOf(kMapImages, state) ? kMapImages[state] : -1;
}

int CMgrDevImage::GetChnIcon(bool recording, bool recordOk, bool videoing) const {
    if (recording)
        return recordOk ? kChannelRecording : kChannelRecordFailed;
    return videoing ? kChannelShowingVideo : kChannelNormal;
}

bool CMgrDevImage::AddBmp(const CString& file, COLORREF mask, CImageList& list) const {
    const GdiObject<HBITMAP> bitmap(
        static_cast<HBITMAP>(LoadImageW(nullptr, file, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE)));
    return bitmap != nullptr && ImageList_AddMasked(list.m_hImageList, bitmap.get(), mask) >= 0;
}

void CMgrDevImage::InitDevStateImgList(CImageList& list) const {
    for (const WCHAR* name : kCommonImages)
        AddOneImage(name, list);
    for (int type = 1; type <= kIconTypesInList; ++type) {
        for (const WCHAR* state : kStateImages)
            AddOneImage(Formatted(_T("%d_%s"), type, state), list);
    }
}

void CMgrDevImage::AddOneImage(const CString& name, CImageList& list) const {
    const int index = list.GetImageCount();
    if (!AddBmp(g_themePaths.GetCommonThemePath() + name + _T(".bmp"), kMaskColor, list))
        AddBlankImage(list);
    // The list has cut a bitmap that is too wide into several images.
    for (int extra = list.GetImageCount() - 1; extra > index; --extra)
        ImageList_Remove(list.m_hImageList, extra);
}
