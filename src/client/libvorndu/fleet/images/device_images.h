#pragma once

#include <vorndu/device_images.h>

class CVehicleBase;

/// Display states and their images; <vorndu/device_images.h> says what each operation does.
class CMgrDevImage {
public:
    int GetDevCurState(CVehicleBase* vehicle) const;
    int GetDevIcon(CVehicleBase* vehicle) const;
    int GetDevMapImg(CVehicleBase* vehicle) const;
    int GetChnIcon(bool recording, bool recordOk, bool videoing) const;

    bool AddBmp(const CString& file, COLORREF mask, CImageList& list) const;
    void InitDevStateImgList(CImageList& list) const;

private:
    void AddOneImage(const CString& name, CImageList& list) const;
};

extern CMgrDevImage g_deviceImages;
