#include "colony.h"

#include <string>

namespace colony {

namespace {
// In the order of CounterId.
constexpr std::int32_t ColonyCounters::*kCounterMembers[kCounterCount] = {
    &ColonyCounters::God,       &ColonyCounters::KChelovek,  &ColonyCounters::KFood,
    &ColonyCounters::KDerevo,   &ColonyCounters::KKamen,     &ColonyCounters::KShkura,
    &ColonyCounters::KHoom,     &ColonyCounters::KZakroma,   &ColonyCounters::KPole,
    &ColonyCounters::KStorogka, &ColonyCounters::KLesopilka, &ColonyCounters::KKamenolomny,
    &ColonyCounters::KChelSV,   &ColonyCounters::KBOMG,      &ColonyCounters::Deti,
};
} // namespace

std::int32_t ColonyCounters::Get(CounterId id) const {
    return this->*kCounterMembers[static_cast<std::size_t>(id)];
}

std::int32_t& ColonyCounters::Ref(CounterId id) {
    return this->*kCounterMembers[static_cast<std::size_t>(id)];
}

std::string_view YearsWord(std::int32_t years) {
    const std::int64_t n = years < 0 ? -static_cast<std::int64_t>(years) : years;
    const std::int64_t last = n % 10;
    const std::int64_t lastTwo = n % 100;
    if (last == 1 && lastTwo != 11) {
        return text::kYearOne;
    }
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return text::kYearFew;
    }
    return text::kYearMany;
}

std::string CensusAgeText(std::int32_t age) {
    if (age == 0) {
        return std::string(text::kNewborn);
    }
    return std::string(text::kAgePrefix) + std::to_string(age) + std::string(YearsWord(age));
}

Colony::Colony(ColonyView& view, RandomSource& random) : view_(view), random_(random) {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            ResetCell(col, row);
        }
    }
}

void Colony::ResetCell(int col, int row) {
    TCell& cell = map_[col][row];
    cell = TCell{};
    cell.X = CellOrigin(col);
    cell.Y = CellOrigin(row);
}

void Colony::MarkNoGame() {
    counters_.God = -1;
}

void Colony::InitMapCells() {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            ResetCell(col, row);
            PlaceBuilding(col, row);
        }
    }
}

void Colony::ClearColonists() {
    colonists_.clear();
    colonists_.shrink_to_fit();
    colonistCount_ = 0;
    living_.clear();
    living_.shrink_to_fit();
}

void Colony::RebuildLiving() {
    living_.clear();
    for (std::int32_t slot = 1; slot <= colonistCount_; ++slot) {
        if (colonists_[slot].Alive == 1) {
            living_.push_back(slot);
        }
    }
}

void Colony::Restore(ColonyState&& state) {
    counters_ = state.counters;
    colonists_ = std::move(state.colonists);
    colonistCount_ = colonists_.empty() ? 0 : static_cast<std::int32_t>(colonists_.size()) - 1;
    RebuildLiving();
    map_ = state.map;
    housingCapacity_ = state.housingCapacity;
    housedCount_ = state.housedCount;
    selCol_ = state.selCol;
    selRow_ = state.selRow;
    pendingCommand_ = state.pendingCommand;
    setupMode_ = state.setupMode;
    censusIndex_ = state.censusIndex;
    dialogOccupied_ = state.dialogOccupied;
    dialogIncome_ = state.dialogIncome;
    log_ = std::move(state.log);
    chronicle_ = std::move(state.chronicle);
}

ColonyState Colony::TakeState() {
    ColonyState s;
    s.counters = counters_;
    s.colonists = std::move(colonists_);
    s.map = map_;
    s.housingCapacity = housingCapacity_;
    s.housedCount = housedCount_;
    s.selCol = selCol_;
    s.selRow = selRow_;
    s.pendingCommand = pendingCommand_;
    s.setupMode = setupMode_;
    s.censusIndex = censusIndex_;
    s.dialogOccupied = dialogOccupied_;
    s.dialogIncome = dialogIncome_;
    s.log = std::move(log_);
    s.chronicle = std::move(chronicle_);
    Restore(ColonyState{});
    counters_.God = -1;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            ResetCell(col, row);
        }
    }
    return s;
}

void Colony::ResetCensusIndex() {
    censusIndex_ = 1;
}

void Colony::Append(std::string_view line) {
    log_.emplace_back(line);
    view_.AppendLog(log_.back());
}

void Colony::ClearLog() {
    log_.clear();
    view_.ClearLog();
}

std::string CounterText(CounterId id, std::int32_t value) {
    switch (id) {
    case CounterId::God:
        return value < 0 ? std::string(text::kNoYearYet)
                         : std::to_string(value) + std::string(text::kYearSuffix);
    case CounterId::KChelSV:
        return std::string(text::kFreePeoplePrefix) + std::to_string(value);
    case CounterId::KBOMG:
        return std::string(text::kHomelessPrefix) + std::to_string(value);
    case CounterId::Deti:
        return std::string(text::kChildrenPrefix) + std::to_string(value);
    default:
        return std::to_string(value);
    }
}

void Colony::RefreshCounters() {
    for (int i = 0; i < kCounterCount; ++i) {
        const auto id = static_cast<CounterId>(i);
        view_.SetCounterText(id, CounterText(id, counters_.Get(id)));
    }
}

} // namespace colony
