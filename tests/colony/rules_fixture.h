// A hand-made colony for the rules' tests: an empty map, no colonists, scripted draws, and
// helpers that keep the counters in step with what they add.
#pragma once

#include "colony_fixture.h"
#include "invariants.h"
#include "lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace colony {

inline constexpr std::uint8_t kWoman = 0;
inline constexpr std::uint8_t kMan = 1;

class RulesTest : public ColonyFixture {
protected:
    RulesTest() { peer.Empty(); }

    // A building as a new colony places its own: free, drawn, counted. The log is emptied.
    void Build(int col, int row, Kind kind) {
        peer.SetupMode() = 1;
        peer.Map(col, row).Kind = kind;
        peer.PlaceBuilding(col, row);
        peer.SetupMode() = 0;
        peer.Log().clear();
        view.log.clear();
    }

    // A living colonist, with every counter that counts it raised.
    std::int32_t Settle(const TColonist& record) {
        const std::int32_t slot = peer.AddColonist(record);
        ColonyCounters& c = peer.Counters();
        ++c[CounterId::KChelovek];
        if (record.Age < kAdultAge) {
            ++c[CounterId::Deti];
        }
        if (record.Homeless == 1) {
            ++c[CounterId::KBOMG];
        } else {
            ++peer.HousedCount();
            if (record.Job == text::kIdle && record.Age >= kAdultAge) {
                ++c[CounterId::KChelSV];
            }
        }
        return slot;
    }
    std::int32_t Settle(std::uint8_t sex, std::int32_t age, const JobString& job,
                        std::uint8_t homeless = 0, std::int32_t lifespan = 90) {
        return Settle(MakeColonist(sex, age, job, homeless, lifespan));
    }
    // n colonists alike; returns the first slot.
    std::int32_t SettleMany(int n, std::uint8_t sex, std::int32_t age, const JobString& job,
                            std::uint8_t homeless = 0, std::int32_t lifespan = 90) {
        const std::int32_t first = colony.ColonistCount() + 1;
        for (int i = 0; i < n; ++i) {
            Settle(sex, age, job, homeless, lifespan);
        }
        return first;
    }

    // Workers already counted on a producing cell, as the dialog would have left them.
    void Staff(int col, int row, std::int32_t workers, std::int32_t lifespan = 90) {
        TCell& cell = peer.Map(col, row);
        SettleMany(workers, kMan, 30, Catalogue(cell.Kind).trade, 0, lifespan);
        cell.Occupied += workers;
        cell.Income = cell.Occupied * Catalogue(cell.Kind).rate;
    }

    // Queues the draws and runs one year.
    void Turn(std::initializer_list<std::int32_t> draws = {}) {
        for (std::int32_t d : draws) {
            random.Push(d);
        }
        random.ClearBounds();
        peer.PassYear();
    }

    // A press on the map with nothing pending, which opens the dialog on a building.
    CellDialogTexts Open(int col, int row) {
        peer.HandOverPress(col, row);
        EXPECT_EQ(colony.OpenPanel(), Panel::Dialog);
        return colony.DialogCopyTexts();
    }
};

using Lines = std::vector<std::string>;
using Bounds = std::vector<std::int32_t>;

inline bool Has(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Names the cases of a table of parameters by their `name`.
template <typename Case> std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

inline std::string Deaths(int n) {
    return "Умерших за год: " + std::to_string(n) + " чел";
}
inline std::string Births(int n) {
    return "Родилось: " + std::to_string(n) + " чел";
}
inline const std::string kHungerLine = "Людям не хватает еды! Продолжительность жизни снижается!";
inline const std::string kTheftLine = "Часть продовольствия похищена БОМЖами...";
inline const std::string kSpoiledLine = "Часть продовольствия пропала, так как негде хранить.";
inline const std::string kDemolishedLine = "Постройка разрушена!";
inline const std::string kExtinctLine = "Наша колония вымерла...";

} // namespace colony
