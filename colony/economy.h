// The four stores of the colony, which building fills each, and the catalogue as a value, so that
// the guide and the adviser can be asked about a catalogue other than the game's own.
#pragma once

#include "catalogue.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace colony {

using BuildingCatalogue = std::remove_cvref_t<decltype(kCatalogue)>;

constexpr CounterId StoreCounter(Store store) {
    switch (store) {
    case Store::Wood:
        return CounterId::KDerevo;
    case Store::Stone:
        return CounterId::KKamen;
    case Store::Hides:
        return CounterId::KShkura;
    case Store::Food:
        break;
    }
    return CounterId::KFood;
}

constexpr std::int32_t CostIn(const Cost& cost, Store store) {
    switch (store) {
    case Store::Wood:
        return cost.wood;
    case Store::Stone:
        return cost.stone;
    case Store::Hides:
        return cost.hides;
    case Store::Food:
        break;
    }
    return cost.food;
}

// Whether a store holds too little for a building that needs `need` of it. A store it needs none
// of is not tested, so one wrapped below zero still builds what costs none of it.
constexpr bool ShortOf(std::int32_t need, std::int32_t has) {
    return need != 0 && has < need;
}

// Whether a standing building of the kind adds to the store every year, or can be made to. A
// lodge also feeds the colony kLodgeFood a year, worked or not.
constexpr bool Fills(int kind, Store store) {
    return (IsProducing(kind) && Catalogue(kind).yield == store) ||
           (kind == bkLodge && store == Store::Food);
}

} // namespace colony
