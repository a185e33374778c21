// A large colony with every rule kept, for the saves' tests and benchmarks: four in five of the
// records dead, the living workers up to the places of a full map, idle adults, children and
// homeless; its chronicle holds its own year alone.
#pragma once

#include "colony/colony.h"

#include <cstdint>

namespace colony {

ColonyState LargeColony(std::int32_t records, std::uint64_t seed);

// A colony played through the game for `years` years from its founding, its journal whole: a
// building chosen and placed every few years, the year turns between.
ColonyState PlayedColony(std::int32_t years, std::uint64_t seed);

} // namespace colony
