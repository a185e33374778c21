#include "consistency.h"

#include <array>
#include <string>
#include <type_traits>

namespace colony {

namespace {

std::int32_t BuildingCounter(const ColonyCounters& c, int kind) {
    switch (kind) {
    case bkHouse:
        return c.KHoom;
    case bkGranary:
        return c.KZakroma;
    case bkField:
        return c.KPole;
    case bkLodge:
        return c.KStorogka;
    case bkSawmill:
        return c.KLesopilka;
    default:
        return c.KKamenolomny;
    }
}

class Report {
public:
    explicit Report(std::size_t limit) : limit_(limit) {}

    // `what` is a text or, where building it on every check would cost, a function making it.
    template <typename Name, typename A, typename B> void Equal(Name&& what, A actual, B expected) {
        if (actual != expected && !Full()) {
            std::string line;
            if constexpr (std::is_invocable_v<Name>) {
                line = what();
            } else {
                line = what;
            }
            line += ": " + std::to_string(actual) + ", expected " + std::to_string(expected);
            broken_.push_back(std::move(line));
        }
    }
    void Fail(const std::string& what) {
        if (!Full()) {
            broken_.push_back(what);
        }
    }
    bool Full() const { return broken_.size() >= limit_; }
    std::vector<std::string> Take() { return std::move(broken_); }

private:
    std::size_t limit_;
    std::vector<std::string> broken_;
};

std::string CellName(int col, int row) {
    return "cell " + std::to_string(col) + "," + std::to_string(row);
}

// What the rules read of a colony, from the colony itself or from a state about to become one.
class FromColony {
public:
    explicit FromColony(const Colony& colony) : colony_(colony) {}
    const ColonyCounters& Counters() const { return colony_.Counters(); }
    const std::vector<TColonist>& Colonists() const { return colony_.Colonists(); }
    std::int32_t ColonistCount() const { return colony_.ColonistCount(); }
    const TColonist& Colonist(std::int32_t slot) const { return colony_.Colonist(slot); }
    const TCell& Map(int col, int row) const { return colony_.Map(col, row); }
    std::int32_t HousingCapacity() const { return colony_.HousingCapacity(); }
    std::int32_t HousedCount() const { return colony_.HousedCount(); }
    std::int32_t DialogOccupied() const { return colony_.DialogOccupied(); }

private:
    const Colony& colony_;
};

// The same of a state, counted as Colony::Restore counts it.
class FromState {
public:
    explicit FromState(const ColonyState& s) : s_(s) {}
    const ColonyCounters& Counters() const { return s_.counters; }
    const std::vector<TColonist>& Colonists() const { return s_.colonists; }
    std::int32_t ColonistCount() const {
        return s_.colonists.empty() ? 0 : static_cast<std::int32_t>(s_.colonists.size()) - 1;
    }
    const TColonist& Colonist(std::int32_t slot) const {
        return s_.colonists[static_cast<std::size_t>(slot)];
    }
    const TCell& Map(int col, int row) const { return s_.map[col][row]; }
    std::int32_t HousingCapacity() const { return s_.housingCapacity; }
    std::int32_t HousedCount() const { return s_.housedCount; }
    std::int32_t DialogOccupied() const { return s_.dialogOccupied; }

private:
    const ColonyState& s_;
};

template <typename Source>
std::vector<std::string> Check(const Source& colony, std::optional<OpenDialog> dialog,
                               std::size_t limit) {
    Report r(limit);
    const ColonyCounters& c = colony.Counters();
    const std::int32_t count = colony.ColonistCount();
    // Before the first colony the array is empty, not even slot 0.
    const auto slots = static_cast<std::int32_t>(colony.Colonists().size());
    if (slots != count + 1 && !(slots == 0 && count == 0)) {
        r.Fail("the array holds " + std::to_string(colony.Colonists().size()) +
               " slots for ColonistCount " + std::to_string(count));
        return r.Take();
    }

    std::int32_t living = 0, children = 0, homeless = 0, housed = 0, idle = 0;
    std::array<std::int32_t, bkQuarry + 1> workers{};
    for (std::int32_t slot = 1; slot <= count && !r.Full(); ++slot) {
        const TColonist& p = colony.Colonist(slot);
        const auto who = [slot] { return "slot " + std::to_string(slot); };
        if (p.Job == text::kIdle && p.Age >= 16 && p.Homeless == 0) {
            ++idle;
        }
        if (p.Alive != 1) {
            if (!(p.Job == text::kDead) || p.BuriedYear < 1) {
                r.Fail(who() + " is dead but not buried as such");
            }
            continue;
        }
        ++living;
        children += p.Age < 16 ? 1 : 0;
        homeless += p.Homeless == 1 ? 1 : 0;
        housed += p.Homeless == 0 ? 1 : 0;
        if (p.BuriedYear != 0) {
            r.Fail(who() + " is alive with a year of burial");
        }
        if ((p.Job == text::kChild) != (p.Age < 16)) {
            r.Fail(who() + " is a child by job or by age but not both");
        }
        for (int kind = bkField; kind <= bkQuarry; ++kind) {
            if (p.Job == Catalogue(kind).trade) {
                ++workers[kind];
                if (p.Age < 16 || p.Homeless != 0) {
                    r.Fail(who() + " works without being a housed adult");
                }
            }
        }
    }
    r.Equal("KChelSV against idle candidates", c.KChelSV, idle);
    r.Equal("KChelovek against the living", c.KChelovek, living);
    r.Equal("Deti against living children", c.Deti, children);
    r.Equal("KBOMG against living homeless", c.KBOMG, homeless);
    r.Equal("HousedCount against the living with a home", colony.HousedCount(), housed);

    std::array<std::int32_t, bkQuarry + 1> buildings{};
    std::array<std::int64_t, bkQuarry + 1> taken{};
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = colony.Map(col, row);
            if (cell.Kind > bkQuarry) {
                r.Fail(CellName(col, row) + " holds kind " + std::to_string(cell.Kind));
                continue;
            }
            ++buildings[cell.Kind];
            const bool open = dialog && dialog->col == col && dialog->row == row;
            const std::int32_t occupied = open ? colony.DialogOccupied() : cell.Occupied;
            if (!IsProducing(cell.Kind)) {
                r.Equal(
                    [&] {
                        return CellName(col, row) + " Occupied of a building without workplaces";
                    },
                    cell.Occupied, 0);
                continue;
            }
            taken[cell.Kind] += occupied;
            if (occupied < 0 || occupied > cell.Places) {
                r.Fail(CellName(col, row) + " has " + std::to_string(occupied) + " of " +
                       std::to_string(cell.Places) + " places taken");
            }
            if (!dialog) {
                r.Equal([&] { return CellName(col, row) + " Income"; }, cell.Income,
                        WrapMul(cell.Occupied, Catalogue(cell.Kind).rate));
            }
        }
    }
    for (int kind = bkHouse; kind <= bkQuarry; ++kind) {
        r.Equal([kind] { return Catalogue(kind).title.Utf8() + " counter against the map"; },
                BuildingCounter(c, kind), buildings[kind]);
    }
    for (int kind = bkField; kind <= bkQuarry; ++kind) {
        r.Equal(
            [kind] {
                return Catalogue(kind).title.Utf8() + " places taken against living " +
                       Catalogue(kind).trade.Utf8();
            },
            taken[kind], static_cast<std::int64_t>(workers[kind]));
    }
    r.Equal("HousingCapacity against the houses", colony.HousingCapacity(),
            buildings[bkHouse] * kHouseResidents);
    return r.Take();
}

std::optional<std::string> First(std::vector<std::string> broken) {
    if (broken.empty()) {
        return std::nullopt;
    }
    return std::move(broken.front());
}

} // namespace

std::vector<std::string> BrokenRules(const Colony& colony, std::optional<OpenDialog> dialog,
                                     std::size_t limit) {
    return Check(FromColony(colony), dialog, limit);
}

std::optional<std::string> FirstBrokenRule(const Colony& colony, std::optional<OpenDialog> dialog) {
    return First(Check(FromColony(colony), dialog, 1));
}

std::optional<std::string> FirstBrokenRule(const ColonyState& state,
                                           std::optional<OpenDialog> dialog) {
    return First(Check(FromState(state), dialog, 1));
}

} // namespace colony
