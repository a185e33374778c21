// One seeded game of random play through every action the window offers, given as commands to
// the game's entry point under its enabling, with the colony's book-keeping checked after every
// action.
#pragma once

#include "colony/captions.h"
#include "colony/game.h"
#include "colony/savegame.h"
#include "env.h"
#include "fake_view.h"
#include "invariants.h"
#include "play_digest.h"
#include "press_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colony {

// Keeps the log; records nothing else, so long games stay small.
class PlayView final : public NullView {
public:
    void AppendLog(const std::string& line) override { log.push_back(line); }
    void ClearLog() override { log.clear(); }

    std::vector<std::string> log;
};

inline bool SameRecord(const TColonist& a, const TColonist& b) {
    return a.Name == b.Name && a.Sex == b.Sex && a.Age == b.Age && a.Lifespan == b.Lifespan &&
           a.Job == b.Job && a.Homeless == b.Homeless && a.Alive == b.Alive &&
           a.BuriedYear == b.BuriedYear;
}

inline std::string Count(std::string_view prefix, std::int64_t n) {
    return std::string(prefix) + std::to_string(n) + std::string(text::kPeopleSuffix);
}

// One game: a player who only does what the window lets them do at that moment.
class RandomGame {
public:
    explicit RandomGame(std::uint64_t seed)
        : choices_(seed), random_(seed * 2654435761ULL + 1), game_(view_, random_) {}

    // Plays `actions` actions; stops at the first broken rule, with a message naming it.
    ::testing::AssertionResult Play(std::int64_t actions) {
        // Some games mostly pass years, so that colonies starve and die out and play goes on
        // for hundreds of years after.
        idler_ = choices_.Random(3) == 0;
        return Continue(actions);
    }
    // Plays on in the same way.
    ::testing::AssertionResult Continue(std::int64_t actions) {
        for (std::int64_t i = 0; i < actions; ++i) {
            const std::string what = Act();
            if (auto r = Check(what); !r) {
                return r << " (action " << i << ", year " << colony_.Counters()[CounterId::God]
                         << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Closes an open panel as its button does and founds a colony when there is none: the turn
    // can be given next. Each step checked as every action is.
    ::testing::AssertionResult Ready() {
        if (OpenPanel() == Panel::Dialog) {
            Run(Command::Of(Verb::ConfirmDialog));
        } else if (OpenPanel() == Panel::Census) {
            Run(Command::Of(Verb::CloseCensus));
        }
        if (!colony_.GameStarted()) {
            return Check(NewColony());
        }
        return ::testing::AssertionSuccess();
    }
    // Ready(), then the year's turn, checked too.
    ::testing::AssertionResult PassYear() {
        if (auto r = Ready(); !r) {
            return r;
        }
        return Check(Turn());
    }

    // Everything a replay must reproduce.
    std::string Digest() const { return PlayDigestText(game_.State()); }

    // The game as a save keeps it.
    std::string Save() const { return SaveText(game_.State()); }
    // Goes on from a loaded game as `player` would: the same player's choices from here on.
    void Load(LoadedGame&& game, const RandomGame& player) {
        game_.Load(std::move(game.state));
        view_.log = colony_.Log();
        choices_.SetState(player.choices_.State());
        idler_ = player.idler_;
        dead_.clear();
    }
    const Colony& Rules() const { return colony_; }
    // A command given as the player gives it, outside the random play.
    Outcome Give(const Command& command) { return Run(command); }

    int turnsAfterExtinction = 0;
    int invariantChecks = 0;

private:
    Outcome Run(const Command& command) { return game_.Run(command); }
    Panel OpenPanel() const { return game_.State().panel; }

    std::int32_t Pick(std::int32_t n) { return choices_.Random(n); }

    // A press anywhere on the picture, often on the grid lines and the outer border.
    std::pair<int, int> PressPoint() {
        auto coordinate = [this] { return PressCoordinate(choices_); };
        const int x = coordinate();
        return {x, coordinate()};
    }

    std::string Act() {
        if (OpenPanel() == Panel::Dialog) {
            switch (Pick(game_.Enabled().arrows ? 5 : 1)) {
            case 0:
                return PressButton(Verb::ConfirmDialog, caption::kConfirm);
            case 1:
            case 2:
                return PressButton(Verb::PutWorkerOn, caption::kRightArrows);
            default:
                return PressButton(Verb::TakeWorkerOff, caption::kLeftArrows);
            }
        }
        if (OpenPanel() == Panel::Census) {
            switch (Pick(4)) {
            case 0:
                return PressButton(Verb::CloseCensus, caption::kCensusClose);
            case 1:
                return PressButton(Verb::PreviousCensusRecord, caption::kLeftArrows, "census ");
            default:
                return PressButton(Verb::NextCensusRecord, caption::kRightArrows, "census ");
            }
        }
        if (!colony_.GameStarted()) {
            if (Pick(3) == 0) {
                const auto [x, y] = PressPoint();
                return Press(x, y);
            }
            return NewColony();
        }
        const std::int32_t roll = Pick(idler_ ? 200 : 100);
        if (roll < 2) {
            return NewColony();
        }
        if (roll < 20) {
            const std::int32_t command = Pick(8);
            constexpr Command kItems[] = {
                Command::Build(bkHouse),           Command::Build(bkGranary),
                Command::Build(bkField),           Command::Build(bkLodge),
                Command::Build(bkSawmill),         Command::Build(bkQuarry),
                Command::Of(Verb::ChooseDemolish), Command::Of(Verb::CancelCommand)};
            Run(kItems[command]);
            return "menu item " + std::to_string(command);
        }
        if (roll < 55) {
            const auto [x, y] = PressPoint();
            return Press(x, y);
        }
        if (roll < 60) {
            Run(Command::Of(Verb::OpenCensus));
            return "census";
        }
        return Turn();
    }

    // A button of the open panel pressed, named by its caption.
    std::string PressButton(Verb verb, std::string_view caption, std::string_view panel = {}) {
        Run(Command::Of(verb));
        return std::string(panel) + std::string(caption);
    }

    std::string NewColony() {
        Run(Command::Of(Verb::NewColony));
        dead_.clear();
        return "new colony";
    }

    std::string Press(int x, int y) {
        const bool waiting = colony_.PendingCommand() != 0;
        Run(Command::Press(x, y));
        // With nothing waiting, a press on a building opens its dialog there and on no other.
        const int col = colony_.SelCol();
        const int row = colony_.SelRow();
        const bool onBuilding = col != 0 && row != 0 && IsBuilding(colony_.Map(col, row).Kind);
        pressOk_ = (OpenPanel() == Panel::Dialog) == (!waiting && onBuilding);
        return "press " + std::to_string(x) + "," + std::to_string(y);
    }

    std::string Turn() {
        if (colony_.Counters()[CounterId::God] == kLastYear) { // no turn from it: nothing changes
            Run(Command::Of(Verb::PassYear));
            return "no turn from the last year";
        }
        // What the log of this year must say, worked out from the state before it.
        std::int64_t wornOut = 0;
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                wornOut += colony_.Map(col, row).Life == 1 ? 1 : 0;
            }
        }
        std::vector<std::int32_t> aliveBefore;
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            if (colony_.Colonist(s).Alive == 1) {
                aliveBefore.push_back(s);
            }
        }
        const std::int32_t countBefore = colony_.ColonistCount();
        const bool extinctBefore = aliveBefore.empty();

        Run(Command::Of(Verb::PassYear));

        std::int64_t deaths = 0;
        for (const std::int32_t s : aliveBefore) {
            deaths += colony_.Colonist(s).Alive == 0 ? 1 : 0;
        }
        const std::int64_t births = colony_.ColonistCount() - countBefore;
        bool anyAlive = false;
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            anyAlive = anyAlive || colony_.Colonist(s).Alive == 1;
        }
        turnsAfterExtinction += extinctBefore ? 1 : 0;

        const std::vector<std::string>& log = colony_.Log();
        std::size_t i = 0;
        auto optional = [&](std::string_view line) {
            if (i < log.size() && log[i] == line) {
                ++i;
            }
        };
        optional(text::kHunger);
        optional(text::kTheft);
        optional(text::kSpoiled);
        std::vector<std::string> expected(log.begin(), log.begin() + static_cast<long>(i));
        for (std::int64_t k = 0; k < wornOut; ++k) {
            expected.emplace_back(text::kDemolished);
            expected.emplace_back(text::kSeparator);
        }
        expected.push_back(Count(text::kDeathsPrefix, deaths));
        expected.push_back(Count(text::kBirthsPrefix, births));
        if (!anyAlive) {
            expected.emplace_back(text::kExtinct);
        }
        if (colony_.Counters()[CounterId::God] == kLastYear) {
            expected.emplace_back(text::kLastYearLine);
        }
        turnLogOk_ = log == expected && view_.log == log;
        return "year turn";
    }

    ::testing::AssertionResult Check(const std::string& what) {
        ++invariantChecks;
        if (!turnLogOk_) {
            turnLogOk_ = true;
            return ::testing::AssertionFailure()
                   << "the log after " << what << " is not exactly that year's lines";
        }
        if (!pressOk_) {
            pressOk_ = true;
            return ::testing::AssertionFailure()
                   << "the dialog is not as the press asks after " << what;
        }
        // The arrows are off only in the dialog of a house or a granary.
        const bool dialog = OpenPanel() == Panel::Dialog;
        if (game_.Enabled().arrows !=
            (!dialog || IsProducing(colony_.Map(colony_.SelCol(), colony_.SelRow()).Kind))) {
            return ::testing::AssertionFailure() << "the arrows are wrong after " << what;
        }
        auto r = ColonyIsConsistent(colony_, dialog ? std::optional<OpenDialog>(OpenDialog{
                                                          colony_.SelCol(), colony_.SelRow()})
                                                    : std::nullopt);
        if (!r) {
            return r << " after " << what;
        }
        // The dead are never lost or changed.
        if (static_cast<std::int32_t>(dead_.size()) > colony_.ColonistCount() + 1) {
            return ::testing::AssertionFailure() << "records lost after " << what;
        }
        dead_.resize(static_cast<std::size_t>(colony_.ColonistCount()) + 1);
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            const TColonist& now = colony_.Colonist(s);
            if (dead_[s]) {
                if (!SameRecord(*dead_[s], now)) {
                    return ::testing::AssertionFailure()
                           << "dead colonist " << s << " changed after " << what;
                }
            } else if (now.Alive == 0) {
                dead_[s] = now;
            }
        }
        if (OpenPanel() == Panel::Census) {
            const std::int32_t index = colony_.CensusIndex();
            if (index < 1 || index > colony_.ColonistCount()) {
                return ::testing::AssertionFailure()
                       << "census index " << index << " after " << what;
            }
        }
        return ::testing::AssertionSuccess();
    }

    Pcg32Random choices_;
    PlayView view_;
    Pcg32Random random_;
    Game game_;
    const Colony& colony_ = game_.Rules();
    bool idler_ = false;
    bool pressOk_ = true;
    bool turnLogOk_ = true;
    std::vector<std::optional<TColonist>> dead_;
};

} // namespace colony
