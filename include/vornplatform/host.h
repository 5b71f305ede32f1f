/// What Windows would otherwise supply to a client or a test. The two libraries never include it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include <vornplatform/vornplatform.h>

/// A loaded module by its path or file name, or the executable for a null name; else null.
VORNPLATFORM_API HMODULE GetModuleHandleW(const WCHAR* name);

namespace host {

/// Where a Windows path lies on this machine; empty when its drive is not mapped.
VORNPLATFORM_API std::filesystem::path HostPath(const WCHAR* path);

/// Gives the calling thread an ANSI code page of its own; CP_ACP takes it away again.
VORNPLATFORM_API void SetThreadCodePage(UINT codePage);

/// Hears every OutputDebugStringW, on the thread that calls it. An empty function stops listening.
VORNPLATFORM_API void SetDebugListener(std::function<void(const WCHAR* text)> listener);

/// Moves the tick count and the time of day forward, so that nothing has to sleep.
VORNPLATFORM_API void AdvanceClocks(std::chrono::milliseconds step);

/// Stops both clocks where they are. From then on only AdvanceClocks moves them.
VORNPLATFORM_API void StopClocks();

/// Gives a control its empty window, which it owns.
VORNPLATFORM_API void CreateControl(CComboBox& box);
VORNPLATFORM_API void CreateControl(CListBox& box);
VORNPLATFORM_API void CreateControl(CEdit& edit);

/// One line of a combo box or a list box.
struct ListItem {
    CString Text;
    LPARAM Data = 0;

    bool operator==(const ListItem&) const = default;
};

/// The lines of a combo box or a list box, from the top.
VORNPLATFORM_API std::vector<ListItem> ListItems(const CWnd& box);

/// The selected line of a combo box, or -1.
VORNPLATFORM_API int SelectedItem(const CComboBox& box);

VORNPLATFORM_API CString EditText(const CEdit& edit);

}  // namespace host
