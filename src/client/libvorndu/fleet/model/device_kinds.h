/// The two kinds of device. They differ in how they read the kind part of the relation record.
#pragma once

#include "fleet/model/device.h"

/// A mobile video recorder: a device of any type but DEV_TYPE_DVS.
class CDevMDVR final : public CDevBase {
    DECLARE_DYNAMIC(CDevMDVR)

public:
    CString GetDevIOName(int index) const override;
    CString GetDevChnName(int index) const override;
    CString GetExtName1() const override;
    CString GetExtName2() const override;
    CString GetExtName3() const override;
    CString GetExtName4() const override;
    CString GetExtName5() const override;
    CString GetExtName6() const override;
    CString GetExtName7() const override;

private:
    const _tagMdvrKindPart& GetKindPart() const { return GetDevRelationInfo()->Mdvr; }
};

/// A video server.
class CDevDvs final : public CDevBase {
    DECLARE_DYNAMIC(CDevDvs)

public:
    CString GetDevIOName(int index) const override;
    CString GetDevChnName(int index) const override;
    CString GetExtName6() const override;
    CString GetExtName7() const override;
    /// The stored address, whatever the position says.
    CString GetGPSAddress() const override { return GetStoredAddress(); }

private:
    const _tagDvsKindPart& GetKindPart() const { return GetDevRelationInfo()->Dvs; }
};
