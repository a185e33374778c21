// The six building kinds: what they are, cost, say and yield.
#pragma once

#include "texts.h"
#include "tr.h"
#include "types.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace colony {

// The colony's four stores, in the order a build command tests them.
enum class Store : std::uint8_t { Wood, Stone, Hides, Food };
inline constexpr std::array<Store, 4> kStores{Store::Wood, Store::Stone, Store::Hides, Store::Food};

struct Cost {
    std::int32_t wood = 0;
    std::int32_t stone = 0;
    std::int32_t hides = 0;
    std::int32_t food = 0;
};

// Every lodge feeds the colony this much a year, with or without hunters.
inline constexpr std::int32_t kLodgeFood = 1000;
inline constexpr std::string_view kFoodUnit = " ед. еды";

struct BuildingEntry {
    TitleString title;
    CounterId counter; // the counter of buildings of the kind; not read for entry 0
    std::int32_t life;
    std::int32_t places;
    Cost cost;
    std::string_view builtMessage;
    std::string_view prompt;
    // Producing kinds only: the trade that works it, the yield per worker, its unit text
    // (IncomeUnit adds the lodge's own food) and the store it fills.
    JobString trade;
    std::int32_t rate;
    std::string_view unit;
    Store yield;
};

// Indexed by kind code; entry 0 stands for an empty cell.
inline constexpr std::array<BuildingEntry, 7> kCatalogue{{
    {},
    {TitleString{OLMARA_TR("buildings", "Дом")},
     CounterId::KHoom,
     23,
     20,
     {100, 40, 60, 5000},
     OLMARA_TR("log", "Построен дом!"),
     OLMARA_TR("log", "Укажите место для постройки дома."),
     {},
     0,
     {},
     Store::Food},
    {TitleString{OLMARA_TR("buildings", "Закрома")},
     CounterId::KZakroma,
     50,
     0,
     {300, 0, 30, 7000},
     OLMARA_TR("log", "Закрома для хранения урожая построены!"),
     OLMARA_TR("log", "Укажите место для постройки закромов."),
     {},
     0,
     {},
     Store::Food},
    {TitleString{OLMARA_TR("buildings", "Поле")},
     CounterId::KPole,
     95,
     100,
     {0, 0, 0, 20000},
     OLMARA_TR("log", "Поле распахано, теперь можно выращивать пшеницу!"),
     OLMARA_TR("log", "Укажите место для поля."),
     text::kPloughman,
     300,
     kFoodUnit,
     Store::Food},
    {TitleString{OLMARA_TR("buildings", "Сторожка")},
     CounterId::KStorogka,
     11,
     10,
     {200, 50, 40, 3000},
     OLMARA_TR("log", "Сторожка построена, можно отправляться на охоту!"),
     OLMARA_TR("log", "Укажите место для постройки сторожки."),
     text::kHunter,
     5,
     " шкур",
     Store::Hides},
    {TitleString{OLMARA_TR("buildings", "Лесопилка")},
     CounterId::KLesopilka,
     11,
     10,
     {200, 0, 100, 2000},
     OLMARA_TR("log", "Теперь у нас есть лесопилка, будем заготавливать лес!"),
     OLMARA_TR("log", "Укажите место для постройки лесопилки."),
     text::kWoodcutter,
     20,
     " дерево",
     Store::Wood},
    {TitleString{OLMARA_TR("buildings", "Каменоломня")},
     CounterId::KKamenolomny,
     20,
     10,
     {200, 0, 0, 5000},
     OLMARA_TR("log", "Ура! Теперь мы можем добывать камень!"),
     OLMARA_TR("log", "Укажите место для постройки каменоломни."),
     text::kStonecutter,
     10,
     " камня",
     Store::Stone},
}};

constexpr bool IsBuilding(int kind) {
    return kind >= bkHouse && kind <= bkQuarry;
}
constexpr bool IsProducing(int kind) {
    return kind >= bkField && kind <= bkQuarry;
}
constexpr const BuildingEntry& Catalogue(int kind) {
    return kCatalogue[static_cast<std::size_t>(kind)];
}

// A line the rules may have written into the log: one of the texts' own, a building kind's or a
// year's count.
constexpr bool IsLogLine(std::string_view line) {
    for (const std::string_view known : text::kLogLines) {
        if (line == known) {
            return true;
        }
    }
    for (const Kind kind : kBuildingKinds) {
        if (line == Catalogue(kind).builtMessage || line == Catalogue(kind).prompt) {
            return true;
        }
    }
    return text::IsCountLine(line);
}

// What the workers' income of a producing kind is counted in; a lodge's adds the food it gives
// itself.
inline const std::string& IncomeUnit(int kind) {
    static const auto units = [] {
        std::array<std::string, kCatalogue.size()> out;
        for (std::size_t k = 0; k < out.size(); ++k) {
            out[k] = kCatalogue[k].unit;
        }
        out[bkLodge] += " и " + std::to_string(kLodgeFood) + std::string(kFoodUnit);
        return out;
    }();
    return units[static_cast<std::size_t>(kind)];
}

inline constexpr std::int32_t kHouseResidents = 20;

} // namespace colony
