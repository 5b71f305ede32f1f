/// What Windows would otherwise supply to a client or a test. The two libraries never include it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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

/// Gives `pane` a plain window with a client area of this size, which it owns.
VORNPLATFORM_API void CreatePane(CWnd& pane, int width, int height);

/// One call of DrawTextW, with the state that the device context had.
struct DrawnText {
    CString Text;
    RECT Rect;
    UINT Flags;
    LOGFONTW Font;
    COLORREF Color;
    int BackgroundMode;
};

/// A device context and its pixels. For one thread at a time.
class VORNPLATFORM_API Canvas {
public:
    /// Throws std::length_error unless it has from one to 16 million pixels.
    Canvas(int width, int height, COLORREF background);
    ~Canvas();

    HDC Dc() const { return m_dc.get(); }

    /// CLR_INVALID outside the canvas.
    COLORREF Pixel(int x, int y) const;
    const std::vector<DrawnText>& Texts() const;

    /// Writes the pixels as a BMP file of 24 bits.
    bool Save(const WCHAR* path) const;

private:
    std::unique_ptr<DeviceContextObject> m_dc;
};

/// A pixel of an image in a list; none where it is masked out or lies outside.
VORNPLATFORM_API std::optional<COLORREF> ImagePixel(const CImageList& list, int index, int x,
                                                    int y);

/// The brushes, pens, fonts and bitmaps that have been made and not deleted.
VORNPLATFORM_API int DrawingObjectCount();

}  // namespace host
