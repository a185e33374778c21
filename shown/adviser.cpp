#include "adviser.h"

#include "colony/captions.h"
#include "colony/rules.h"
#include "colony/russian.h"
#include "colony/texts.h"
#include "colony/tr.h"
#include "colony/words.h"
#include "translate.h"

#include <algorithm>
#include <array>
#include <climits>
#include <initializer_list>

namespace colony {

namespace {

using Amounts = std::array<std::int64_t, kStores.size()>;
// A figure for each kind of the catalogue, by its code.
template <typename T> using ByKind = std::array<T, kCatalogue.size()>;

std::size_t Index(Store store) {
    return static_cast<std::size_t>(store);
}

// Every sentence is one text of the catalogue with its figures in %1, %2, ... (and %n for a
// count), so that each language words it whole.
constexpr std::string_view kContext = "adviser";

std::string Tr(std::string_view text) {
    return Translated(kContext, text);
}

std::string N(std::int64_t n) {
    return std::to_string(n);
}

std::string Say(std::string_view text, std::initializer_list<std::string> values) {
    return Filled(Tr(text), values);
}

// A text with a count: the catalogue's form for n; with no catalogue the rules' own choice among
// the forms for one, for a few and for many (the marked text).
std::string Count(std::string_view many, std::int64_t n, std::string_view one,
                  std::string_view few) {
    if (Translating()) {
        return TranslatedCount(kContext, many,
                               static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX)));
    }
    return Filled(std::string(Plural(n, one, few, many)), "%n", N(n));
}

std::string YearsText(std::int64_t n) {
    return Count(OLMARA_TR_N("adviser", "%n лет"), n, "%n год", "%n года");
}

// "200 дерева", "1 шкура", "40 шкур".
std::string AmountText(std::int64_t n, Store store) {
    switch (store) {
    case Store::Wood:
        return Say(OLMARA_TR("adviser", "%1 дерева"), {N(n)});
    case Store::Stone:
        return Say(OLMARA_TR("adviser", "%1 камня"), {N(n)});
    case Store::Hides:
        return Count(OLMARA_TR_N("adviser", "%n шкур"), n, "%n шкура", "%n шкуры");
    case Store::Food:
        break;
    }
    return Say(OLMARA_TR("adviser", "%1 еды"), {N(n)});
}

// A store named inside a sentence ("нет дерева") and at its start ("Дерева нет").
struct StoreNames {
    std::string_view of;
    std::string_view first;
};

constexpr StoreNames NamesOf(Store store) {
    switch (store) {
    case Store::Wood:
        return {OLMARA_TR("adviser", "дерева"), OLMARA_TR("adviser", "Дерева")};
    case Store::Stone:
        return {OLMARA_TR("adviser", "камня"), OLMARA_TR("adviser", "Камня")};
    case Store::Hides:
        return {OLMARA_TR("adviser", "шкур"), OLMARA_TR("adviser", "Шкур")};
    case Store::Food:
        break;
    }
    return {OLMARA_TR("adviser", "еды"), OLMARA_TR("adviser", "Еды")};
}

// What the adviser says of a building's kind: each a text of its own, as the name agrees with
// its words in Russian.
struct KindSayings {
    std::string_view toBuild;  // построить дом
    std::string_view fallsOne; // Дом %1 развалится через %2
    std::string_view fallMany; // Развалятся дома: %1
    std::string_view lastOne;  // ; это последний дом
    std::string_view noOther;  // ; других домов нет
    std::string_view fallen;   // дом %1
};

constexpr KindSayings SayingsOf(int kind) {
    switch (kind) {
    case bkHouse:
        return {OLMARA_TR("adviser", "дом"),
                OLMARA_TR("adviser", "Дом %1 развалится через %2"),
                OLMARA_TR("adviser", "Развалятся дома: %1"),
                OLMARA_TR("adviser", "; это последний дом"),
                OLMARA_TR("adviser", "; других домов нет"),
                OLMARA_TR("adviser", "дом %1")};
    case bkGranary:
        return {OLMARA_TR("adviser", "закрома"),
                OLMARA_TR("adviser", "Закрома %1 развалятся через %2"),
                OLMARA_TR("adviser", "Развалятся закрома: %1"),
                OLMARA_TR("adviser", "; это последние закрома"),
                OLMARA_TR("adviser", "; других закромов нет"),
                OLMARA_TR("adviser", "закрома %1")};
    case bkField:
        return {OLMARA_TR("adviser", "поле"),
                OLMARA_TR("adviser", "Поле %1 развалится через %2"),
                OLMARA_TR("adviser", "Развалятся поля: %1"),
                OLMARA_TR("adviser", "; это последнее поле"),
                OLMARA_TR("adviser", "; других полей нет"),
                OLMARA_TR("adviser", "поле %1")};
    case bkLodge:
        return {OLMARA_TR("adviser", "сторожку"),
                OLMARA_TR("adviser", "Сторожка %1 развалится через %2"),
                OLMARA_TR("adviser", "Развалятся сторожки: %1"),
                OLMARA_TR("adviser", "; это последняя сторожка"),
                OLMARA_TR("adviser", "; других сторожек нет"),
                OLMARA_TR("adviser", "сторожка %1")};
    case bkSawmill:
        return {OLMARA_TR("adviser", "лесопилку"),
                OLMARA_TR("adviser", "Лесопилка %1 развалится через %2"),
                OLMARA_TR("adviser", "Развалятся лесопилки: %1"),
                OLMARA_TR("adviser", "; это последняя лесопилка"),
                OLMARA_TR("adviser", "; других лесопилок нет"),
                OLMARA_TR("adviser", "лесопилка %1")};
    case bkQuarry:
        return {OLMARA_TR("adviser", "каменоломню"),
                OLMARA_TR("adviser", "Каменоломня %1 развалится через %2"),
                OLMARA_TR("adviser", "Развалятся каменоломни: %1"),
                OLMARA_TR("adviser", "; это последняя каменоломня"),
                OLMARA_TR("adviser", "; других каменоломен нет"),
                OLMARA_TR("adviser", "каменоломня %1")};
    default:
        break;
    }
    return {};
}
// The names to build are the ones the rules' words give.
static_assert([] {
    return std::all_of(kBuildingKinds.begin(), kBuildingKinds.end(),
                       [](Kind k) { return SayingsOf(k).toBuild == WordsFor(k).toBuild; });
}());

std::string ToBuild(int kind) {
    return Tr(SayingsOf(kind).toBuild);
}

std::string Cell(int col, int row) {
    return Say(OLMARA_TR("adviser", "в столбце %1, ряду %2"), {N(col), N(row)});
}

// "a, b и c"; "a или b или c".
std::string JoinedAnd(const std::vector<std::string>& parts) {
    std::string out = parts.empty() ? std::string() : parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        out = i + 1 == parts.size() ? Say(OLMARA_TR("adviser", "%1 и %2"), {out, parts[i]})
                                    : Say(OLMARA_TR("adviser", "%1, %2"), {out, parts[i]});
    }
    return out;
}

// The menu path of a new colony, quoted as each language quotes: «Игра» → «Новая».
std::string MenuOfNewColony() {
    return Say(OLMARA_TR("adviser", "«%1» → «%2»"),
               {Translated(kWindowContext, caption::kGameMenu),
                Translated(kWindowContext, caption::kNewColony)});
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
        if (either.empty()) {
            costs = Say(OLMARA_TR("adviser", "на %1 нужно %2"), {ToBuild(kind), N(cost)});
            either = ToBuild(kind);
        } else {
            costs = Say(OLMARA_TR("adviser", "%1, %2"),
                        {costs, Say(OLMARA_TR("adviser", "на %1 — %2"), {ToBuild(kind), N(cost)})});
            either = Say(OLMARA_TR("adviser", "%1 или %2"), {either, ToBuild(kind)});
        }
    }
    if (either.empty()) {
        return;
    }
    out.push_back({AdviceKind::StoreLost,
                   Say(OLMARA_TR("adviser", "%1 сейчас ничто не даёт: в запасе %2, а %3. Постройте "
                                            "сначала %4, а потом уже тратьте запас на другое."),
                       {Tr(NamesOf(store).first), N(have), costs, either})});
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
                       Tr(OLMARA_TR("adviser", "Больше нельзя построить ничего: на каждую "
                                               "постройку не хватает того, что уже ничто не "
                                               "даёт."))});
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
                kept.push_back(
                    Say(OLMARA_TR("adviser", "%1 (нужно %2)"), {ToBuild(kind), N(cost)}));
            }
        }
        if (kept.empty()) {
            continue;
        }
        out.push_back({AdviceKind::StoreLost,
                       Say(OLMARA_TR("adviser", "%1 больше ничто не даёт, а в запасе осталось %2: "
                                                "уже никогда не построить %3."),
                           {Tr(NamesOf(store).first), N(have[Index(store)]), JoinedAnd(kept)})});
    }
}

// "7 лет", "4–7 лет": the years the food lasts, a range when thieves take an unknown share.
std::string YearsRange(std::int64_t fewest, std::int64_t most) {
    return fewest == most ? YearsText(most)
                          : colony::Filled(Count(OLMARA_TR_N("adviser", "%1–%n лет"), most,
                                                 "%1–%n год", "%1–%n года"),
                                           {N(fewest)});
}

std::string TheftRange() {
    return Say(OLMARA_TR("adviser", "от %1 до %2"),
               {N(kTheftBase), AmountText(kHighestTheft, Store::Food)});
}

void Food(const Amounts& have, const People& people, const Standing& standing,
          std::vector<Advice>& out) {
    const std::int64_t food = have[Index(Store::Food)];
    const std::int64_t cap = standing.granaries * kFoodPerGranary;
    const std::int64_t yield = standing.foodYield;
    const auto amount = [](std::int64_t n) { return AmountText(n, Store::Food); };
    const std::string made = Say(OLMARA_TR("adviser", "поля и сторожки дадут %1"), {amount(yield)});
    const AfterTheft left = Theft(people);
    if (people.unfed > 0) {
        const std::int64_t n = people.unfed;
        // The one left unfed is "он", each of 21 "каждый": not a plural form but a text of its own.
        const std::string text =
            n == 1
                ? Tr(OLMARA_TR("adviser", "Еды не хватит уже в этот год: %1, в запасе %2, а "
                                          "колония съест %3; без пайка останется 1 житель, и "
                                          "он проживёт на %4 меньше."))
                : Count(OLMARA_TR_N("adviser", "Еды не хватит уже в этот год: %1, в запасе %2, а "
                                               "колония съест %3; без пайка останутся %n "
                                               "жителей, и каждый проживёт на %4 меньше."),
                        n,
                        "Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без "
                        "пайка останется %n житель, и каждый проживёт на %4 меньше.",
                        "Еды не хватит уже в этот год: %1, в запасе %2, а колония съест %3; без "
                        "пайка останутся %n жителя, и каждый проживёт на %4 меньше.");
        out.push_back(
            {AdviceKind::Hunger, colony::Filled(text, {made, amount(food), amount(people.eats),
                                                       YearsText(kHungerLoss)})});
    } else if (yield < people.eats) {
        // With the eaters of today: each year takes the shortfall, and the thieves their share.
        const std::int64_t shortfall = people.eats - yield;
        const auto last = [&](std::int64_t kept, std::int64_t stolen) {
            return 1 + std::max<std::int64_t>(0, std::min(kept, cap)) / (shortfall + stolen);
        };
        out.push_back(
            {AdviceKind::FoodRunsOut,
             left.thieves
                 ? Say(OLMARA_TR("adviser", "Еды добывается меньше, чем съедается: за год %1, а "
                                            "колония съест %2, и БОМЖи украдут ещё %3; еды хватит "
                                            "на %4, смотря сколько украдут, если едоков не станет "
                                            "больше."),
                       {made, amount(people.eats), TheftRange(),
                        YearsRange(last(left.least, kHighestTheft), last(left.most, kTheftBase))})
                 : Say(OLMARA_TR("adviser", "Еды добывается меньше, чем съедается: за год %1, а "
                                            "колония съест %2; еды хватит на %3, если едоков не "
                                            "станет больше."),
                       {made, amount(people.eats), YearsText(last(left.most, 0))})});
    }
    if (left.most <= cap || left.most <= 0) {
        return;
    }
    const std::int64_t fewest = std::max<std::int64_t>(0, left.least - cap);
    const std::int64_t most = left.most - cap;
    if (cap == 0) {
        out.push_back({AdviceKind::Spoilage,
                       fewest == most
                           ? Say(OLMARA_TR("adviser", "Закромов нет: вся еда, что останется после "
                                                      "этого года, пропадёт, а это %1."),
                                 {amount(most)})
                           : Say(OLMARA_TR("adviser", "Закромов нет: вся еда, что останется после "
                                                      "этого года, пропадёт, а это до %1."),
                                 {amount(most)})});
        return;
    }
    const std::string lost =
        fewest == most ? Say(OLMARA_TR("adviser", "%1 пропадёт"), {amount(most)})
        : fewest == 0
            ? Say(OLMARA_TR("adviser", "может пропасть до %1"), {amount(most)})
            : Say(OLMARA_TR("adviser", "пропадёт от %1 до %2"), {N(fewest), amount(most)});
    const std::string after =
        left.least == left.most
            ? N(left.most)
            : Say(OLMARA_TR("adviser", "от %1 до %2 (смотря сколько украдут БОМЖи)"),
                  {N(left.least), N(left.most)});
    out.push_back(
        {AdviceKind::Spoilage,
         Say(OLMARA_TR("adviser", "Закрома вмещают %1, а после этого года еды будет %2: %3."),
             {amount(cap), after, lost})});
}

std::string AfterTheLast(int kind, const BuildingCatalogue& catalogue, const Amounts& have,
                         const Standing& standing) {
    if (kind == bkHouse) {
        return Tr(OLMARA_TR("adviser", ", и без домов каждый новорождённый станет БОМЖом"));
    }
    if (kind == bkGranary) {
        return Tr(OLMARA_TR("adviser",
                            ", и без закромов вся еда, что останется после года, будет пропадать"));
    }
    std::vector<std::string> lost;
    std::optional<Store> rebuild; // the first store short of what building it again takes
    for (const Store store : kStores) {
        if (!Fills(kind, store) || Filled(standing.lasting, store)) {
            continue;
        }
        lost.push_back(Tr(NamesOf(store).of));
        const std::int32_t cost = CostIn(catalogue[static_cast<std::size_t>(kind)].cost, store);
        if (!rebuild && have[Index(store)] < cost) {
            rebuild = store;
        }
    }
    if (lost.empty()) {
        return {};
    }
    if (!rebuild) {
        return Say(OLMARA_TR("adviser", ", и тогда %1 больше ничто не даст"), {JoinedAnd(lost)});
    }
    return Say(
        OLMARA_TR("adviser", ", и тогда %1 больше ничто не даст, а чтобы построить %2 "
                             "снова, нужно %3 (в запасе %4)"),
        {JoinedAnd(lost), ToBuild(kind),
         AmountText(CostIn(catalogue[static_cast<std::size_t>(kind)].cost, *rebuild), *rebuild),
         N(have[Index(*rebuild)])});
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
                    onlyCell = Cell(col, row);
                    onlyLife = cell.Life;
                    going.push_back(
                        Say(OLMARA_TR("adviser", "%1 через %2"), {onlyCell, YearsText(onlyLife)}));
                }
            }
        }
        if (going.empty()) {
            continue;
        }
        const KindSayings w = SayingsOf(kind);
        const bool last = standing.lasting[static_cast<std::size_t>(kind)] == 0;
        std::string text = going.size() == 1 ? Say(w.fallsOne, {onlyCell, YearsText(onlyLife)})
                                             : Say(w.fallMany, {JoinedAnd(going)});
        if (last) {
            text += Tr(going.size() == 1 ? w.lastOne : w.noOther);
            text += AfterTheLast(kind, catalogue, have, standing);
        } else if (kind == bkGranary) {
            text += Say(OLMARA_TR("adviser", "; тогда закрома будут вмещать %1"),
                        {AmountText(standing.lasting[bkGranary] * kFoodPerGranary, Store::Food)});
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
        out.push_back({AdviceKind::NoBirths,
                       Tr(OLMARA_TR("adviser", "Никто не родится: после этого года в колонии не "
                                               "будет ни одного взрослого мужчины."))});
        return;
    }
    if (tier == nullptr) {
        // The same words for any number in Russian; a count for the languages that differ.
        constexpr std::string_view kTooFewWomen = OLMARA_TR_N(
            "adviser", "Никто не родится: свободных взрослых женщин после этого года будет %n, а "
                       "нужно хотя бы %1; работающая женщина не рожает.");
        out.push_back({AdviceKind::NoBirths,
                       colony::Filled(Count(kTooFewWomen, people.women, kTooFewWomen, kTooFewWomen),
                                      {N(fewest)})});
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
                       Say(OLMARA_TR("adviser", "В домах не останется свободных мест: после этого "
                                                "года мест в них будет %1, а жильцов — %2. Каждый "
                                                "новорождённый станет БОМЖом на всю жизнь."),
                           {N(places), N(housed)})});
        return;
    }
    out.push_back(
        {AdviceKind::Homes,
         Say(OLMARA_TR("adviser", "В домах свободно %1, а родиться в этот год может до %2: кому "
                                  "места не хватит, станет БОМЖом на всю жизнь."),
             {Count(OLMARA_TR_N("adviser", "%n мест"), free, "%n место", "%n места"),
              Count(OLMARA_TR_N("adviser", "%n детей"), tier->tier, "%n ребёнка", "%n детей")})});
}

void Homeless(const People& people, std::vector<Advice>& out) {
    if (people.homeless == 0) {
        return;
    }
    const std::initializer_list<std::string> figures = {N(people.homeless),
                                                        AmountText(people.homelessEat, Store::Food),
                                                        N(kThievesNeeded - 1), TheftRange()};
    out.push_back(
        {AdviceKind::Homeless,
         people.homeless >= kThievesNeeded
             ? Say(OLMARA_TR("adviser", "БОМЖей %1: за год они съедят %2, работать не могут и дома "
                                        "не получат никогда, а раз их больше %3, каждый год крадут "
                                        "ещё %4."),
                   figures)
             : Say(OLMARA_TR("adviser", "БОМЖей %1: за год они съедят %2, работать не могут и дома "
                                        "не получат никогда; когда их станет больше %3, начнут "
                                        "красть %4 в год."),
                   figures)});
}

// The colony is gone: the year its last colonist died and what the player can do now.
Advice Extinct(const ColonyState& state) {
    std::int32_t year = 0;
    for (const TColonist& c : state.colonists) {
        year = std::max(year, c.BuriedYear);
    }
    return {AdviceKind::Extinct,
            Say(OLMARA_TR("adviser", "Колония вымерла в году %1: в ней не осталось ни одного "
                                     "жителя, и родиться больше некому, сколько ни пропускай "
                                     "ходов. Её годы остаются в летописи, а заново начать можно "
                                     "командой %2."),
                {N(year), MenuOfNewColony()})};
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
    std::string shorts; // "дерева: нужно 100, есть 50; шкур: нужно 60, есть 20"
    for (const Store store : kStores) {
        const std::int32_t need = CostIn(cost, store);
        const std::int32_t has = state.counters[StoreCounter(store)];
        if (!ShortOf(need, has)) {
            continue;
        }
        const std::string one = Say(OLMARA_TR("adviser", "%1: нужно %2, есть %3"),
                                    {Tr(NamesOf(store).of), N(need), N(has)});
        shorts = shorts.empty() ? one : Say(OLMARA_TR("adviser", "%1; %2"), {shorts, one});
    }
    if (shorts.empty()) {
        return std::nullopt;
    }
    return Advice{AdviceKind::Shortage,
                  Say(OLMARA_TR("adviser", "На %1 не хватает %2."), {ToBuild(kind), shorts})};
}

std::vector<std::string> YearAccountLines(const YearAccount& a) {
    const YearTally& t = a.tally;
    const std::int64_t deaths = std::int64_t{t.oldAgeDeaths} + t.hungerDeaths;
    const std::string people =
        deaths > 0
            ? Say(OLMARA_TR("adviser", "Родилось: %1, умерло: %2 (от старости — %3, от "
                                       "голода — %4)."),
                  {N(t.births), N(deaths), N(t.oldAgeDeaths), N(t.hungerDeaths)})
            : Say(OLMARA_TR("adviser", "Родилось: %1, умерло: %2."), {N(t.births), N(deaths)});
    if (a.fromChronicle) {
        return {Say(OLMARA_TR("adviser", "Итоги прошлого хода по летописи (сейчас год %1):"),
                    {N(a.year)}),
                people,
                Tr(OLMARA_TR("adviser", "Урожай, съеденное и развалившиеся постройки летопись не "
                                        "хранит: они будут видны после следующего хода."))};
    }
    std::vector<std::string> lines;
    lines.push_back(Say(OLMARA_TR("adviser", "Итоги прошлого хода (сейчас год %1):"), {N(a.year)}));
    const auto made = [&](Store store) { return AmountText(a.made[Index(store)], store); };
    lines.push_back(Say(OLMARA_TR("adviser", "Урожай с полей — %1, охота — %2 и %3; лесопилки "
                                             "дали %4, каменоломни — %5."),
                        {made(Store::Food), AmountText(a.hunt, Store::Food), made(Store::Hides),
                         made(Store::Wood), made(Store::Stone)}));
    lines.push_back(
        Say(OLMARA_TR("adviser", "Съедено %1, украдено %2, пропало в переполненных закромах %3."),
            {AmountText(a.eaten, Store::Food), N(a.stolen), N(a.spoiled)}));
    lines.push_back(people);
    std::vector<std::string> fallen;
    for (const FallenBuilding& f : a.fallen) {
        fallen.push_back(Say(SayingsOf(f.kind).fallen, {Cell(f.col, f.row)}));
    }
    lines.push_back(
        fallen.empty() ? Tr(OLMARA_TR("adviser", "Ни одна постройка не развалилась."))
        : fallen.size() == 1
            ? Say(OLMARA_TR("adviser", "Развалилась постройка: %1."), {fallen[0]})
            : Say(OLMARA_TR("adviser", "Развалились постройки: %1."), {JoinedAnd(fallen)}));
    return lines;
}

std::string AdviceHeading(bool colonyStarted, std::size_t warnings) {
    if (!colonyStarted) {
        return Say(OLMARA_TR("adviser", "Колонии ещё нет: её основывает команда %1."),
                   {MenuOfNewColony()});
    }
    if (warnings == 0) {
        return Tr(OLMARA_TR("adviser", "Сейчас колонии ничто не грозит."));
    }
    return Count(OLMARA_TR_N("adviser", "Советник даёт %n советов:"),
                 static_cast<std::int64_t>(warnings),
                 "Советник даёт %n совет:", "Советник даёт %n совета:");
}

namespace {

// The last turn's births and deaths as the chronicle's last row keeps them; none before the
// first turn.
std::optional<YearAccount> FromChronicle(const ColonyState& state) {
    const std::vector<ChronicleRow>& rows = state.chronicle.Rows();
    if (!state.GameStarted() || rows.empty() ||
        rows.back().year != state.counters[CounterId::God] || state.counters[CounterId::God] == 0) {
        return std::nullopt;
    }
    YearAccount account;
    account.year = rows.back().year;
    account.fromChronicle = true;
    account.tally = {rows.back().births, rows.back().oldAgeDeaths, rows.back().hungerDeaths};
    return account;
}

} // namespace

Adviser::Adviser(Game& game) : game_(game) {
    ColonyReplaced();
    game_.AddListener(this);
}

Adviser::~Adviser() {
    game_.RemoveListener(this);
}

void Adviser::ColonyReplaced() {
    lastYear_ = FromChronicle(game_.State());
    warnings_ = Advise(game_.State(), game_.Rules().LivingSlots());
}

void Adviser::CommandRun(const Command& command, const Outcome& outcome) {
    if (!outcome.ran) {
        return;
    }
    const ColonyState& state = game_.State();
    if (command.verb == Verb::PassYear) {
        lastYear_ = game_.Rules().LastTurn();
    }
    warnings_ = Advise(state, game_.Rules().LivingSlots());
    // A refused build leaves no command pending: say at once what it lacks.
    if (command.verb == Verb::ChooseBuilding && state.pendingCommand != command.kind) {
        if (std::optional<Advice> short_ = Shortage(state, command.kind)) {
            warnings_.insert(warnings_.begin(), std::move(*short_));
        }
    }
}

} // namespace colony
