#include "fleet/model/device_kinds.h"

#include "fleet/model/stored_names.h"
#include "settings/user/app_info.h"

namespace {

enum TextId { kTextUnnamedChannel = 39600 };

}  // namespace

IMPLEMENT_DYNAMIC(CDevMDVR, CObject)

CString CDevMDVR::GetDevIOName(int index) const {
    const _tagMdvrKindPart& part = GetKindPart();
    return IONameOrNumbered(StoredName(part.IOName, part.IONameHigh, index), index);
}

CString CDevMDVR::GetDevChnName(int index) const {
    const _tagMdvrKindPart& part = GetKindPart();
    return NameOrNumbered(StoredName(part.ChnName, index, part.ChnNameCount), kTextUnnamedChannel,
                          index);
}

CString CDevMDVR::GetExtName1() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName1));
}

CString CDevMDVR::GetExtName2() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName2));
}

CString CDevMDVR::GetExtName3() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName3));
}

CString CDevMDVR::GetExtName4() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName4));
}

CString CDevMDVR::GetExtName5() const {
    const _tagMdvrExtFields& ext = GetKindPart().Ext;
    if (g_appInfo.IsUTF8())
        return ServerText(ContinuedText(ext.ExtName5, ext.ExtName5More));
    return ServerText(FieldText(ext.ExtName5));
}

CString CDevMDVR::GetExtName6() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName6));
}

CString CDevMDVR::GetExtName7() const {
    return ServerText(FieldText(GetKindPart().Ext.ExtName7));
}

IMPLEMENT_DYNAMIC(CDevDvs, CObject)

CString CDevDvs::GetDevIOName(int index) const {
    return IONameOrNumbered(StoredName(GetKindPart().DvsIOName, index), index);
}

CString CDevDvs::GetDevChnName(int index) const {
    const _tagDvsKindPart& part = GetKindPart();
    return NameOrNumbered(StoredName(part.DvsChnName, index, part.Ext.DvsChnNameCount),
                          kTextUnnamedChannel, index);
}

CString CDevDvs::GetExtName6() const {
    return ServerText(FieldText(GetKindPart().Ext.DvsExtName6));
}

CString CDevDvs::GetExtName7() const {
    return ServerText(FieldText(GetKindPart().Ext.DvsExtName7));
}
