/// Brushes, pens, fonts and bitmaps. A handle is looked up before it is used, so a dead one, or one
/// of another kind, is refused. Any thread may make and delete objects.
#pragma once

#include <memory>
#include <variant>

#include <vornplatform/drawing.h>

#include "win32/gdi/pixels.h"

namespace vornplatform {

struct Brush {
    COLORREF Color;
};

struct Pen {
    COLORREF Color;
};

using DrawingObject = std::variant<Brush, Pen, LOGFONTW, Pixels>;

/// Whoever holds one of these keeps the object from being deleted.
using ObjectInUse = std::shared_ptr<const DrawingObject>;

/// What a new device context has selected. These live for ever and are not counted.
struct StockObjects {
    ObjectInUse WhiteBrush;
    ObjectInUse BlackPen;
    ObjectInUse SystemFont;
};
const StockObjects& Stock();

HGDIOBJ AddObject(DrawingObject object);

/// Null when no object has this handle.
ObjectInUse FindObject(HGDIOBJ handle);

/// Null also when the object is of another kind.
template <class Kind>
std::shared_ptr<const Kind> FindObjectOfKind(HGDIOBJ handle) {
    const ObjectInUse object = FindObject(handle);
    return {object, std::get_if<Kind>(object.get())};
}

inline HGDIOBJ HandleOf(const ObjectInUse& object) {
    return const_cast<DrawingObject*>(object.get());
}

}  // namespace vornplatform
