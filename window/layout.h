// The window's fixed layout, made into widgets from the table of layout/.
#pragma once

#include "layout/controls.h"

#include <QHash>
#include <QRect>
#include <QString>

class QWidget;

namespace olmara {

// The families as Qt takes them; the table of layout/ is their one home.
inline constexpr const char* kSansFamily = layout::kSansFamily.data();
inline constexpr const char* kSerifFamily = layout::kSerifFamily.data();
inline constexpr const char* kSerifStandIn = layout::kSerifStandIn.data();
using layout::kWindowFontPixels;

using layout::kClientHeight;
using layout::kClientWidth;

// Creates every control of the layout inside the client area and returns them by name.
QHash<QString, QWidget*> BuildLayout(QWidget* client);

// Where the layout puts a control: its parent (empty: the client area) and its place there.
struct LayoutPlace {
    QString parent;
    QRect place;
};
// Every control of the layout by name, so that the window's tests need not copy the table.
QHash<QString, LayoutPlace> LayoutPlaces();

} // namespace olmara
