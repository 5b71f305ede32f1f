#include <vorndu/ui_colors.h>

#include "settings/theme/ui_manager.h"

void COMMONUI_Initialize(const WCHAR* folder) {
    g_colorScheme.Initialize(folder);
}

COLORREF COMMONUI_GetUIColor(int id) {
    return g_colorScheme.GetUIColor(id);
}

void COMMONUI_SetUIColor(int id, COLORREF color) {
    g_colorScheme.SetUIColor(id, color);
}

void COMMONUI_SavaUIColorToFile(const WCHAR* file) {
    g_colorScheme.SavaUIColorToFile(file);
}

int COMMONUI_GetVideoInterval() {
    return g_colorScheme.GetVideoInterval();
}

void COMMONUI_InitUICombx(CComboBox& box) {
    g_colorScheme.InitUICombx(box);
}
