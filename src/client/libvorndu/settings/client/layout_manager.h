#pragma once

#include <span>

#include <vorndu/layout.h>

#include "foundation/static_object.h"

/// Decides which windows the client shows, and its main layout. It takes no lock.
class CLayoutMgr : public CStaticObject<CLayoutMgr> {
public:
    CLayoutMgr();

    void SetClientFunction(const _tagClientFunction& functions);
    _tagClientFunction* GetClientFunction() { return &m_functions; }

    int GetCurLayoutType() const { return m_type; }
    int GetCurLayoutSubType() const { return m_subType; }
    void SetCurLayoutType(int type, int subType);

    int IsShowLayoutWnd(int windowType) const;
    void SetLayoutWnd(int windowType);

    /// While it is shown, panes are painted without their title band.
    bool IsWindow18Shown() const { return m_window18Shown; }

private:
    void UpdateLayoutType();
    bool IsAnyShown(std::span<const int> windowTypes) const;
    void ClearFlags(std::span<const int> flags);

    int m_type;
    int m_subType = -1;
    bool m_window7Shown = true;
    bool m_window18Shown = false;
    bool m_window23Shown = true;
    _tagClientFunction m_functions{};
};

extern CLayoutMgr g_layout;
