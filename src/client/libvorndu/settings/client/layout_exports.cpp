#include <vorndu/layout.h>

#include "settings/client/layout_manager.h"

void COMMONLAYOUT_SetClientFunction(_tagClientFunction* functions) {
    if (functions != nullptr)
        g_layout.SetClientFunction(*functions);
}

void COMMONLAYOUT_GetClientFunction(_tagClientFunction** out) {
    if (out != nullptr)
        *out = g_layout.GetClientFunction();
}

int COMMONLAYOUT_GetCurLayoutType() {
    return g_layout.GetCurLayoutType();
}

int COMMONLAYOUT_GetCurLayoutSubType() {
    return g_layout.GetCurLayoutSubType();
}

void COMMONLAYOUT_SetCurLayoutType(int type, int subType) {
    g_layout.SetCurLayoutType(type, subType);
}

int COMMONLAYOUT_IsShowLayoutWnd(int windowType) {
    return g_layout.IsShowLayoutWnd(windowType);
}

void COMMONLAYOUT_SetLayoutWnd(int windowType) {
    g_layout.SetLayoutWnd(windowType);
}
