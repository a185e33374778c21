// Where a random press on the map lands: often on a grid line or the outer border, where the
// hit test has its edges, otherwise anywhere on the 373 x 373 picture.
#pragma once

#include "colony/random.h"

namespace colony {

inline int PressCoordinate(RandomSource& pick) {
    switch (pick.Random(4)) {
    case 0:
        return 31 * pick.Random(13); // a grid line, 0 and 372 included
    case 1:
        return pick.Random(2) == 0 ? 0 : 372;
    default:
        return pick.Random(373);
    }
}

} // namespace colony
