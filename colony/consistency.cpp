#include "consistency.h"

#include "catalogue.h"
#include "rules.h"
#include "texts.h"

#include <array>
#include <string>
#include <type_traits>

namespace colony {

namespace {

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

std::vector<std::string> Check(const ColonyState& s, std::optional<OpenDialog> dialog,
                               std::size_t limit) {
    Report r(limit);
    const ColonyCounters& c = s.counters;
    const std::int32_t count = s.ColonistCount();

    std::int32_t living = 0, children = 0, homeless = 0, housed = 0, idle = 0;
    std::array<std::int32_t, bkQuarry + 1> workers{};
    for (std::int32_t slot = 1; slot <= count && !r.Full(); ++slot) {
        const TColonist& p = s.colonists[static_cast<std::size_t>(slot)];
        const auto who = [slot] { return "slot " + std::to_string(slot); };
        if (p.Job == text::kIdle && p.Age >= kAdultAge && p.Homeless == 0) {
            ++idle;
        }
        if (p.Alive != 1) {
            if (!(p.Job == text::kDead) || p.BuriedYear < 1) {
                r.Fail(who() + " is dead but not buried as such");
            }
            continue;
        }
        ++living;
        children += p.Age < kAdultAge ? 1 : 0;
        homeless += p.Homeless == 1 ? 1 : 0;
        housed += p.Homeless == 0 ? 1 : 0;
        if (p.BuriedYear != 0) {
            r.Fail(who() + " is alive with a year of burial");
        }
        if ((p.Job == text::kChild) != (p.Age < kAdultAge)) {
            r.Fail(who() + " is a child by job or by age but not both");
        }
        for (int kind = bkField; kind <= bkQuarry; ++kind) {
            if (p.Job == Catalogue(kind).trade) {
                ++workers[kind];
                if (p.Age < kAdultAge || p.Homeless != 0) {
                    r.Fail(who() + " works without being a housed adult");
                }
            }
        }
    }
    r.Equal("KChelSV against idle candidates", c.KChelSV, idle);
    r.Equal("KChelovek against the living", c.KChelovek, living);
    r.Equal("Deti against living children", c.Deti, children);
    r.Equal("KBOMG against living homeless", c.KBOMG, homeless);
    r.Equal("HousedCount against the living with a home", s.housedCount, housed);

    std::array<std::int32_t, bkQuarry + 1> buildings{};
    std::array<std::int64_t, bkQuarry + 1> taken{};
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = s.map[col][row];
            if (cell.Kind > bkQuarry) {
                r.Fail(CellName(col, row) + " holds kind " + std::to_string(cell.Kind));
                continue;
            }
            ++buildings[cell.Kind];
            const bool open = dialog && dialog->col == col && dialog->row == row;
            const std::int32_t occupied = open ? s.dialogOccupied : cell.Occupied;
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
                c.Get(Catalogue(kind).counter), buildings[kind]);
    }
    for (int kind = bkField; kind <= bkQuarry; ++kind) {
        r.Equal(
            [kind] {
                return Catalogue(kind).title.Utf8() + " places taken against living " +
                       Catalogue(kind).trade.Utf8();
            },
            taken[kind], static_cast<std::int64_t>(workers[kind]));
    }
    r.Equal("HousingCapacity against the houses", s.housingCapacity,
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

std::vector<std::string> BrokenRules(const ColonyState& state, std::optional<OpenDialog> dialog,
                                     std::size_t limit) {
    return Check(state, dialog, limit);
}

std::optional<std::string> FirstBrokenRule(const ColonyState& state,
                                           std::optional<OpenDialog> dialog) {
    return First(Check(state, dialog, 1));
}

} // namespace colony
