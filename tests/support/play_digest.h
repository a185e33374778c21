// Everything a replay must reproduce of a game, as text, and its FNV-1a: the figure the random
// play test prints, and the one the page's scripted game is checked by. Needs nothing but the
// state, so that the page's module can compile it too.
#pragma once

#include "colony/state.h"

#include <cstdint>
#include <string>

namespace colony {

inline std::string PlayDigestText(const ColonyState& state) {
    std::string d;
    for (std::int32_t s = 1; s <= state.ColonistCount(); ++s) {
        const TColonist& c = state.colonists[s];
        d += c.Name.Utf8() + c.Job.Utf8() + std::to_string(c.Age) + "," +
             std::to_string(c.Lifespan) + "," + std::to_string(c.Sex) + std::to_string(c.Homeless) +
             std::to_string(c.Alive) + "," + std::to_string(c.BuriedYear) + ";";
    }
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& t = state.map[col][row];
            d += std::to_string(t.Kind) + "," + std::to_string(t.Life) + "," +
                 std::to_string(t.Occupied) + "," + std::to_string(t.Income) + ";";
        }
    }
    for (int i = 0; i < kCounterCount; ++i) {
        d += std::to_string(state.counters[static_cast<CounterId>(i)]) + ",";
    }
    for (const std::string& line : state.log) {
        d += line + "\n";
    }
    return d;
}

inline std::uint64_t PlayDigest(const ColonyState& state) {
    std::uint64_t digest = 14695981039346656037ULL;
    for (const char ch : PlayDigestText(state)) {
        digest = (digest ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    }
    return digest;
}

} // namespace colony
