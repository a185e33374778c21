// The plain values of the rules and the layout table as Qt takes them.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <string_view>

namespace olmara {

inline QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// 0xRRGGBB, opaque.
inline QColor FromRgb(std::uint32_t rgb) {
    return QColor(QRgb(rgb));
}

} // namespace olmara
