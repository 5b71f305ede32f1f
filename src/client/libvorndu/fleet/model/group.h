#pragma once

#include <vorndu/group.h>

/// One node of the organisation tree.
class CDevGroup : public CObject {
    DECLARE_DYNAMIC(CDevGroup)

public:
    _tagGPSDEVGroup* GetGroupInfo() { return &m_info; }
    const _tagGPSDEVGroup* GetGroupInfo() const { return &m_info; }
    void SetGroupInfo(const _tagGPSDEVGroup* info);

    CString GetGroupName() const;
    /// `out` holds GROUP_NAME_CAPACITY bytes.
    void GetUTFGroupName(char* out) const;

private:
    _tagGPSDEVGroup m_info{};
};
