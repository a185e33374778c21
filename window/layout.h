// The window's fixed layout: every control with its place, size, text, font and colours.
#pragma once

#include <QHash>
#include <QRect>
#include <QString>

class QWidget;

namespace olmara {

// "MS Sans Serif" is not on Linux; this is its closest stand-in of the same sizes.
inline constexpr const char* kSansFamily = "Liberation Sans";
inline constexpr const char* kSerifFamily = "Times New Roman";
// Its metric twin, which fontconfig puts in its place where it is missing.
inline constexpr const char* kSerifStandIn = "Liberation Serif";
inline constexpr int kWindowFontPixels = 11;

inline constexpr int kClientWidth = 692;
inline constexpr int kClientHeight = 425;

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
