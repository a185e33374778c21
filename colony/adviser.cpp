#include "adviser.h"

#include "captions.h"
#include "rules.h"
#include "russian.h"
#include "texts.h"
#include "words.h"

#include <algorithm>
#include <array>

namespace colony {

namespace {

using Amounts = std::array<std::int64_t, kStores.size()>;
// A figure for each kind of the catalogue, by its code.
template <typename T> using ByKind = std::array<T, kCatalogue.size()>;

std::size_t Index(Store store) {
    return static_cast<std::size_t>(store);
}

std::string S(std::string_view text) {
    return std::string(text);
}

// What the colony's people come to now, and after this year's ageing and the deaths of age (the
// hungry who die of it are not foreseen): the parents of the births and the homes left.
struct People {
    std::int64_t living = 0;
    std::int64_t eats = 0; // the rations of a year
    std::int64_t homeless = 0;
    std::int64_t homelessEat = 0;
    std::int64_t women = 0; // idle adult women who will live through the year
    std::int64_t men = 0;   // adult men who will
    std::int64_t housedDeaths = 0;
};

// The living colonists in `slots`, ascending: what they eat now, and what they are once this year
// has aged them. The entry point asks after every command, so the sums stay in locals, free of the
// records' bytes, and are made without a branch on the record.
People Survey(const ColonyState& state, std::span<const std::int32_t> slots) {
    std::int64_t living = 0, eats = 0, homeless = 0, homelessEat = 0;
    std::int64_t women = 0, men = 0, housedDeaths = 0;
    for (const std::int32_t slot : slots) {
        const TColonist& c = state.colonists[static_cast<std::size_t>(slot)];
        const bool out = c.Homeless == 1;
        const std::int64_t ration = Ration(c.Age, out);
        ++living;
        eats += ration;
        homeless += out ? 1 : 0;
        homelessEat += out ? ration : 0;
        const std::int64_t age = std::int64_t{c.Age} + 1;
        const bool dies = age >= c.Lifespan;
        housedDeaths += (dies & !out) ? 1 : 0;
        const bool parent = !dies & (age >= kAdultAge);
        men += (parent & (c.Sex == 1)) ? 1 : 0;
        const bool idle = age == kAdultAge || c.Job == text::kIdle;
        women += (parent & (c.Sex == 0) & idle) ? 1 : 0;
    }
    return People{living, eats, homeless, homelessEat, women, men, housedDeaths};
}

struct Standing {
    std::int64_t foodYield = 0; // what the fields and lodges add to the food in a year
    std::int64_t granaries = 0;
    ByKind<std::int64_t> kinds{};   // every building standing
    ByKind<std::int64_t> lasting{}; // those that serve past the warning years
};

Standing Look(const ColonyState& state) {
    Standing s;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = state.map[col][row];
            if (!IsBuilding(cell.Kind)) {
                continue;
            }
            ++s.kinds[cell.Kind];
            s.lasting[cell.Kind] += cell.Life > kWearWarningYears ? 1 : 0;
            if (IsProducing(cell.Kind) && YieldStore(cell.Kind) == Store::Food) {
                s.foodYield += cell.Income;
            }
            if (cell.Kind == bkLodge) {
                s.foodYield += kLodgeFood;
            }
            s.granaries += cell.Kind == bkGranary ? 1 : 0;
        }
    }
    return s;
}

bool Filled(const ByKind<std::int64_t>& kinds, Store store) {
    for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
        if (kinds[static_cast<std::size_t>(kind)] > 0 && Fills(kind, store)) {
            return true;
        }
    }
    return false;
}

// The stores nothing fills any more, and for each the kinds it keeps from ever being built: a
// kind can be built when each store it needs holds its cost or is filled by a building that
// stands or can be built.
void StoresLost(const BuildingCatalogue& catalogue, const Amounts& have, const Standing& standing,
                std::vector<Advice>& out) {
    std::array<bool, kStores.size()> filled{};
    for (const Store store : kStores) {
        filled[Index(store)] = Filled(standing.kinds, store);
    }
    ByKind<bool> buildable{};
    for (bool grew = true; grew;) {
        grew = false;
        for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
            if (buildable[static_cast<std::size_t>(kind)]) {
                continue;
            }
            const Cost& cost = catalogue[static_cast<std::size_t>(kind)].cost;
            const bool can = std::all_of(kStores.begin(), kStores.end(), [&](Store store) {
                return have[Index(store)] >= CostIn(cost, store) || filled[Index(store)];
            });
            if (!can) {
                continue;
            }
            buildable[static_cast<std::size_t>(kind)] = true;
            grew = true;
            for (const Store store : kStores) {
                filled[Index(store)] = filled[Index(store)] || Fills(kind, store);
            }
        }
    }
    if (std::none_of(buildable.begin() + bkHouse, buildable.end(), [](bool b) { return b; })) {
        out.push_back({AdviceKind::StoreLost,
                       "Больше нельзя построить ничего: на каждую постройку не хватает того, "
                       "что уже ничто не даёт."});
    }
    for (const Store store : kStores) {
        if (filled[Index(store)]) {
            continue;
        }
        std::vector<std::string> kept;
        // The builders of the store first: they are the way out that is closed.
        for (const bool makers : {true, false}) {
            for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
                const std::int32_t cost =
                    CostIn(catalogue[static_cast<std::size_t>(kind)].cost, store);
                if (Fills(kind, store) != makers || buildable[static_cast<std::size_t>(kind)] ||
                    have[Index(store)] >= cost) {
                    continue;
                }
                kept.push_back(S(WordsFor(kind).toBuild) + " (нужно " + std::to_string(cost) + ")");
            }
        }
        if (kept.empty()) {
            continue;
        }
        out.push_back({AdviceKind::StoreLost, Capitalized(WordsFor(store).of) +
                                                  " больше ничто не даёт, а в запасе осталось " +
                                                  std::to_string(have[Index(store)]) +
                                                  ": уже никогда не построить " + JoinAnd(kept) +
                                                  "."});
    }
}

void Food(const Amounts& have, const People& people, const Standing& standing,
          std::vector<Advice>& out) {
    const std::int64_t food = have[Index(Store::Food)];
    const std::int64_t cap = standing.granaries * kFoodPerGranary;
    const std::int64_t yield = standing.foodYield;
    const std::int64_t left = food + yield - people.eats;
    if (yield < people.eats) {
        if (left < 0) {
            out.push_back(
                {AdviceKind::Hunger,
                 "Еды не хватит уже в этот год: поля и сторожки дадут " +
                     Amount(yield, Store::Food) + ", в запасе " + Amount(food, Store::Food) +
                     ", а колония съест " + Amount(people.eats, Store::Food) +
                     "; кто останется без пайка, проживёт на " + Years(kHungerLoss) + " меньше."});
        } else {
            const std::int64_t years = 1 + std::min(left, cap) / (people.eats - yield);
            out.push_back({AdviceKind::Hunger,
                           "Еды добывается меньше, чем съедается: за год поля и сторожки дадут " +
                               Amount(yield, Store::Food) + ", а колония съест " +
                               Amount(people.eats, Store::Food) + "; еды хватит на " +
                               Years(years) + "."});
        }
    }
    if (left > cap && left > 0) {
        const std::string lost = Amount(left - cap, Store::Food);
        out.push_back({AdviceKind::Spoilage,
                       cap == 0 ? "Закромов нет: вся еда, что останется после этого года, "
                                  "пропадёт, а это " +
                                      lost + "."
                                : "Закрома вмещают " + Amount(cap, Store::Food) +
                                      ", а после этого года еды будет " + std::to_string(left) +
                                      ": " + lost + " пропадёт."});
    }
}

std::string AfterTheLast(int kind, const BuildingCatalogue& catalogue, const Amounts& have,
                         const Standing& standing) {
    if (kind == bkHouse) {
        return ", и без домов каждый новорождённый станет БОМЖом";
    }
    if (kind == bkGranary) {
        return ", и без закромов вся еда, что останется после года, будет пропадать";
    }
    std::vector<std::string> lost;
    std::string rebuild;
    for (const Store store : kStores) {
        if (!Fills(kind, store) || Filled(standing.lasting, store)) {
            continue;
        }
        lost.push_back(S(WordsFor(store).of));
        const std::int32_t cost = CostIn(catalogue[static_cast<std::size_t>(kind)].cost, store);
        if (rebuild.empty() && have[Index(store)] < cost) {
            rebuild = ", а чтобы построить " + S(WordsFor(kind).toBuild) + " снова, нужно " +
                      Amount(cost, store) + " (в запасе " + std::to_string(have[Index(store)]) +
                      ")";
        }
    }
    if (lost.empty()) {
        return {};
    }
    return ", и тогда " + JoinAnd(lost) + " больше ничто не даст" + rebuild;
}

void Wear(const ColonyState& state, const BuildingCatalogue& catalogue, const Amounts& have,
          const Standing& standing, std::vector<Advice>& out) {
    for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
        std::vector<std::string> going; // "в столбце 3, ряду 5 через 2 года"
        std::string onlyCell;
        std::int32_t onlyLife = 0;
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                const TCell& cell = state.map[col][row];
                if (cell.Kind == kind && cell.Life > 0 && cell.Life <= kWearWarningYears) {
                    going.push_back(CellText(col, row) + " через " + Years(cell.Life));
                    onlyCell = CellText(col, row);
                    onlyLife = cell.Life;
                }
            }
        }
        if (going.empty()) {
            continue;
        }
        const KindWords w = WordsFor(kind);
        const bool last = standing.lasting[static_cast<std::size_t>(kind)] == 0;
        std::string text = going.size() == 1 ? Capitalized(w.one) + " " + onlyCell + " " +
                                                   S(w.breaks) + " через " + Years(onlyLife)
                                             : "Развалятся " + S(w.many) + ": " + JoinAnd(going);
        if (last) {
            text += going.size() == 1 ? "; это " + S(w.last) + " " + S(w.one)
                                      : "; других " + S(w.manyOf) + " нет";
            text += AfterTheLast(kind, catalogue, have, standing);
        } else if (kind == bkGranary) {
            text += "; тогда закрома будут вмещать " +
                    Amount(standing.lasting[bkGranary] * kFoodPerGranary, Store::Food);
        }
        out.push_back({AdviceKind::Wear, text + "."});
    }
}

void Births(const ColonyState& state, const People& people, std::vector<Advice>& out) {
    const BirthTier* tier = nullptr;
    for (const BirthTier& t : kBirthTiers) {
        if (people.women >= t.minWomen) {
            tier = &t;
            break;
        }
    }
    const std::int32_t fewest = FewestMothers();
    if (people.men == 0) {
        out.push_back({AdviceKind::NoBirths, "Никто не родится: после этого года в колонии не "
                                             "будет ни одного взрослого мужчины."});
        return;
    }
    if (tier == nullptr) {
        out.push_back({AdviceKind::NoBirths,
                       "Никто не родится: свободных взрослых женщин после этого года будет " +
                           std::to_string(people.women) + ", а нужно хотя бы " +
                           std::to_string(fewest) + "; работающая женщина не рожает."});
        return;
    }
    const std::int64_t housed = std::int64_t{state.housedCount} - people.housedDeaths;
    const std::int64_t free = std::int64_t{state.housingCapacity} - housed;
    if (free >= tier->tier) {
        return;
    }
    if (free <= 0) {
        out.push_back(
            {AdviceKind::Homes, "В домах нет свободных мест (мест в них " +
                                    std::to_string(state.housingCapacity) + ", а живут с домом " +
                                    std::to_string(housed) +
                                    "): каждый новорождённый станет БОМЖом на всю жизнь."});
        return;
    }
    out.push_back({AdviceKind::Homes, "В домах свободно " +
                                          Counted(free, "место", "места", "мест") +
                                          ", а родиться в этот год может до " +
                                          Counted(tier->tier, "ребёнка", "детей", "детей") +
                                          ": кому места не хватит, станет БОМЖом на всю жизнь."});
}

void Homeless(const People& people, std::vector<Advice>& out) {
    if (people.homeless == 0) {
        return;
    }
    const std::string theft =
        "от " + std::to_string(kTheftBase) + " до " + std::to_string(kHighestTheft) + " еды";
    std::string text = "БОМЖей " + std::to_string(people.homeless) + ": за год они съедят " +
                       Amount(people.homelessEat, Store::Food) +
                       ", работать не могут и дома не получат никогда";
    text += people.homeless >= kThievesNeeded
                ? ", а раз их больше " + std::to_string(kThievesNeeded - 1) +
                      ", каждый год крадут ещё " + theft + "."
                : "; когда их станет больше " + std::to_string(kThievesNeeded - 1) +
                      ", начнут красть " + theft + " в год.";
    out.push_back({AdviceKind::Homeless, text});
}

std::vector<Advice> AdviseOn(const ColonyState& state, const People& people,
                             const BuildingCatalogue& catalogue) {
    std::vector<Advice> out;
    if (!state.GameStarted() || people.living == 0) {
        return out;
    }
    const Standing standing = Look(state);
    Amounts have{};
    for (const Store store : kStores) {
        have[Index(store)] = state.counters.Get(StoreCounter(store));
    }
    StoresLost(catalogue, have, standing, out);
    Food(have, people, standing, out);
    Wear(state, catalogue, have, standing, out);
    Births(state, people, out);
    Homeless(people, out);
    return out;
}

} // namespace

std::vector<Advice> Advise(const ColonyState& state, const BuildingCatalogue& catalogue) {
    std::vector<std::int32_t> living;
    for (std::int32_t slot = 1; slot <= state.ColonistCount(); ++slot) {
        if (state.colonists[static_cast<std::size_t>(slot)].Alive == 1) {
            living.push_back(slot);
        }
    }
    return Advise(state, living, catalogue);
}

std::vector<Advice> Advise(const ColonyState& state, std::span<const std::int32_t> living,
                           const BuildingCatalogue& catalogue) {
    return AdviseOn(state, Survey(state, living), catalogue);
}

std::string AdviceHeading(bool colonyStarted, std::size_t warnings) {
    if (!colonyStarted) {
        return "Колонии ещё нет: её основывает команда " +
               MenuPath(caption::kGameMenu, caption::kNewColony) + ".";
    }
    if (warnings == 0) {
        return "Сейчас колонии ничто не грозит.";
    }
    return "Стоит " +
           Counted(static_cast<std::int64_t>(warnings), "совет", "совета", "советов") + ":";
}

std::vector<std::string> KeysTexts(std::size_t warnings) {
    const std::string count = "F3 советы: " + std::to_string(warnings);
    return {count + " · F1 справочник · F2 летопись", count + " · F1 · F2", count};
}

} // namespace colony
