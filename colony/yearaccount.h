// What one year turn did, for the adviser to tell: never kept in the file.
#pragma once

#include "chronicle.h"
#include "economy.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace colony {

struct FallenBuilding {
    Kind kind = bkNone;
    int col = 0;
    int row = 0;
    bool operator==(const FallenBuilding&) const = default;
};

struct YearAccount {
    std::int32_t year = 0; // the year the turn reached
    // Only the births and deaths are known: the account was read back from the chronicle's row.
    bool fromChronicle = false;
    // What the workers made, by store (Store): the fields' harvest under Food.
    std::array<std::int64_t, kStores.size()> made{};
    std::int64_t hunt = 0; // the food the lodges gave
    std::int64_t eaten = 0;
    std::int64_t stolen = 0;
    std::int64_t spoiled = 0;
    YearTally tally;
    std::vector<FallenBuilding> fallen; // in the order the turn took them
};

} // namespace colony
