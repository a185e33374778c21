// Two hundred years of one seeded game played through the player's own handlers: building,
// staffing through the dialog, demolishing, leaving commands pending over a year, browsing the
// census. The colony's book-keeping is checked after every single action.
#include "fake_view.h"
#include "invariants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace colony {
namespace {

struct Tally {
    int built = 0;
    int demolishedByPlayer = 0;
    int wornOut = 0;
    int births = 0;
    int deaths = 0;
    int clicks = 0;
};

class LongGame : public ::testing::Test {
protected:
    LongGame() : random(20260101), colony(view, random) {}

    void Check(const std::string& action, std::optional<OpenDialog> dialog = std::nullopt) {
        ASSERT_TRUE(ColonyIsConsistent(colony, dialog))
            << "year " << colony.Counters()[CounterId::God] << ", after " << action;
    }

    int Living(bool (*pred)(const TColonist&)) const {
        int n = 0;
        for (std::int32_t s = 1; s <= colony.ColonistCount(); ++s) {
            const TColonist& c = colony.Colonist(s);
            n += c.Alive == 1 && pred(c) ? 1 : 0;
        }
        return n;
    }

    std::optional<std::pair<int, int>> FindCell(int kind, int skip = 0) const {
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                if (colony.Map(col, row).Kind == kind && skip-- == 0) {
                    return std::make_pair(col, row);
                }
            }
        }
        return std::nullopt;
    }

    // How many workers the elder wants on a cell: enough ploughmen to feed everybody with some
    // to spare, and more hands for wood, hides or stone while the store is low.
    std::int32_t Wanted(const TCell& cell) const {
        const ColonyCounters& c = colony.Counters();
        std::int32_t wanted = 0;
        switch (cell.Kind) {
        case bkField: {
            const std::int32_t need = (c[CounterId::KChelovek] * 100 + c[CounterId::KBOMG] * 50 +
                                       600 - c[CounterId::KStorogka] * 1000) /
                                      300;
            wanted = need / std::max(c[CounterId::KPole], 1) + 1;
            break;
        }
        case bkSawmill:
            wanted = c[CounterId::KDerevo] < 800 ? 6 : 1;
            break;
        case bkLodge:
            wanted = c[CounterId::KShkura] < 300 ? 6 : 1;
            break;
        default:
            wanted = c[CounterId::KKamen] < 200 ? 3 : 0;
            break;
        }
        return std::clamp(wanted, 0, cell.Places);
    }

    void Staff(int col, int row, int year) {
        peer.HandOverPress(col, row);
        ASSERT_EQ(colony.OpenPanel(), Panel::Dialog);
        const OpenDialog dialog{col, row};
        Check("opening the dialog", dialog);
        const TCell& cell = colony.Map(col, row);
        std::int32_t wanted = Wanted(cell);
        if (year % 13 == 0) {
            wanted = std::max(0, colony.DialogOccupied() - 2); // now and then take some off
        }
        // Two free adults are kept back.
        while (colony.DialogOccupied() < wanted && colony.Counters()[CounterId::KChelSV] > 2) {
            peer.PutWorkerOn();
            ++tally.clicks;
            Check(">>>", dialog);
        }
        while (colony.DialogOccupied() > wanted) {
            peer.TakeWorkerOff();
            ++tally.clicks;
            Check("<<<", dialog);
        }
        peer.ConfirmDialog();
        Check("Ок!");
        ASSERT_EQ(colony.OpenPanel(), Panel::None);
    }

    bool EmptyCell(int year, int& col, int& row) const {
        for (int i = 0; i < kMapSize * kMapSize; ++i) {
            const int k = (i + year * 7) % (kMapSize * kMapSize);
            col = k / kMapSize + 1;
            row = k % kMapSize + 1;
            if (colony.Map(col, row).Kind == bkNone) {
                return true;
            }
        }
        return false;
    }

    void TryBuild(Kind kind, int year) {
        // Keeps what rebuilding a lodge, and then a sawmill, takes: without them nothing more
        // is built.
        const Cost& cost = Catalogue(kind).cost;
        const ColonyCounters& c = colony.Counters();
        if (kind != bkLodge &&
            (c[CounterId::KShkura] - cost.hides < 40 || c[CounterId::KKamen] - cost.stone < 50 ||
             (kind != bkSawmill && c[CounterId::KDerevo] - cost.wood < 200))) {
            return;
        }
        peer.ChooseBuilding(kind);
        Check("a build command");
        if (colony.PendingCommand() != kind) {
            return; // not enough resources: shortage logged, nothing pending
        }
        // A press on a building is ignored; the command waits for a free cell.
        if (const auto taken = FindCell(bkHouse)) {
            peer.HandOverPress(taken->first, taken->second);
            Check("a refused press");
            ASSERT_EQ(colony.PendingCommand(), kind);
        }
        int col = 0, row = 0;
        if (!EmptyCell(year, col, row)) {
            peer.CancelCommand();
            Check("cancel");
            return;
        }
        peer.HandOverPress(col, row);
        Check("placing a building");
        ASSERT_EQ(colony.Map(col, row).Kind, kind);
        ++tally.built;
    }

    void Demolish(int kind) {
        const auto cell = FindCell(kind);
        if (!cell) {
            return;
        }
        peer.ChooseDemolish();
        Check("the demolish command");
        peer.HandOverPress(cell->first, cell->second);
        Check("demolishing");
        ++tally.demolishedByPlayer;
    }

    void Build(int year) {
        const ColonyCounters& c = colony.Counters();
        if (c[CounterId::KLesopilka] < 1) {
            TryBuild(bkSawmill, year);
        }
        if (c[CounterId::KZakroma] < 3 ||
            c[CounterId::KFood] > c[CounterId::KZakroma] * 10000 - 2500) {
            TryBuild(bkGranary, year);
        }
        if (c[CounterId::KStorogka] < 1) {
            TryBuild(bkLodge, year);
        }
        if (colony.HousingCapacity() - colony.HousedCount() < 6) {
            TryBuild(bkHouse, year);
        }
        if (c[CounterId::KKamenolomny] < 1) {
            TryBuild(bkQuarry, year);
        }
        if (c[CounterId::KPole] < 2 || c[CounterId::KPole] * 100 < c[CounterId::KChelovek] + 20) {
            TryBuild(bkField, year);
        }
    }

    void Year(int year) {
        // A colony that died out is followed by a new one.
        if (colony.Counters()[CounterId::KChelovek] == 0) {
            peer.NewColony();
            Check("a new colony after the old died out");
        }
        Build(year);
        // Demolitions with workers and residents to release; the lodge is rebuilt next year.
        if (year % 25 == 7) {
            Demolish(bkLodge);
        }
        if (year % 50 == 30) {
            Demolish(bkHouse);
        }
        // Food first; the other trades take the rest.
        for (const int kind : {bkField, bkSawmill, bkLodge, bkQuarry}) {
            for (int skip = 0;; ++skip) {
                const auto cell = FindCell(kind, skip);
                if (!cell) {
                    break;
                }
                Staff(cell->first, cell->second, year);
                if (HasFatalFailure()) {
                    return;
                }
            }
        }
        if (year % 5 == 0) {
            for (void (ColonyTestPeer::*browse)() :
                 {&ColonyTestPeer::NextCensusRecord, &ColonyTestPeer::NextCensusRecord,
                  &ColonyTestPeer::PreviousCensusRecord}) {
                (peer.*browse)();
                Check("browsing the census");
                ASSERT_GE(colony.CensusIndex(), 1);
                ASSERT_LE(colony.CensusIndex(), colony.ColonistCount());
            }
        }
        // Now and then a command waits over the year; a field is then paid for with the food
        // of after the year, which may not be there any more.
        if (year % 11 == 4) {
            colony.Counters()[CounterId::KFood] >= 20000 ? peer.ChooseBuilding(bkField)
                                                         : peer.ChooseDemolish();
            Check("a command left pending");
        }

        peer.PassYear();
        Check("the year turn");
        ASSERT_EQ(view.log, colony.Log());
        for (const std::string& line : colony.Log()) {
            tally.wornOut += line == "Постройка разрушена!" ? 1 : 0;
        }
        const auto count = [&](const std::string& prefix) {
            for (const std::string& line : colony.Log()) {
                if (line.rfind(prefix, 0) == 0) {
                    return std::stoi(line.substr(prefix.size()));
                }
            }
            ADD_FAILURE() << "no line " << prefix;
            return 0;
        };
        tally.deaths += count("Умерших за год: ");
        tally.births += count("Родилось: ");

        int col = 0, row = 0;
        if (colony.PendingCommand() == bkField && EmptyCell(year, col, row)) {
            peer.HandOverPress(col, row);
            Check("placing a field chosen before the year");
            ++tally.built;
        } else if (colony.PendingCommand() != 0) {
            peer.CancelCommand();
            Check("cancel after the year");
        }
    }

    RecordingView view;
    Pcg32Random random;
    Colony colony;
    ColonyTestPeer peer{colony};
    Tally tally;
};

TEST_F(LongGame, TwoHundredYearsKeepTheBooks) {
    peer.NewColony();
    Check("a new colony");
    for (int year = 1; year <= 200; ++year) {
        Year(year);
        if (HasFatalFailure()) {
            return;
        }
    }
    // The game went through what it is meant to exercise.
    EXPECT_GT(tally.built, 10);
    EXPECT_GT(tally.demolishedByPlayer, 2);
    EXPECT_GT(tally.wornOut, 5);
    EXPECT_GT(tally.births, 50);
    EXPECT_GT(tally.deaths, 20);
    EXPECT_GT(tally.clicks, 100);
}

} // namespace
} // namespace colony
