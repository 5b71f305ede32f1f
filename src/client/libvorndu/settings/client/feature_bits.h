#pragma once

#include <vornplatform/vornplatform.h>

#include "foundation/bits.h"
#include "foundation/static_object.h"

/// The two masks of feature bits; <vorndu/feature_bits.h> says what each bit switches.
class CVersionsMgr : public CStaticObject<CVersionsMgr> {
public:
    /// Reads "Versions.ini".
    CVersionsMgr();

    bool IsVersions(int mainBit) const { return IsBitSet(m_mainMask.Bits, mainBit); }
    bool IsSubVersions(int subBit) const { return IsBitSet(m_subMask.Bits, subBit); }
    bool IsVersions(int mainBit, int subBit) const {
        return IsVersions(mainBit) && IsSubVersions(subBit);
    }

    bool IsVersionBit0() const { return IsVersions(0); }
    bool IsVersionBit3() const { return IsVersions(3); }
    bool IsVersionBit5() const { return IsVersions(5); }
    bool IsVersionBit11() const { return IsVersions(11); }
    bool IsVersionBit12() const { return IsVersions(12); }
    bool IsVersionBit13() const { return IsVersions(13); }
    bool IsVersionBit14() const { return IsVersions(14); }
    bool IsVersionBit15() const { return IsVersions(15); }
    bool IsVersionBit16() const { return IsVersions(16); }
    bool IsVersionBit17() const { return IsVersions(17); }
    bool IsVersionBit18() const { return IsVersions(18); }
    bool IsSubVersionBit0() const { return IsSubVersions(0); }
    bool IsVersionBit0AndSubBit0() const { return IsVersions(0, 0); }

    void SetVersionValue(int mask) { m_mainMask = {mask, true}; }
    void SetSubVersionValue(int mask) { m_subMask = {mask, true}; }
    void SaveVersionToFile() const;

private:
    struct Mask {
        int Bits;
        /// It was read from the file, or set. One whose file could not be read is 0 but not
        /// known, and a save does not put it in the file's place.
        bool IsKnown;
    };

    static Mask ReadMask(const WCHAR* section, const CString& path);

    CString m_path;
    Mask m_mainMask;
    Mask m_subMask;
};

extern CVersionsMgr g_versions;
