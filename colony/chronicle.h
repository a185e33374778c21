// The colony's chronicle: one row of figures for every year since the colony was founded.
#pragma once

#include "types.h"
#include "words.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace colony {

// The births and deaths of one year turn.
struct YearTally {
    std::int32_t births = 0;
    std::int32_t oldAgeDeaths = 0;
    std::int32_t hungerDeaths = 0;
};

// One year as the counters show it after its turn, with that turn's births and deaths.
struct ChronicleRow {
    std::int32_t year = 0;
    std::int32_t living = 0;
    std::int32_t children = 0;
    std::int32_t free = 0; // idle adults with a home
    std::int32_t homeless = 0;
    std::int32_t births = 0;
    std::int32_t oldAgeDeaths = 0;
    std::int32_t hungerDeaths = 0;
    std::int32_t food = 0;
    std::int32_t wood = 0;
    std::int32_t stone = 0;
    std::int32_t hides = 0;
    std::array<std::int32_t, kBuildingKinds.size()> buildings{}; // by kind, bkHouse first

    std::int32_t Deaths() const { return WrapAdd(oldAgeDeaths, hungerDeaths); }
    std::int32_t Buildings(Kind kind) const {
        return buildings[static_cast<std::size_t>(kind - bkHouse)];
    }
    bool operator==(const ChronicleRow&) const = default;
};

ChronicleRow MakeChronicleRow(const ColonyCounters& counters, const YearTally& tally);

// How far a kept figure may go: a year up to the colony's, a count of people, a store (any
// number, as stores can fall below zero), a count of buildings up to the cells of the map; or
// not kept at all, worked out of the others.
enum class FigureRange : std::uint8_t { Year, People, Store, Buildings, NotKept };

// One figure of a year's row, as the chronicle's table, its CSV file and the kept file list it.
struct ChronicleFigure {
    std::string_view title; // of the table's column and the CSV's; "\n" where the header breaks
    std::string_view name;  // in the reason a kept file is refused; a buildings figure's is made
    std::int32_t (*value)(const ChronicleRow&);
    std::int32_t& (*ref)(ChronicleRow&); // null when not kept (FigureRange::NotKept)
    FigureRange range;
    Kind kind = bkNone; // of a buildings figure
};

namespace figures {
template <std::int32_t ChronicleRow::*M>
constexpr ChronicleFigure Kept(std::string_view title, std::string_view name, FigureRange range) {
    return {title, name, [](const ChronicleRow& r) { return r.*M; },
            [](ChronicleRow& r) -> std::int32_t& { return r.*M; }, range};
}
template <std::int32_t ChronicleRow::*M, Store S> constexpr ChronicleFigure Kept() {
    return Kept<M>(kStoreTitle<S>.View(), WordsFor(S).of, FigureRange::Store);
}
template <Kind K> constexpr ChronicleFigure Buildings() {
    constexpr auto at = static_cast<std::size_t>(K - bkHouse);
    return {kManyTitle<K>.View(),
            {},
            [](const ChronicleRow& r) { return r.buildings[at]; },
            [](ChronicleRow& r) -> std::int32_t& { return r.buildings[at]; },
            FigureRange::Buildings,
            K};
}
} // namespace figures

// In the order of the table's columns; the kept ones in that order are a row's record.
inline constexpr std::array<ChronicleFigure, 19> kChronicleFigures{{
    figures::Kept<&ChronicleRow::year>("Год", "год", FigureRange::Year),
    figures::Kept<&ChronicleRow::living>("Живых", "живых", FigureRange::People),
    figures::Kept<&ChronicleRow::children>("Детей", "детей", FigureRange::People),
    figures::Kept<&ChronicleRow::free>("Свободных", "свободных", FigureRange::People),
    figures::Kept<&ChronicleRow::homeless>("БОМЖей", "бездомных", FigureRange::People),
    figures::Kept<&ChronicleRow::births>("Родилось", "родилось", FigureRange::People),
    {"Умерло", {}, [](const ChronicleRow& r) { return r.Deaths(); }, nullptr, FigureRange::NotKept},
    figures::Kept<&ChronicleRow::oldAgeDeaths>("Умерло\nот старости", "умерло от старости",
                                               FigureRange::People),
    figures::Kept<&ChronicleRow::hungerDeaths>("Умерло\nот голода", "умерло от голода",
                                               FigureRange::People),
    figures::Kept<&ChronicleRow::food, Store::Food>(),
    figures::Kept<&ChronicleRow::wood, Store::Wood>(),
    figures::Kept<&ChronicleRow::stone, Store::Stone>(),
    figures::Kept<&ChronicleRow::hides, Store::Hides>(),
    figures::Buildings<bkHouse>(),
    figures::Buildings<bkGranary>(),
    figures::Buildings<bkField>(),
    figures::Buildings<bkLodge>(),
    figures::Buildings<bkSawmill>(),
    figures::Buildings<bkQuarry>(),
}};

// The rows in the order they were written; a new colony clears them, a loaded one restores them.
class Chronicle {
public:
    const std::vector<ChronicleRow>& Rows() const { return rows_; }
    std::size_t Size() const { return rows_.size(); }
    bool Empty() const { return rows_.empty(); }
    const ChronicleRow& Last() const { return rows_.back(); }
    // The row of a year, or null when the chronicle has none.
    const ChronicleRow* RowOf(std::int32_t year) const;

    void Clear() { rows_.clear(); }
    void Append(const ChronicleRow& row) { rows_.push_back(row); }
    void Reserve(std::size_t rows) { rows_.reserve(rows); }

private:
    std::vector<ChronicleRow> rows_;
};

} // namespace colony
