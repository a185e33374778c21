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

// The value of a Store serves directly as an array index, so the values must run from 0 without
// gaps, up to the size of kStores.
std::size_t Index(Store store) {
    return static_cast<std::size_t>(store);
}

// The word tables give views, and joining with + needs an owning string on at least one side.
std::string S(std::string_view text) {
    return std::string(text);
}

// What the year turn will do, step by step in its order (turn.cpp), as far as it is settled
// without a draw: the harvest, who is fed, what thieves and the granaries may take, which
// buildings fall and whom they set free, who dies of age or hunger, and the parents left.
struct Standing {
    std::int64_t foodYield = 0; // what the fields and lodges add to the food in a year
    std::int64_t granaries = 0;
    ByKind<std::int64_t> kinds{};    // every building standing
    ByKind<std::int64_t> lasting{};  // those that serve past the warning years
    ByKind<std::int64_t> freed{};    // by a producing kind: workers its falling buildings free
    std::int64_t homesLost = 0;      // places of the houses that fall this year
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
            if (IsProducing(cell.Kind) && Catalogue(cell.Kind).yield == Store::Food) {
                s.foodYield += cell.Income;
            }
            if (cell.Kind == bkLodge) {
                s.foodYield += kLodgeFood;
            }
            s.granaries += cell.Kind == bkGranary ? 1 : 0;
            if (cell.Life == 1) {
                s.freed[cell.Kind] += IsProducing(cell.Kind) ? cell.Occupied : 0;
                s.homesLost += cell.Kind == bkHouse ? kHouseResidents : 0;
            }
        }
    }
    return s;
}

// The colony's people through this year: the rations, who goes unfed, and what they are once the
// year has aged them: the parents of the births and the homes left.
struct People {
    std::int64_t living = 0;
    std::int64_t eats = 0; // the rations of a year
    std::int64_t unfed = 0;
    std::int64_t foodLeft = 0; // after the feeding, before theft and the granaries
    std::int64_t homeless = 0;
    std::int64_t homelessEat = 0;
    std::int64_t women = 0; // idle adult women who will live through the year
    std::int64_t men = 0;   // adult men who will
    // Those with a home who reach their Lifespan this year. Births subtracts them from the housed,
    // since their places come free.
    std::int64_t housedDeaths = 0;
};

inline constexpr std::int64_t kMostRation = Ration(kAdultAge, true);
inline constexpr std::int64_t kLeastRation = Ration(0, false);

// How the food goes round a stretch of the records: to everyone, while it lasts, or to nobody
// (less is left than the smallest ration).
enum class Feeding : std::uint8_t { All, WhileItLasts, Nobody };

// The records of the living lie apart, the elders' far apart: each is asked for this many slots
// before it is read, so that the reads overlap instead of waiting one by one.
inline constexpr std::size_t kAhead = 16;

// The living colonists in `slots`, ascending, as the turn walks them: fed, the first workers of a
// trade set free by its falling buildings, then aged. Each case is made on its own so that the
// usual ones pay nothing for the others; fed while it lasts, the walk stops once nothing is left
// to feed anyone with. Returns how many records it walked.
template <Feeding kFeeding, bool kFreeing>
std::size_t Survey(const ColonyState& state, std::span<const std::int32_t> slots,
                   const BuildingCatalogue& catalogue, std::int64_t& food,
                   ByKind<std::int64_t>& freed, People& p) {
    std::size_t walked = 0;
    for (; walked < slots.size(); ++walked) {
        if (kFeeding == Feeding::WhileItLasts && food < kLeastRation) {
            break;
        }
        if (walked + kAhead < slots.size()) {
            __builtin_prefetch(&state.colonists[static_cast<std::size_t>(slots[walked + kAhead])]);
        }
        const TColonist& c = state.colonists[static_cast<std::size_t>(slots[walked])];
        const bool out = c.Homeless == 1;
        const std::int64_t ration = Ration(c.Age, out);
        ++p.living;
        p.eats += ration;
        // Sums, not branches: who is homeless follows no order the processor could guess.
        p.homeless += out;
        p.homelessEat += ration & -std::int64_t{out};
        const bool fed = kFeeding == Feeding::All ||
                         (kFeeding == Feeding::WhileItLasts && food >= ration);
        food -= fed ? ration : 0;
        p.unfed += fed ? 0 : 1;
        bool idle = c.Job == text::kIdle;
        if (kFreeing && freed[0] > 0 && !idle && !out && c.Age >= kAdultAge) {
            for (const Kind kind : kProducingKinds) {
                std::int64_t& left = freed[static_cast<std::size_t>(kind)];
                if (left > 0 && c.Job == catalogue[static_cast<std::size_t>(kind)].trade) {
                    --left;
                    --freed[0];
                    idle = true;
                    break;
                }
            }
        }
        const std::int64_t age = std::int64_t{c.Age} + 1;
        const std::int64_t lifespan = std::int64_t{c.Lifespan} - (fed ? 0 : kHungerLoss);
        const bool dies = age >= lifespan;
        p.housedDeaths += (dies & !out) ? 1 : 0;
        const bool parent = !dies & (age >= kAdultAge);
        p.men += (parent & (c.Sex == 1)) ? 1 : 0;
        idle = idle || age == kAdultAge;
        p.women += (parent & (c.Sex == 0) & idle) ? 1 : 0;
    }
    return walked;
}

template <bool kFreeing>
People SurveyAll(const ColonyState& state, std::span<const std::int32_t> slots,
                 const Standing& standing, const BuildingCatalogue& catalogue) {
    People p;
    std::int64_t food = std::int64_t{state.counters[CounterId::KFood]} + standing.foodYield;
    // By kind, and in the place of no kind all of them: the walk leaves them once all are free.
    ByKind<std::int64_t> freed = standing.freed;
    for (const Kind kind : kProducingKinds) {
        freed[0] += freed[static_cast<std::size_t>(kind)];
    }
    // Nobody goes unfed when the food holds the largest ration for everyone.
    if (food >= kMostRation * static_cast<std::int64_t>(slots.size())) {
        Survey<Feeding::All, kFreeing>(state, slots, catalogue, food, freed, p);
    } else {
        const std::size_t fed =
            Survey<Feeding::WhileItLasts, kFreeing>(state, slots, catalogue, food, freed, p);
        Survey<Feeding::Nobody, kFreeing>(state, slots.subspan(fed), catalogue, food, freed, p);
    }
    p.foodLeft = food;
    return p;
}

People Survey(const ColonyState& state, std::span<const std::int32_t> slots,
              const Standing& standing, const BuildingCatalogue& catalogue) {
    const bool freeing = std::any_of(standing.freed.begin(), standing.freed.end(),
                                     [](std::int64_t n) { return n > 0; });
    return freeing ? SurveyAll<true>(state, slots, standing, catalogue)
                   : SurveyAll<false>(state, slots, standing, catalogue);
}

// What may be left of the food after the thieves, least and most: a theft takes an amount drawn
// from its range, and only when that much is left.
struct AfterTheft {
    std::int64_t least = 0;
    std::int64_t most = 0;
    bool thieves = false;
};

AfterTheft Theft(const People& people) {
    const std::int64_t left = people.foodLeft;
    if (people.homeless < kThievesNeeded || left < kTheftBase) {
        return {left, left, false};
    }
    return {left - std::min<std::int64_t>(left, kHighestTheft),
            left >= kHighestTheft ? left - kTheftBase : left, true};
}

bool Filled(const ByKind<std::int64_t>& kinds, Store store) {
    for (const Kind kind : kBuildingKinds) {
        if (kinds[static_cast<std::size_t>(kind)] > 0 && Fills(kind, store)) {
            return true;
        }
    }
    return false;
}

// A store nothing standing fills, while what is left of it still builds what fills it: that comes
// first, before the reserve goes on anything else.
void ReserveFirst(const BuildingCatalogue& catalogue, Store store, std::int64_t have,
                  const ByKind<bool>& buildable, std::vector<Advice>& out) {
    std::string costs;  // "на поле нужно 20000, на сторожку — 3000"
    std::string either; // "поле или сторожку"
    for (const Kind kind : kBuildingKinds) {
        const std::int32_t cost = CostIn(catalogue[static_cast<std::size_t>(kind)].cost, store);
        if (!Fills(kind, store) || !buildable[static_cast<std::size_t>(kind)] || cost == 0 ||
            have < cost) {
            continue;
        }
        const bool first = either.empty();
        costs += (first ? "на " : ", на ") + S(WordsFor(kind).toBuild) +
                 (first ? " нужно " : " — ") + std::to_string(cost);
        either += (first ? "" : " или ") + S(WordsFor(kind).toBuild);
    }
    if (either.empty()) {
        return;
    }
    out.push_back({AdviceKind::StoreLost,
                   Capitalized(WordsFor(store).of) + " сейчас ничто не даёт: в запасе " +
                       std::to_string(have) + ", а " + costs + ". Постройте сначала " +
                       either + ", а потом уже тратьте запас на другое."});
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
    const std::array<bool, kStores.size()> standingFills = filled;
    ByKind<bool> buildable{};
    for (bool grew = true; grew;) {
        grew = false;
        for (const Kind kind : kBuildingKinds) {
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
        if (!standingFills[Index(store)]) {
            ReserveFirst(catalogue, store, have[Index(store)], buildable, out);
        }
        if (filled[Index(store)]) {
            continue;
        }
        std::vector<std::string> kept;
        // The builders of the store first: they are the way out that is closed.
        for (const bool makers : {true, false}) {
            for (const Kind kind : kBuildingKinds) {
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

// "7 лет", "4–7 лет": the years the food lasts, a range when thieves take an unknown share.
std::string YearsRange(std::int64_t fewest, std::int64_t most) {
    return fewest == most ? Years(most) : std::to_string(fewest) + "–" + Years(most);
}

std::string TheftRange() {
    return "от " + std::to_string(kTheftBase) + " до " + Amount(kHighestTheft, Store::Food);
}

void Food(const Amounts& have, const People& people, const Standing& standing,
          std::vector<Advice>& out) {
    const std::int64_t food = have[Index(Store::Food)];
    const std::int64_t cap = standing.granaries * kFoodPerGranary;
    const std::int64_t yield = standing.foodYield;
    const std::string made = "поля и сторожки дадут " + Amount(yield, Store::Food);
    const AfterTheft left = Theft(people);
    if (people.unfed > 0) {
        const std::int64_t n = people.unfed;
        out.push_back({AdviceKind::Hunger,
                       "Еды не хватит уже в этот год: " + made + ", в запасе " +
                           Amount(food, Store::Food) + ", а колония съест " +
                           Amount(people.eats, Store::Food) + "; без пайка " +
                           S(Plural(n, "останется", "останутся", "останутся")) + " " +
                           Counted(n, "житель", "жителя", "жителей") + ", и " +
                           (n == 1 ? "он проживёт" : "каждый проживёт") + " на " +
                           Years(kHungerLoss) + " меньше."});
    } else if (yield < people.eats) {
        // With the eaters of today: each year takes the shortfall, and the thieves their share.
        const std::int64_t shortfall = people.eats - yield;
        const auto last = [&](std::int64_t kept, std::int64_t stolen) {
            return 1 + std::max<std::int64_t>(0, std::min(kept, cap)) / (shortfall + stolen);
        };
        std::string text = "Еды добывается меньше, чем съедается: за год " + made +
                           ", а колония съест " + Amount(people.eats, Store::Food);
        if (left.thieves) {
            text += ", и БОМЖи украдут ещё " + TheftRange() + "; еды хватит на " +
                    YearsRange(last(left.least, kHighestTheft), last(left.most, kTheftBase)) +
                    ", смотря сколько украдут, если едоков не станет больше.";
        } else {
            text += "; еды хватит на " + Years(last(left.most, 0)) +
                    ", если едоков не станет больше.";
        }
        out.push_back({AdviceKind::FoodRunsOut, text});
    }
    if (left.most <= cap || left.most <= 0) {
        return;
    }
    const std::int64_t fewest = std::max<std::int64_t>(0, left.least - cap);
    const std::int64_t most = left.most - cap;
    const std::string lost = fewest == most ? Amount(most, Store::Food) + " пропадёт"
                             : fewest == 0 ? "может пропасть до " + Amount(most, Store::Food)
                                           : "пропадёт от " + std::to_string(fewest) + " до " +
                                                 Amount(most, Store::Food);
    const std::string after =
        left.least == left.most
            ? std::to_string(left.most)
            : "от " + std::to_string(left.least) + " до " + std::to_string(left.most) +
                  " (смотря сколько украдут БОМЖи)";
    out.push_back({AdviceKind::Spoilage,
                   cap == 0 ? "Закромов нет: вся еда, что останется после этого года, "
                              "пропадёт, а это " +
                                  (fewest == most ? Amount(most, Store::Food)
                                                  : "до " + Amount(most, Store::Food)) +
                                  "."
                            : "Закрома вмещают " + Amount(cap, Store::Food) +
                                  ", а после этого года еды будет " + after + ": " + lost + "."});
}

// Gives the tail of a Wear sentence on what losing the last building of a kind means, or an empty
// string if every store it fills keeps another source. Houses and granaries are handled first, as
// their loss is told in terms of homes and spoilage.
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
        // Uses lasting, so another source that is itself about to fall down doesn't count as a
        // replacement.
        if (!Fills(kind, store) || Filled(standing.lasting, store)) {
            continue;
        }
        lost.push_back(S(WordsFor(store).of));
        const std::int32_t cost = CostIn(catalogue[static_cast<std::size_t>(kind)].cost, store);
        // Warns of a kind that needs its own product to be rebuilt. A sawmill costs 200 wood, so
        // with 150 in store the last one can't be replaced once it's gone. Only the first store
        // that falls short is mentioned, to keep to one clause.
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
    for (const Kind kind : kBuildingKinds) {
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

void Births(const ColonyState& state, const People& people, const Standing& standing,
            std::vector<Advice>& out) {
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
    // The newborn are housed while the houses left standing after the wear have places.
    const std::int64_t housed = std::int64_t{state.housedCount} - people.housedDeaths;
    const std::int64_t places = std::int64_t{state.housingCapacity} - standing.homesLost;
    const std::int64_t free = places - housed;
    if (free >= tier->tier) {
        return;
    }
    if (free <= 0) {
        out.push_back({AdviceKind::Homes,
                       "В домах не останется свободных мест: после этого года мест в них будет " +
                           std::to_string(places) + ", а жильцов — " + std::to_string(housed) +
                           ". Каждый новорождённый станет БОМЖом на всю жизнь."});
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
    const std::string theft = TheftRange();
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

// The colony is gone: the year its last colonist died and what the player can do now.
Advice Extinct(const ColonyState& state) {
    std::int32_t year = 0;
    for (const TColonist& c : state.colonists) {
        year = std::max(year, c.BuriedYear);
    }
    return {AdviceKind::Extinct,
            "Колония вымерла в году " + std::to_string(year) +
                ": в ней не осталось ни одного жителя, и родиться больше некому, сколько ни "
                "пропускай ходов. Её годы остаются в летописи, а заново начать можно "
                "командой " +
                MenuPath(caption::kGameMenu, caption::kNewColony) + "."};
}

} // namespace

std::vector<Advice> Advise(const ColonyState& state, std::span<const std::int32_t> living,
                           const BuildingCatalogue& catalogue) {
    std::vector<Advice> out;
    if (!state.GameStarted()) {
        return out;
    }
    if (living.empty()) {
        out.push_back(Extinct(state));
        return out;
    }
    const Standing standing = Look(state);
    const People people = Survey(state, living, standing, catalogue);
    Amounts have{};
    for (const Store store : kStores) {
        have[Index(store)] = state.counters[StoreCounter(store)];
    }
    StoresLost(catalogue, have, standing, out);
    Food(have, people, standing, out);
    Wear(state, catalogue, have, standing, out);
    Births(state, people, standing, out);
    Homeless(people, out);
    return out;
}


// Collects the living for callers that keep no list of them. Slots count from 1, and the loop
// yields them ascending, as the other overload expects.
std::vector<Advice> Advise(const ColonyState& state, const BuildingCatalogue& catalogue) {
    std::vector<std::int32_t> living;
    for (std::int32_t slot = 1; slot <= state.ColonistCount(); ++slot) {
        if (state.colonists[static_cast<std::size_t>(slot)].Alive == 1) {
            living.push_back(slot);
        }
    }
    return Advise(state, living, catalogue);
}

std::optional<Advice> Shortage(const ColonyState& state, Kind kind,
                               const BuildingCatalogue& catalogue) {
    if (!IsBuilding(kind)) {
        return std::nullopt;
    }
    const Cost& cost = catalogue[static_cast<std::size_t>(kind)].cost;
    std::string text = "На " + S(WordsFor(kind).toBuild) + " не хватает ";
    bool any = false;
    for (const Store store : kStores) {
        const std::int32_t need = CostIn(cost, store);
        const std::int32_t has = state.counters[StoreCounter(store)];
        if (!ShortOf(need, has)) {
            continue;
        }
        text += (any ? "; " : "") + S(WordsFor(store).of) + ": нужно " + std::to_string(need) +
                ", есть " + std::to_string(has);
        any = true;
    }
    if (!any) {
        return std::nullopt;
    }
    return Advice{AdviceKind::Shortage, text + "."};
}

std::vector<std::string> YearAccountLines(const YearAccount& a) {
    const YearTally& t = a.tally;
    const std::int64_t deaths = std::int64_t{t.oldAgeDeaths} + t.hungerDeaths;
    std::string people = "Родилось: " + std::to_string(t.births) + ", умерло: " +
                         std::to_string(deaths);
    if (deaths > 0) {
        people += " (от старости — " + std::to_string(t.oldAgeDeaths) + ", от голода — " +
                  std::to_string(t.hungerDeaths) + ")";
    }
    people += ".";
    if (a.fromChronicle) {
        return {"Итоги прошлого хода по летописи (сейчас год " + std::to_string(a.year) + "):",
                people,
                "Урожай, съеденное и развалившиеся постройки летопись не хранит: они будут видны "
                "после следующего хода."};
    }
    std::vector<std::string> lines;
    lines.push_back("Итоги прошлого хода (сейчас год " + std::to_string(a.year) + "):");
    const auto made = [&](Store store) { return Amount(a.made[Index(store)], store); };
    lines.push_back("Урожай с полей — " + made(Store::Food) + ", охота — " +
                    Amount(a.hunt, Store::Food) + " и " + made(Store::Hides) +
                    "; лесопилки дали " + made(Store::Wood) + ", каменоломни — " +
                    made(Store::Stone) + ".");
    lines.push_back("Съедено " + Amount(a.eaten, Store::Food) + ", украдено " +
                    std::to_string(a.stolen) + ", пропало в переполненных закромах " +
                    std::to_string(a.spoiled) + ".");
    lines.push_back(people);
    std::vector<std::string> fallen;
    for (const FallenBuilding& f : a.fallen) {
        fallen.push_back(S(WordsFor(f.kind).one) + " " + CellText(f.col, f.row));
    }
    lines.push_back(fallen.empty()        ? std::string("Ни одна постройка не развалилась.")
                    : fallen.size() == 1 ? "Развалилась постройка: " + fallen[0] + "."
                                         : "Развалились постройки: " + JoinAnd(fallen) + ".");
    return lines;
}

std::string AdviceHeading(bool colonyStarted, std::size_t warnings) {
    if (!colonyStarted) {
        return "Колонии ещё нет: её основывает команда " +
               MenuPath(caption::kGameMenu, caption::kNewColony) + ".";
    }
    if (warnings == 0) {
        return "Сейчас колонии ничто не грозит.";
    }
    return "Советник даёт " +
           Counted(static_cast<std::int64_t>(warnings), "совет", "совета", "советов") + ":";
}

} // namespace colony
