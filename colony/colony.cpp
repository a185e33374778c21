/*
 * Words ages and counters for the window, builds the empty map, and moves whole game states into
 * and out of the colony. living_ lists slots of the records in state_, so both functions here that
 * replace state_, Restore and TakeState, renew it as well. Log lines change in the state first and
 * then go to the view; neither the constructor nor the two replacing functions call the view.
 */
#include "colony.h"
#include "russian.h"

#include <string>

namespace colony {

std::string_view YearsWord(std::int32_t years) {
    return Plural(years, text::kYearOne, text::kYearFew, text::kYearMany);
}

std::string CensusAgeText(std::int32_t age) {
    if (age == 0) {
        return std::string(text::kNewborn);
    }
    // YearsWord's words bring their own leading space: 21 is followed by " год", 22 by " года".
    return std::string(text::kAgePrefix) + std::to_string(age) + std::string(YearsWord(age));
}

TCell EmptyCell(int col, int row) {
    TCell cell;
    cell.X = CellOrigin(col);
    cell.Y = CellOrigin(row);
    return cell;
}

ColonyMap EmptyMap() {
    ColonyMap map{};
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            map[col][row] = EmptyCell(col, row);
        }
    }
    return map;
}

// Only an open dialog restricts the arrows, and only then is the selected cell read.
bool ArrowsEnabled(const ColonyState& state) {
    return state.panel != Panel::Dialog || IsProducing(state.map[state.selCol][state.selRow].Kind);
}

Colony::Colony(ColonyView& view, RandomSource& random) : view_(view), random_(random) {
    KeepRandomState();
}

void Colony::RebuildLiving() {
    // Every slot is written and the living ones kept: which colonists live is as random as the
    // colony, and a branch on it would miss as often.
    const std::int32_t count = state_.ColonistCount();
    living_.resize(static_cast<std::size_t>(count));
    std::size_t kept = 0;
    for (std::int32_t slot = 1; slot <= count; ++slot) {
        // kept is at most slot - 1, so the write stays in range. With slot 2 of 3 dead, 3
        // overwrites 2 and the list ends as 1, 3.
        living_[kept] = slot;
        kept += state_.colonists[static_cast<std::size_t>(slot)].Alive == 1 ? 1 : 0;
    }
    living_.resize(kept);
}

void Colony::Restore(ColonyState&& state) {
    state_ = std::move(state);
    RebuildLiving();
}

ColonyState Colony::TakeState() {
    ColonyState taken = std::move(state_);
    // A moved-from state has no dependable contents, so a fresh one replaces it before the random
    // state is stored in it.
    state_ = ColonyState{};
    KeepRandomState();
    living_.clear();
    return taken;
}

void Colony::Append(std::string_view line) {
    if (state_.log.size() >= kLogLimit) {
        state_.log.erase(state_.log.begin());
    }
    state_.log.emplace_back(line);
    view_.AppendLog(state_.log.back());
}

void Colony::ClearLog() {
    state_.log.clear();
    view_.ClearLog();
}

std::string CounterText(CounterId id, std::int32_t value, CounterWords words) {
    const auto said = [words](std::string_view w) {
        return words != nullptr ? words(w) : std::string(w);
    };
    switch (id) {
    case CounterId::God:
        // A negative year shows words without a number; 0 already counts as a year.
        return value < 0 ? said(text::kNoYearYet) : std::to_string(value) + said(text::kYearSuffix);
    case CounterId::KChelSV:
        return said(text::kFreePeoplePrefix) + std::to_string(value);
    case CounterId::KBOMG:
        return said(text::kHomelessPrefix) + std::to_string(value);
    case CounterId::Deti:
        return said(text::kChildrenPrefix) + std::to_string(value);
    default:
        return std::to_string(value);
    }
}

void Colony::RefreshCounters() {
    for (int i = 0; i < kCounterCount; ++i) {
        const auto id = static_cast<CounterId>(i);
        view_.SetCounterText(id, CounterText(id, state_.counters[id]));
    }
}

} // namespace colony
