/*
 * Keeps the table in which the handles of brushes, pens, fonts and bitmaps are looked up. The one
 * ObjectTable is made at first use and maps a handle, which is the object's own address, to a
 * shared pointer. Creating, finding, deleting and counting go through it under its mutex. Find
 * returns a share that outlives the lock, and the number of shares decides whether Delete may
 * remove an object.
 */
#include "win32/gdi/objects.h"

#include <mutex>
#include <unordered_map>

#include <vornplatform/host.h>

#include "win32/text.h"

using namespace vornplatform;

namespace {

LOGFONTW RegularFont(std::u16string_view face, LONG height) {
    // Fields that are not set here stay 0, so the font is not italic, underlined or struck out.
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    CopyToBuffer(face, font.lfFaceName, LF_FACESIZE);
    return font;
}

// The table holds one share of each object. Stock objects have a second one in m_stock, so Delete
// always refuses them.
class ObjectTable {
public:
    /// Never destroyed: a library deletes its objects while it is unloaded.
    static ObjectTable& Instance() {
        // A local static is initialised once, even when several threads get here together.
        static auto* const table = new ObjectTable;
        return *table;
    }

    ObjectInUse Add(DrawingObject object) {
        auto added = std::make_shared<const DrawingObject>(std::move(object));
        const std::lock_guard lock(m_mutex);
        // The object does not move and its address is unique while it lives, so the key is free.
        // After a deletion the same handle may turn up again for a new object.
        m_objects.emplace(HandleOf(added), added);
        return added;
    }

    ObjectInUse Find(HGDIOBJ handle) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(handle);
        return found != m_objects.end() ? found->second : nullptr;
    }

    bool Delete(HGDIOBJ handle) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(handle);
        // One share is the table's own; more mean that the object is selected or in use by a call.
        // Find needs the same mutex, so the count cannot rise from one before the object is
        // erased.
        if (found == m_objects.end() || found->second.use_count() > 1)
            return false;
        m_objects.erase(found);
        return true;
    }

    int CountBeyondStock() {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(m_objects.size() - m_stockCount);
    }

    // No lock is needed, as m_stock does not change after construction.
    const StockObjects& Stock() const { return m_stock; }

private:
    static constexpr LONG kSystemFontHeight = 16;

    // The order of these members matters, since they are initialised from top to bottom: m_stock
    // calls Add, which needs the mutex and the map, and m_stockCount then counts what Add has
    // stored.
    std::mutex m_mutex;
    std::unordered_map<HGDIOBJ, ObjectInUse> m_objects;
    const StockObjects m_stock{Add(Brush{RGB(255, 255, 255)}), Add(Pen{RGB(0, 0, 0)}),
                               Add(RegularFont(u"System", kSystemFontHeight))};
    const std::size_t m_stockCount = m_objects.size();
};

}  // namespace

const StockObjects& vornplatform::Stock() {
    return ObjectTable::Instance().Stock();
}

HGDIOBJ vornplatform::AddObject(DrawingObject object) {
    return HandleOf(ObjectTable::Instance().Add(std::move(object)));
}

ObjectInUse vornplatform::FindObject(HGDIOBJ handle) {
    return ObjectTable::Instance().Find(handle);
}

BOOL SystemParametersInfoW(UINT action, UINT size, void* value, UINT /*flags*/) {
    // A negative height in a LOGFONTW measures the characters, not the whole cell.
    constexpr LONG kIconTitleHeight = -12;
    if (action != SPI_GETICONTITLELOGFONT || size < sizeof(LOGFONTW) || value == nullptr)
        return FALSE;
    *static_cast<LOGFONTW*>(value) = RegularFont(u"Sans", kIconTitleHeight);
    return TRUE;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return static_cast<HBRUSH>(AddObject(Brush{PlainColor(color)}));
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // DrawLine paints solid lines one pixel wide, so other pens are refused. A width of 0 is
    // accepted and gives the same line as 1.
    if (style != PS_SOLID || width > 1)
        return nullptr;
    return static_cast<HPEN>(AddObject(Pen{PlainColor(color)}));
}

HFONT CreateFontIndirectW(const LOGFONTW* description) {
    return description != nullptr ? static_cast<HFONT>(AddObject(*description)) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    return ObjectTable::Instance().Delete(object);
}

int host::DrawingObjectCount() {
    return ObjectTable::Instance().CountBeyondStock();
}
