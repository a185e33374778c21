#include "consistency.h"

#include "catalogue.h"
#include "rules.h"
#include "texts.h"

#include <array>
#include <string>

namespace colony {

namespace {

class Report {
public:
    explicit Report(std::size_t limit) : limit_(limit) {}

    // A rule that ties a figure to what it counts: broken when they differ.
    void Equal(BrokenRule where, std::int64_t actual, std::int64_t expected) {
        if (actual != expected) {
            where.actual = actual;
            where.expected = expected;
            Fail(where);
        }
    }
    void Fail(const BrokenRule& broken) {
        if (!Full()) {
            broken_.push_back(broken);
        }
    }
    bool Full() const { return broken_.size() >= limit_; }
    std::vector<BrokenRule> Take() { return std::move(broken_); }

private:
    std::size_t limit_;
    std::vector<BrokenRule> broken_;
};

BrokenRule OfSlot(RuleId rule, std::int32_t slot) {
    BrokenRule b;
    b.rule = rule;
    b.slot = slot;
    return b;
}
BrokenRule OfCell(RuleId rule, int col, int row) {
    BrokenRule b;
    b.rule = rule;
    b.col = col;
    b.row = row;
    return b;
}
BrokenRule OfKind(RuleId rule, int kind) {
    BrokenRule b;
    b.rule = rule;
    b.kind = kind;
    return b;
}
BrokenRule Of(RuleId rule) {
    BrokenRule b;
    b.rule = rule;
    return b;
}

// What a colonist's job means to the rules, found with one pass over the texts: a trade's
// building kind, or one of the codes below. Comparing each text in every rule cost a colonist up
// to seven comparisons on a large load.
constexpr int kOtherJob = -1;
constexpr int kIdleJob = -2;
constexpr int kChildJob = -3;
constexpr int kDeadJob = -4;

int JobCode(const JobString& job) {
    // The dead first: a colony's census holds every colonist who ever lived, and most have died.
    if (job == text::kDead) {
        return kDeadJob;
    }
    if (job == text::kIdle) {
        return kIdleJob;
    }
    if (job == text::kChild) {
        return kChildJob;
    }
    for (const Kind kind : kProducingKinds) {
        if (job == Catalogue(kind).trade) {
            return kind;
        }
    }
    return kOtherJob;
}

std::vector<BrokenRule> Check(const ColonyState& s, std::optional<OpenDialog> dialog,
                              std::size_t limit) {
    Report r(limit);
    const ColonyCounters& c = s.counters;
    const std::int32_t count = s.ColonistCount();

    std::int32_t living = 0, children = 0, homeless = 0, housed = 0, idle = 0;
    std::array<std::int32_t, bkQuarry + 1> workers{};
    for (std::int32_t slot = 1; slot <= count && !r.Full(); ++slot) {
        const TColonist& p = s.colonists[static_cast<std::size_t>(slot)];
        const int job = JobCode(p.Job);
        if (job == kIdleJob && p.Age >= kAdultAge && p.Homeless == 0) {
            ++idle;
        }
        if (p.Alive != 1) {
            if (job != kDeadJob || p.BuriedYear < 1) {
                r.Fail(OfSlot(RuleId::DeadNotBuried, slot));
            }
            continue;
        }
        ++living;
        children += p.Age < kAdultAge ? 1 : 0;
        homeless += p.Homeless == 1 ? 1 : 0;
        housed += p.Homeless == 0 ? 1 : 0;
        if (p.BuriedYear != 0) {
            r.Fail(OfSlot(RuleId::AliveButBuried, slot));
        }
        if ((job == kChildJob) != (p.Age < kAdultAge)) {
            r.Fail(OfSlot(RuleId::ChildByJobOrAge, slot));
        }
        if (job >= bkField) {
            ++workers[static_cast<std::size_t>(job)];
            if (p.Age < kAdultAge || p.Homeless != 0) {
                r.Fail(OfSlot(RuleId::WorkerNotHousedAdult, slot));
            }
        }
    }
    r.Equal(Of(RuleId::FreePeople), c[CounterId::KChelSV], idle);
    r.Equal(Of(RuleId::Living), c[CounterId::KChelovek], living);
    r.Equal(Of(RuleId::Children), c[CounterId::Deti], children);
    r.Equal(Of(RuleId::Homeless), c[CounterId::KBOMG], homeless);
    r.Equal(Of(RuleId::Housed), s.housedCount, housed);

    std::array<std::int32_t, bkQuarry + 1> buildings{};
    std::array<std::int64_t, bkQuarry + 1> taken{};
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = s.map[col][row];
            if (cell.Kind > bkQuarry) {
                BrokenRule b = OfCell(RuleId::CellKind, col, row);
                b.actual = cell.Kind;
                r.Fail(b);
                continue;
            }
            ++buildings[cell.Kind];
            if (auto broken = CellProblem(cell, col, row)) {
                r.Fail(*broken);
            }
            const bool open = dialog && dialog->col == col && dialog->row == row;
            if (open) {
                if (auto broken = DialogCopyProblem(s, *dialog)) {
                    r.Fail(*broken);
                }
            }
            if (IsProducing(cell.Kind)) {
                taken[cell.Kind] += open ? s.dialogOccupied : cell.Occupied;
            }
        }
    }
    for (const Kind kind : kBuildingKinds) {
        r.Equal(OfKind(RuleId::BuildingCounter, kind), c[Catalogue(kind).counter], buildings[kind]);
    }
    for (const Kind kind : kProducingKinds) {
        r.Equal(OfKind(RuleId::WorkersOfTrade, kind), taken[kind], workers[kind]);
    }
    r.Equal(Of(RuleId::HousingCapacity), s.housingCapacity, buildings[bkHouse] * kHouseResidents);
    return r.Take();
}

std::optional<BrokenRule> First(const std::vector<BrokenRule>& broken) {
    if (broken.empty()) {
        return std::nullopt;
    }
    return broken.front();
}

} // namespace

std::optional<BrokenRule> CellProblem(const TCell& cell, int col, int row, bool inDialog) {
    BrokenRule b = OfCell(RuleId::CellIncome, col, row);
    b.inDialog = inDialog;
    if (!IsProducing(cell.Kind) && cell.Occupied != 0) {
        b.rule = RuleId::OccupiedWithoutPlaces;
        b.actual = cell.Occupied;
        return b;
    }
    if (cell.Occupied < 0 || cell.Occupied > cell.Places) {
        b.rule = RuleId::PlacesTaken;
        b.actual = cell.Occupied;
        b.expected = cell.Places;
        return b;
    }
    const std::int32_t income = WrapMul(cell.Occupied, Catalogue(cell.Kind).rate);
    if (cell.Income != income) {
        b.actual = cell.Income;
        b.expected = income;
        return b;
    }
    return std::nullopt;
}

std::optional<BrokenRule> DialogCopyProblem(const ColonyState& s, OpenDialog dialog) {
    TCell copy = s.map[dialog.col][dialog.row];
    copy.Occupied = s.dialogOccupied;
    copy.Income = s.dialogIncome;
    return CellProblem(copy, dialog.col, dialog.row, true);
}

std::vector<BrokenRule> BrokenRules(const ColonyState& state, std::optional<OpenDialog> dialog,
                                    std::size_t limit) {
    return Check(state, dialog, limit);
}

std::optional<BrokenRule> FirstBrokenRule(const ColonyState& state,
                                          std::optional<OpenDialog> dialog) {
    return First(Check(state, dialog, 1));
}

std::string BrokenRuleText(const BrokenRule& b) {
    const std::string actual = std::to_string(b.actual);
    const std::string expected = std::to_string(b.expected);
    const std::string slot = "запись " + std::to_string(b.slot);
    const std::string cell = (b.inDialog ? "окно постройки на клетке " : "клетка ") +
                             std::to_string(b.col) + "," + std::to_string(b.row);
    const bool building = b.kind >= bkHouse && b.kind <= bkQuarry;
    const std::string title = building ? "«" + Catalogue(b.kind).title.Utf8() + "»" : "?";
    switch (b.rule) {
    case RuleId::DeadNotBuried:
        return slot + ": умерший не похоронен как мертвец";
    case RuleId::AliveButBuried:
        return slot + ": живой, но с годом похорон";
    case RuleId::ChildByJobOrAge:
        return slot + ": ребёнок по занятию или по возрасту, но не по обоим";
    case RuleId::WorkerNotHousedAdult:
        return slot + ": работает, не будучи взрослым с домом";
    case RuleId::FreePeople:
        return "свободных человек " + actual + ", а взрослых нахлебников с домом " + expected;
    case RuleId::Living:
        return "численность населения " + actual + ", а живых " + expected;
    case RuleId::Children:
        return "детей в колонии " + actual + ", а живых детей " + expected;
    case RuleId::Homeless:
        return "БОМЖей " + actual + ", а живых без дома " + expected;
    case RuleId::Housed:
        return "живущих в домах " + actual + ", а живых с домом " + expected;
    case RuleId::CellKind:
        return cell + ": вид постройки " + actual;
    case RuleId::OccupiedWithoutPlaces:
        return cell + ": занято " + actual + " мест в постройке без рабочих мест";
    case RuleId::PlacesTaken:
        return cell + ": занято " + actual + " из " + expected + " мест";
    case RuleId::CellIncome:
        return cell + ": доход " + actual + ", а не " + expected;
    case RuleId::BuildingCounter:
        return "построек " + title + " по счётчику " + actual + ", а на карте " + expected;
    case RuleId::WorkersOfTrade:
        return "в постройках " + title + " занято мест " + actual + ", а работников «" +
               (building ? Catalogue(b.kind).trade.Utf8() : std::string("?")) + "» " + expected;
    case RuleId::HousingCapacity:
        return "мест в домах " + actual + ", а по числу домов " + expected;
    }
    return "правило " + std::to_string(static_cast<int>(b.rule));
}

} // namespace colony
