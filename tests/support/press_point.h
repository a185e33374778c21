// Where a random press on the map lands: often on a grid line or the outer border, where the
// hit test has its edges, otherwise anywhere on the picture.
#pragma once

#include "colony/random.h"
#include "colony/types.h"

namespace colony {

inline int PressCoordinate(RandomSource& pick) {
    switch (pick.Random(4)) {
    case 0:
        return kCellPitch * pick.Random(kMapSize + 1); // a grid line, the first and last included
    case 1:
        return pick.Random(2) == 0 ? 0 : kMapPixels - 1;
    default:
        return pick.Random(kMapPixels);
    }
}

} // namespace colony
