#include "fleet/images/device_images.h"
#include "fleet/model/handles.h"
#include "fleet/model/vehicle.h"

int COMMONDEVIMG_GetDevCurState(long vehicle) {
    return g_deviceImages.GetDevCurState(FromHandle<CVehicleBase>(vehicle));
}

int COMMONDEVIMG_GetDevIcon(long vehicle) {
    return g_deviceImages.GetDevIcon(FromHandle<CVehicleBase>(vehicle));
}

int COMMONDEVIMG_GetDevMapImg(long vehicle) {
    return g_deviceImages.GetDevMapImg(FromHandle<CVehicleBase>(vehicle));
}

int COMMONDEVIMG_GetChnIcon(int recording, int recordOk, int videoing) {
    return g_deviceImages.GetChnIcon(recording != 0, recordOk != 0, videoing != 0);
}

int COMMONDEVIMG_AddBmp(CString& file, unsigned long mask, CImageList& list) {
    return g_deviceImages.AddBmp(file, static_cast<COLORREF>(mask), list);
}

void COMMONDEVIMG_InitDevStateImgList(CImageList& list) {
    g_deviceImages.InitDevStateImgList(list);
}
