// One seeded game of random play through every action the window offers, under its enabling
// rules, with the colony's book-keeping checked after every action.
#pragma once

#include "colony/savegame.h"
#include "env.h"
#include "fake_view.h"
#include "invariants.h"
#include "press_point.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace colony {

// Keeps the log and the last dialog request; records nothing else, so long games stay small.
class PlayView final : public NullView {
public:
    // Only the latest card is held; showing another overwrites it.
    void ShowCensusCard(const CensusCard& c) override { card = c; }
    void AppendLog(const std::string& line) override { log.push_back(line); }
    void ClearLog() override { log.clear(); }
    void EnablePlay() override { playEnabled = true; }
    void OpenCellDialog(int col, int row) override { dialogRequest = OpenDialog{col, row}; }

    // Turn compares this copy with the colony's own log, so a line sent to one and not the other
    // is caught.
    std::vector<std::string> log;
    CensusCard card;
    bool playEnabled = false;
    // Press empties this before every map press, so a value found afterwards was asked for by that
    // press.
    std::optional<OpenDialog> dialogRequest;
};

// Compares the records field by field. Check uses it to hold each dead colonist to the record
// taken when the death was first seen.
inline bool SameRecord(const TColonist& a, const TColonist& b) {
    return a.Name == b.Name && a.Sex == b.Sex && a.Age == b.Age && a.Lifespan == b.Lifespan &&
           a.Job == b.Job && a.Homeless == b.Homeless && a.Alive == b.Alive &&
           a.BuriedYear == b.BuriedYear;
}

// Builds a deaths or births line as the log writes it: prefix, number, suffix.
inline std::string Count(std::string_view prefix, std::int64_t n) {
    return std::string(prefix) + std::to_string(n) + std::string(text::kPeopleSuffix);
}

// One game: a player who only does what the window lets them do at that moment.
class RandomGame {
public:
    // The player's choices and the colony's draws come from two generators, so a change in how the
    // player picks does not shift the colony's sequence by itself. Seed 7 gives choices_ the seed
    // 7 and random_ the seed 7 * 2654435761 + 1 = 18581050328; larger seeds wrap as unsigned
    // 64-bit numbers do.
    explicit RandomGame(std::uint64_t seed)
        : choices_(seed), random_(seed * 2654435761ULL + 1), colony_(view_, random_) {
        colony_.RefreshCounters(); // as the window asks at start-up
    }

    // Plays `actions` actions; stops at the first broken rule, with a message naming it.
    ::testing::AssertionResult Play(std::int64_t actions) {
        // Some games mostly pass years, so that colonies starve and die out and play goes on
        // for hundreds of years after.
        idler_ = choices_.Random(3) == 0;
        // Only Play draws idler_; Continue keeps the kind of player already chosen, so a game can
        // be played in parts without a further draw between them.
        return Continue(actions);
    }
    // Plays on in the same way.
    ::testing::AssertionResult Continue(std::int64_t actions) {
        // The description from Act is kept until after the check, so a failure names the action
        // that led to it. The index counts from 0 within this call, not from the start of the
        // game.
        for (std::int64_t i = 0; i < actions; ++i) {
            const std::string what = Act();
            if (auto r = Check(what); !r) {
                return r << " (action " << i << ", year " << colony_.Counters().God << ")";
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Closes an open panel as its button does, founds a colony if there is none, and passes the
    // year: each step checked as every action is.
    ::testing::AssertionResult PassYear() {
        // An open dialog is closed through the colony, not just forgotten here, so that both sides
        // agree that it is shut. The census needs no such call: resetting panel_ closes it.
        if (panel_ == Panel::Dialog) {
            colony_.Button1Click();
            arrowsDisabled_ = false;
        }
        panel_ = Panel::None;
        // Founding counts as an action of its own and is checked before the year is passed, so a
        // fault in it is not blamed on the turn.
        if (!colony_.GameStarted()) {
            if (auto r = Check(NewColony()); !r) {
                return r;
            }
        }
        return Check(Turn());
    }

    // Everything a replay must reproduce.
    std::string Digest() const {
        // Joins the records, the cells, the counters and the log into one text, so two games can
        // be compared with a single string comparison. Colonist slots and map coordinates count
        // from 1, counters from 0.
        std::string d;
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            const TColonist& c = colony_.Colonist(s);
            d += c.Name.Utf8() + c.Job.Utf8() + std::to_string(c.Age) + "," +
                 std::to_string(c.Lifespan) + "," + std::to_string(c.Sex) +
                 std::to_string(c.Homeless) + std::to_string(c.Alive) + "," +
                 std::to_string(c.BuriedYear) + ";";
        }
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                const TCell& t = colony_.Map(col, row);
                d += std::to_string(t.Kind) + "," + std::to_string(t.Life) + "," +
                     std::to_string(t.Occupied) + "," + std::to_string(t.Income) + ";";
            }
        }
        for (int i = 0; i < kCounterCount; ++i) {
            d += std::to_string(colony_.Counters().Get(static_cast<CounterId>(i))) + ",";
        }
        for (const std::string& line : colony_.Log()) {
            d += line + "\n";
        }
        return d;
    }

    // The game as a save keeps it, with what the window would keep of its panels.
    SaveExtras Extras() const {
        // The state of choices_ is not part of the extras: it belongs to the player, not to the
        // saved game, and Load takes it from the other player.
        SaveExtras e;
        e.randomState = random_.State();
        e.panel = panel_ == Panel::Dialog   ? SavedPanel::Dialog
                  : panel_ == Panel::Census ? SavedPanel::Census
                                            : SavedPanel::None;
        e.arrowsEnabled = !arrowsDisabled_;
        return e;
    }
    std::string Save() const { return SaveText(colony_.State(), Extras()); }
    // Goes on from a loaded game as `player` would: the same player's choices from here on.
    void Load(LoadedGame&& game, const RandomGame& player) {
        // Only the state is moved from; the extras are still read below.
        colony_.Restore(std::move(game.state));
        random_.SetState(game.extras.randomState);
        panel_ = game.extras.panel == SavedPanel::Dialog   ? Panel::Dialog
                 : game.extras.panel == SavedPanel::Census ? Panel::Census
                                                           : Panel::None;
        // The extras tell which panel was open but not on which cell, so the cell comes from the
        // selection in the restored colony.
        dialog_ = OpenDialog{colony_.SelCol(), colony_.SelRow()};
        arrowsDisabled_ = !game.extras.arrowsEnabled;
        // The view's copy is set by hand to start equal to the restored log.
        view_.log = colony_.Log();
        choices_.SetState(player.choices_.State());
        idler_ = player.idler_;
        // Deaths noted in an earlier game would be compared with the wrong colonists. The next
        // Check notes the loaded game's dead afresh.
        dead_.clear();
    }
    const Colony& Rules() const { return colony_; }

    // Counts the turns that began with nobody alive; the turn in which the last colonist dies is
    // not among them.
    int turnsAfterExtinction = 0;
    // Counts the calls of Check, including one that fails.
    int invariantChecks = 0;

private:
    enum class Panel { None, Dialog, Census };

    // Every decision of the player goes through choices_, never through random_, which is left to
    // the colony.
    std::int32_t Pick(std::int32_t n) { return choices_.Random(n); }

    // A press anywhere on the picture, often on the grid lines and the outer border.
    std::pair<int, int> PressPoint() {
        // x is drawn in a statement of its own before y, so the same seed gives the same point.
        auto coordinate = [this] { return PressCoordinate(choices_); };
        const int x = coordinate();
        return {x, coordinate()};
    }

    // Does one action and returns its description for the failure message. An open panel takes the
    // whole action: until it is closed, the menu, the map and the year button are out of reach.
    std::string Act() {
        if (panel_ == Panel::Dialog) {
            // With the arrows disabled Pick(1) can only give 0, so the sole action left is to
            // close. Otherwise the odds are one in five to close and two in five for each arrow.
            switch (Pick(arrowsDisabled_ ? 1 : 5)) {
            case 0:
                colony_.Button1Click();
                panel_ = Panel::None;
                arrowsDisabled_ = false;
                return "Ок!";
            case 1:
            case 2:
                colony_.Button3Click();
                return ">>>";
            default:
                colony_.Button2Click();
                return "<<<";
            }
        }
        if (panel_ == Panel::Census) {
            // One in four closes the panel and one in four steps back; the remaining two step
            // forward, so a long census tends to move on through the records.
            switch (Pick(4)) {
            case 0:
                panel_ = Panel::None;
                return "ok";
            case 1:
                colony_.Button8Click();
                return "census <<<";
            default:
                colony_.Button9Click();
                return "census >>>";
            }
        }
        // Without a colony only two things are tried: a press on the map, one time in three, or
        // founding one.
        if (!colony_.GameStarted()) {
            if (Pick(3) == 0) {
                const auto [x, y] = PressPoint();
                return Press(x, y);
            }
            return NewColony();
        }
        // The limits below stay fixed while the range changes. Out of 100 a year passes on rolls
        // 60 to 99, which is 40%; out of 200 on rolls 60 to 199, which is 70%, and every other
        // action is half as likely.
        const std::int32_t roll = Pick(idler_ ? 200 : 100);
        if (roll < 2) {
            return NewColony();
        }
        if (roll < 20) {
            // The bound must equal the number of handlers below, since the draw is used as an
            // index without a check. The message gives that index: "menu item 6" is
            // UnichtogitClick.
            const std::int32_t command = Pick(8);
            using Handler = void (Colony::*)();
            const Handler handlers[] = {&Colony::DomClick,        &Colony::ZakromClick,
                                        &Colony::PolleClick,      &Colony::StorogkaClick,
                                        &Colony::LesopilkaaClick, &Colony::KamenolomnyyClick,
                                        &Colony::UnichtogitClick, &Colony::N1Click};
            (colony_.*handlers[command])();
            return "menu item " + std::to_string(command);
        }
        if (roll < 55) {
            const auto [x, y] = PressPoint();
            return Press(x, y);
        }
        if (roll < 60) {
            // With no colonists there is no record to show, so the action does nothing but is
            // still checked.
            if (colony_.ColonistCount() > 0) {
                panel_ = Panel::Census;
                colony_.ShowCensusRecord();
            }
            return "census";
        }
        return Turn();
    }

    std::string NewColony() {
        colony_.NewClick();
        // A new colony fills the slots again from the start; the old dead left here would be
        // reported as lost or changed.
        dead_.clear();
        return "new colony";
    }

    std::string Press(int x, int y) {
        view_.dialogRequest.reset();
        colony_.MapPress(x, y);
        if (view_.dialogRequest) {
            // A request alone does not open the dialog: panel_ changes only if the colony hands
            // over texts for that cell. They also tell whether the arrows may be used.
            if (const auto texts =
                    colony_.TakeDialogCopy(view_.dialogRequest->col, view_.dialogRequest->row)) {
                panel_ = Panel::Dialog;
                dialog_ = *view_.dialogRequest;
                arrowsDisabled_ = texts->arrowsDisabled;
            }
        }
        return "press " + std::to_string(x) + "," + std::to_string(y);
    }

    // Counts what the year should report from the state on both sides of the button press and
    // compares it with the log. The result goes into turnLogOk_, so a Check has to follow.
    std::string Turn() {
        // What the log of this year must say, worked out from the state before it.
        std::int64_t wornOut = 0;
        for (int col = 1; col <= kMapSize; ++col) {
            for (int row = 1; row <= kMapSize; ++row) {
                // A cell with one year of life left wears out in this turn, so it must be counted
                // before the button is pressed.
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

        colony_.Button5Click();

        std::int64_t deaths = 0;
        for (const std::int32_t s : aliveBefore) {
            deaths += colony_.Colonist(s).Alive == 0 ? 1 : 0;
        }
        // Records are only added, never removed, so the growth of the list is the number of
        // births.
        const std::int64_t births = colony_.ColonistCount() - countBefore;
        bool anyAlive = false;
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            anyAlive = anyAlive || colony_.Colonist(s).Alive == 1;
        }
        turnsAfterExtinction += extinctBefore ? 1 : 0;

        const std::vector<std::string>& log = colony_.Log();
        std::size_t i = 0;
        // Steps over the line if it stands next in the log. Whether hunger, theft or spoiling was
        // due is not worked out here; only their order, and that each comes at most once, is held.
        auto optional = [&](std::string_view line) {
            if (i < log.size() && log[i] == line) {
                ++i;
            }
        };
        optional(text::kHunger);
        optional(text::kTheft);
        optional(text::kSpoiled);
        // Starts from the lines just accepted, and all the rest must match exactly. With a hunger
        // line, one worn-out building, two deaths and no births, the log must hold five lines:
        // hunger, demolished, separator, deaths, births.
        std::vector<std::string> expected(log.begin(), log.begin() + static_cast<long>(i));
        for (std::int64_t k = 0; k < wornOut; ++k) {
            expected.emplace_back(text::kDemolished);
            expected.emplace_back(text::kSeparator);
        }
        expected.push_back(Count(text::kDeathsPrefix, deaths));
        expected.push_back(Count(text::kBirthsPrefix, births));
        // The line is due in every year that ends with nobody alive, not only in the year of the
        // last death.
        if (!anyAlive) {
            expected.emplace_back(text::kExtinct);
        }
        turnLogOk_ = log == expected && view_.log == log;
        return "year turn";
    }

    ::testing::AssertionResult Check(const std::string& what) {
        ++invariantChecks;
        if (!turnLogOk_) {
            // Cleared so that one bad turn is reported once and not again after later actions.
            turnLogOk_ = true;
            return ::testing::AssertionFailure()
                   << "the log after " << what << " is not exactly that year's lines";
        }
        // The cell is passed on only while the dialog is open, because dialog_ keeps its last
        // value after closing.
        auto r = ColonyIsConsistent(
            colony_, panel_ == Panel::Dialog ? std::optional<OpenDialog>(dialog_) : std::nullopt);
        if (!r) {
            return r << " after " << what;
        }
        // The dead are never lost or changed.
        if (static_cast<std::int32_t>(dead_.size()) > colony_.ColonistCount() + 1) {
            return ::testing::AssertionFailure() << "records lost after " << what;
        }
        // One entry for each slot and an unused entry 0, so slot numbers index it directly. New
        // entries are empty.
        dead_.resize(static_cast<std::size_t>(colony_.ColonistCount()) + 1);
        for (std::int32_t s = 1; s <= colony_.ColonistCount(); ++s) {
            const TColonist& now = colony_.Colonist(s);
            if (dead_[s]) {
                if (!SameRecord(*dead_[s], now)) {
                    return ::testing::AssertionFailure()
                           << "dead colonist " << s << " changed after " << what;
                }
            } else if (now.Alive == 0) {
                // The first sight of a dead colonist stores a copy; from then on the branch above
                // demands the same record after each action.
                dead_[s] = now;
            }
        }
        if (panel_ == Panel::Census) {
            const std::int32_t index = colony_.CensusIndex();
            // The index is a slot number, so it must lie between 1 and the number of colonists
            // while the census is shown.
            if (index < 1 || index > colony_.ColonistCount()) {
                return ::testing::AssertionFailure()
                       << "census index " << index << " after " << what;
            }
        }
        return ::testing::AssertionSuccess();
    }

    Pcg32Random choices_;
    Pcg32Random random_;
    PlayView view_;
    // Must stay declared after random_ and view_: members are built in the order of declaration,
    // and the colony is constructed from both.
    Colony colony_;
    Panel panel_ = Panel::None;
    // Has a meaning only while panel_ is Dialog.
    OpenDialog dialog_;
    bool arrowsDisabled_ = false;
    bool idler_ = false;
    // Carries the verdict of Turn, which returns only a description, over to the next Check.
    bool turnLogOk_ = true;
    std::vector<std::optional<TColonist>> dead_;
};

} // namespace colony
