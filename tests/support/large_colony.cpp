/*
 * Makes colony states in two ways: LargeColony writes the map, counters and colonists directly
 * from seeded draws, while PlayedColony gives commands to a real game and returns the state it
 * ended in. Nothing recounts the first one, so its counters are set or raised by hand to agree
 * with the cells and records. Its map is filled before its colonists, because workers take their
 * places from the cells.
 */
#include "large_colony.h"

#include "colony/game.h"

namespace colony {

ColonyState LargeColony(std::int32_t records, std::uint64_t seed) {
    Pcg32Random random(seed);
    ColonyState s;
    ColonyCounters& c = s.counters;
    c[CounterId::God] = 500;
    c[CounterId::KFood] = 50000;
    c[CounterId::KDerevo] = 3000;
    c[CounterId::KKamen] = 2000;
    c[CounterId::KShkura] = 1000;

    struct Block {
        Kind kind;
        int count;
    };
    // The counts add up to 144 cells, which must not exceed kMapSize squared, or the index below
    // would run off the map. The building counters and the housing capacity further down repeat
    // these numbers and must change with them.
    const Block blocks[] = {{bkHouse, 40}, {bkGranary, 10}, {bkField, 40},
                            {bkLodge, 18}, {bkSawmill, 18}, {bkQuarry, 18}};
    int placed = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            s.map[col][row].X = CellOrigin(col);
            s.map[col][row].Y = CellOrigin(row);
        }
    }
    for (const Block& b : blocks) {
        for (int i = 0; i < b.count; ++i, ++placed) {
            TCell& cell = s.map[placed / kMapSize + 1][placed % kMapSize + 1];
            cell.Kind = b.kind;
            cell.Title = Catalogue(b.kind).title;
            cell.Life = 1 + random.Random(Catalogue(b.kind).life);
            cell.Places = Catalogue(b.kind).places;
        }
    }
    c[CounterId::KHoom] = 40;
    c[CounterId::KZakroma] = 10;
    c[CounterId::KPole] = 40;
    c[CounterId::KStorogka] = c[CounterId::KLesopilka] = c[CounterId::KKamenolomny] = 18;
    s.housingCapacity = 40 * kHouseResidents;

    // The next producing cell with a free place, column by column.
    int nextCell = 0;
    // nextCell outlives each call and stays on a cell until the caller has raised Occupied to
    // Places, so the map is scanned once for all the colonists together.
    const auto freePlace = [&s, &nextCell]() -> TCell* {
        for (; nextCell < kMapSize * kMapSize; ++nextCell) {
            TCell& cell = s.map[nextCell / kMapSize + 1][nextCell % kMapSize + 1];
            if (IsProducing(cell.Kind) && cell.Occupied < cell.Places) {
                return &cell;
            }
        }
        return nullptr;
    };

    s.colonists.resize(static_cast<std::size_t>(records) + 1);
    for (std::int32_t slot = 1; slot <= records; ++slot) {
        TColonist& t = s.colonists[static_cast<std::size_t>(slot)];
        t.Sex = static_cast<std::uint8_t>(random.Random(2));
        const auto k = static_cast<std::size_t>(random.Random(8));
        t.Name = t.Sex == 1 ? text::MenNames[k] : text::WomenNames[k];
        t.Homeless = static_cast<std::uint8_t>(random.Random(4) == 0);
        // Out of 100: below 80 dead, 80 to 83 homeless, 84 to 87 housed at any age from 0 to 99,
        // the rest housed adults of 16 to 99. The homeless draw their age from 0 to 99 too.
        const std::int32_t kindOfLife = random.Random(100);
        if (kindOfLife < 80) {
            t.Age = 1 + random.Random(119);
            t.Lifespan = t.Age - random.Random(10);
            t.Job = text::kDead;
            t.BuriedYear = 1 + random.Random(c[CounterId::God]);
            continue;
        }
        t.Alive = 1;
        ++c[CounterId::KChelovek];
        t.Homeless = static_cast<std::uint8_t>(kindOfLife < 84);
        t.Age = kindOfLife < 88 ? random.Random(100) : 16 + random.Random(84);
        // Ends above the age and at 119 at most: age 99 draws 0 to 19 and gives 100 to 119.
        t.Lifespan = t.Age + 1 + random.Random(119 - t.Age);
        if (t.Age < 16) {
            t.Job = text::kChild;
            ++c[CounterId::Deti];
        } else {
            t.Job = text::kIdle;
        }
        if (t.Homeless == 1) {
            ++c[CounterId::KBOMG];
            continue;
        }
        ++s.housedCount;
        if (t.Age < 16) {
            continue;
        }
        if (TCell* cell = freePlace()) {
            t.Job = Catalogue(cell->Kind).trade;
            ++cell->Occupied;
            cell->Income = cell->Occupied * Catalogue(cell->Kind).rate;
        } else {
            // Reached by housed adults who found no place; homeless adults are idle too, but count
            // in KBOMG instead.
            ++c[CounterId::KChelSV];
        }
    }
    s.log = {"Умерших за год: 12 чел", "Родилось: 7 чел"};
    // Its chronicle starts in its own year, as that of a colony brought from an older file.
    s.chronicle.Append(MakeChronicleRow(c, YearTally{}));
    return s;
}

ColonyState PlayedColony(std::int32_t years, std::uint64_t seed) {
    NullView view;
    Pcg32Random random(seed);
    // The choices have a generator of their own, so picking buildings and cells takes no draws
    // from the game's.
    Pcg32Random choices(seed + 1);
    Game game(view, random);
    game.Run(Command::Of(Verb::NewColony));
    for (std::int32_t year = 0; year < years; ++year) {
        if (year % 5 == 0) {
            game.Run(Command::Build(kBuildingKinds[static_cast<std::size_t>(
                choices.Random(static_cast<std::int32_t>(kBuildingKinds.size())))]));
            game.Run(Command::Press(CellOrigin(choices.Random(kMapSize) + 1) + 15,
                                    CellOrigin(choices.Random(kMapSize) + 1) + 15));
            // A dialog left open by the press is confirmed before the year's turn is given.
            if (game.State().panel == Panel::Dialog) {
                game.Run(Command::Of(Verb::ConfirmDialog));
            }
        }
        game.Run(Command::Of(Verb::PassYear));
    }
    return game.State();
}

} // namespace colony
