// The plain records of the game: colonists, map cells and the colony counters.
#pragma once

#include "shortstring.h"

#include <array>
#include <cstdint>
#include <span>

namespace colony {

// Building kind codes as stored in a cell; cmdDemolish stands in Kind only while a cell is cleared.
enum Kind : std::uint8_t {
    bkNone = 0,
    bkHouse = 1,
    bkGranary = 2,
    bkField = 3,
    bkLodge = 4,
    bkSawmill = 5,
    bkQuarry = 6,
    cmdDemolish = 7,
};

// The building kinds in the order of their codes; the producing ones, each worked by a trade, last.
inline constexpr std::array<Kind, 6> kBuildingKinds{bkHouse, bkGranary, bkField,
                                                    bkLodge, bkSawmill, bkQuarry};
inline constexpr std::span<const Kind, 4> kProducingKinds =
    std::span(kBuildingKinds).subspan<bkField - bkHouse>();

using NameString = ShortString<6>;
using JobString = ShortString<10>;
using TitleString = ShortString<11>;

struct TColonist {
    NameString Name;
    std::uint8_t Sex = 0; // 0 woman, 1 man
    std::int32_t Age = 0;
    std::int32_t Lifespan = 0;
    JobString Job;
    std::uint8_t Homeless = 0;
    std::uint8_t Alive = 0;
    std::int32_t BuriedYear = 0;
};

struct TCell {
    TitleString Title;
    std::uint8_t Kind = bkNone;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Life = 0;
    std::int32_t Places = 0;
    std::int32_t Occupied = 0;
    std::int32_t Income = 0;
};

inline constexpr int kMapSize = 12;
// On the map picture a cell is a square of kCellSide pixels, and cells follow each other every
// kCellPitch pixels: the side and one grid line. The picture is one pitch per cell and a line.
inline constexpr int kCellSide = 30;
inline constexpr int kCellPitch = 31;
inline constexpr int kMapPixels = kCellPitch * kMapSize + 1;
// The first pixel of a cell's ground, across or down, for its column or row from 1.
constexpr int CellOrigin(int index) {
    return kCellPitch * index - kCellSide;
}

// The fifteen counters the window shows; each is a signed 32-bit number that wraps.
enum class CounterId : std::uint8_t {
    God,
    KChelovek,
    KFood,
    KDerevo,
    KKamen,
    KShkura,
    KHoom,
    KZakroma,
    KPole,
    KStorogka,
    KLesopilka,
    KKamenolomny,
    KChelSV,
    KBOMG,
    Deti,
};
inline constexpr int kCounterCount = 15;

// The counters by CounterId; the year is -1 before the first colony.
struct ColonyCounters {
    std::array<std::int32_t, kCounterCount> values{-1};

    constexpr std::int32_t operator[](CounterId id) const {
        return values[static_cast<std::size_t>(id)];
    }
    constexpr std::int32_t& operator[](CounterId id) {
        return values[static_cast<std::size_t>(id)];
    }
};

// Two's-complement arithmetic on the 32-bit counters, without signed overflow.
constexpr std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
constexpr std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline void AddWrapping(std::int32_t& counter, std::int32_t amount) {
    counter = WrapAdd(counter, amount);
}
inline void SubWrapping(std::int32_t& counter, std::int32_t amount) {
    counter = WrapSub(counter, amount);
}

} // namespace colony
