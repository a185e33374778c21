// The chronicle's table: its columns, as the desktop's table and the page's show them, and its CSV
// file, the same bytes from every front end.
#pragma once

#include "colony/chronicle.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace colony {

// The columns are the chronicle's figures, the one table the kept file reads too.
using ChronicleColumn = ChronicleFigure;
inline constexpr const auto& kChronicleColumns = kChronicleFigures;

// The header in the player's language and every row, comma-separated, in UTF-8, handed to `write`
// in pieces of about 64 KiB, so that a long chronicle needs no second copy of itself. False once
// `write` fails.
bool WriteChronicleCsv(const Chronicle& chronicle,
                       const std::function<bool(std::string_view)>& write);

// The whole file at once.
std::string ChronicleCsv(const Chronicle& chronicle);

} // namespace colony
