// The reader, with the choice of scanning the tests use to hold the fast scans to the careful
// readings.
#pragma once

#include "colony/save/scan.h"
#include "colony/savegame.h"

#include <string_view>

namespace colony::save {

LoadResult Read(std::string_view text, Scanning scanning);

} // namespace colony::save
