/*
 * Compares the figures a colony keeps with the same figures counted afresh from its records and
 * its map, and words a mismatch for the player. The colonists are counted first, by TallyOf or by
 * a caller that brings its own tally; Check then sets the counters against that tally, walks the
 * cells and ends with the totals of each building kind and the housing. The findings gather in a
 * Report up to a limit, which is 1 where only the first matters. BrokenRuleText works apart from
 * this, on a single finding. The state is only read.
 */
#include "consistency.h"

#include "catalogue.h"
#include "rules.h"
#include "texts.h"
#include "tr.h"

#include <array>
#include <string>

namespace colony {

namespace {

// Keeps the first limit_ findings and drops later ones, so Check can run through all its rules
// without asking whether there is room. Take moves the list out and therefore comes last.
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

// The three makers below set only what identifies the broken rule; the figures stay 0 until Equal
// or the caller fills them in.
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

ColonistTally TallyOf(const ColonyState& s, std::size_t limit) {
    ColonistTally tally(limit);
    const std::int32_t count = s.ColonistCount();
    // Stops at the limit, which leaves the counts partial. Comparing them with the counters then
    // adds no false finding, because the tally's own broken rules already fill a Report of the
    // same limit.
    for (std::int32_t slot = 1; slot <= count && !tally.Full(); ++slot) {
        tally.Add(slot, s.colonists[static_cast<std::size_t>(slot)]);
    }
    return tally;
}

std::vector<BrokenRule> Check(const ColonyState& s, std::optional<OpenDialog> dialog,
                              std::size_t limit, const ColonistTally& tally) {
    Report r(limit);
    const ColonyCounters& c = s.counters;
    // The records' findings go in first, so FirstBrokenRule names a faulty record before any total
    // that is wrong because of it.
    for (const BrokenRule& broken : tally.Broken()) {
        r.Fail(broken);
    }
    // In these comparisons the figure the state keeps is the actual one and the count from the
    // records is the expected one.
    r.Equal(Of(RuleId::FreePeople), c[CounterId::KChelSV], tally.Idle());
    r.Equal(Of(RuleId::Living), c[CounterId::KChelovek], tally.Living());
    r.Equal(Of(RuleId::Children), c[CounterId::Deti], tally.Children());
    r.Equal(Of(RuleId::Homeless), c[CounterId::KBOMG], tally.Homeless());
    r.Equal(Of(RuleId::Housed), s.housedCount, tally.Housed());

    std::array<std::int32_t, bkQuarry + 1> buildings{};
    // Summed in 64 bits: a cell that breaks its own rules is still added, and its figure may be
    // very large.
    std::array<std::int64_t, bkQuarry + 1> taken{};
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = s.map[col][row];
            // Such a kind would index past both arrays and has no catalogue entry for CellProblem
            // to read, so the cell is reported and left out of every count.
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
            // The cell itself has been checked above with its stored figures; an open dialog adds
            // a check of the working copy, so one cell can give two findings.
            const bool open = dialog && dialog->col == col && dialog->row == row;
            if (open) {
                if (auto broken = DialogCopyProblem(s, *dialog)) {
                    r.Fail(*broken);
                }
            }
            if (IsProducing(cell.Kind)) {
                // While the dialog is open the workers' trades follow its working copy, not the
                // cell. If the cell stores 3 places taken and the copy has 4, then 4 are added
                // here and the living workers of the trade must account for all 4.
                taken[cell.Kind] += open ? s.dialogOccupied : cell.Occupied;
            }
        }
    }
    for (const Kind kind : kBuildingKinds) {
        r.Equal(OfKind(RuleId::BuildingCounter, kind), c[Catalogue(kind).counter], buildings[kind]);
    }
    for (const Kind kind : kProducingKinds) {
        // Here both sides are counted, places on the map against workers in the records; no
        // counter of the state is involved.
        r.Equal(OfKind(RuleId::WorkersOfTrade, kind), taken[kind], tally.Workers(kind));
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

// Returns only the first problem found, in the order of the tests. The kind must be in the
// catalogue, since its rate is looked up. The finding starts as CellIncome, and the two earlier
// tests overwrite the rule when they fail.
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
    // From here Occupied lies between 0 and Places. At a rate of 5, 4 places taken require an
    // Income of 20, and a cell with nobody at work must have 0.
    const std::int32_t income = WrapMul(cell.Occupied, Catalogue(cell.Kind).rate);
    if (cell.Income != income) {
        b.actual = cell.Income;
        b.expected = income;
        return b;
    }
    return std::nullopt;
}

std::optional<BrokenRule> DialogCopyProblem(const ColonyState& s, OpenDialog dialog) {
    // Kind and Places come from the cell; the dialog has its own version of only the two figures
    // replaced below.
    TCell copy = s.map[dialog.col][dialog.row];
    copy.Occupied = s.dialogOccupied;
    copy.Income = s.dialogIncome;
    return CellProblem(copy, dialog.col, dialog.row, true);
}

std::vector<BrokenRule> BrokenRules(const ColonyState& state, std::optional<OpenDialog> dialog,
                                    std::size_t limit) {
    return Check(state, dialog, limit, TallyOf(state, limit));
}

std::optional<BrokenRule> FirstBrokenRule(const ColonyState& state,
                                          std::optional<OpenDialog> dialog) {
    // With a limit of 1 the walk over the colonists ends at the first faulty record.
    return First(Check(state, dialog, 1, TallyOf(state, 1)));
}

std::optional<BrokenRule> FirstBrokenRule(const ColonyState& state,
                                          std::optional<OpenDialog> dialog,
                                          const ColonistTally& tally) {
    return First(Check(state, dialog, 1, tally));
}

namespace {

std::string AsItIs(std::string_view /*context*/, std::string_view source) {
    return std::string(source);
}

} // namespace

std::string WithValues(std::string text, const std::vector<std::string>& values) {
    char marker[] = "%0";
    for (const std::string& value : values) {
        ++marker[1]; // never past %9
        // Replaces every occurrence of the marker and resumes after the inserted value, so a value
        // that contains its own marker cannot loop forever. "клетка %1,%2" with 3 and 7 becomes
        // "клетка 3,7".
        for (std::size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + value.size())) {
            text.replace(at, 2, value);
        }
    }
    return text;
}

// The slot, cell and title phrases are prepared before the rule is known; each case then picks the
// ones it needs, and those for fields the rule left at 0 go unused.
std::string BrokenRuleText(const BrokenRule& b, Words words) {
    if (words == nullptr) {
        words = &AsItIs;
    }
    const auto told = [words](const char* source) { return words(kFilesContext, source); };
    const std::string actual = std::to_string(b.actual);
    const std::string expected = std::to_string(b.expected);
    const std::string slot =
        WithValues(told(OLMARA_TR("files", "запись %1")), {std::to_string(b.slot)});
    const std::string cell =
        WithValues(b.inDialog ? told(OLMARA_TR("files", "окно постройки на клетке %1,%2"))
                              : told(OLMARA_TR("files", "клетка %1,%2")),
                   {std::to_string(b.col), std::to_string(b.row)});
    // Guards the catalogue lookups: a kind outside the buildings is shown as "?" instead of being
    // looked up.
    const bool building = b.kind >= bkHouse && b.kind <= bkQuarry;
    const auto quoted = [&told](const std::string& name) {
        return WithValues(told(OLMARA_TR("files", "«%1»")), {name});
    };
    // Building titles and trade names are translated under their own contexts, "buildings" and
    // "census", while the sentences around them use kFilesContext.
    const std::string title =
        building ? quoted(words("buildings", Catalogue(b.kind).title.Utf8())) : "?";
    switch (b.rule) {
    case RuleId::DeadNotBuried:
        return WithValues(told(OLMARA_TR("files", "%1: умерший не похоронен как мертвец")), {slot});
    case RuleId::AliveButBuried:
        return WithValues(told(OLMARA_TR("files", "%1: живой, но с годом похорон")), {slot});
    case RuleId::ChildByJobOrAge:
        return WithValues(
            told(OLMARA_TR("files", "%1: ребёнок по занятию или по возрасту, но не по обоим")),
            {slot});
    case RuleId::WorkerNotHousedAdult:
        return WithValues(told(OLMARA_TR("files", "%1: работает, не будучи взрослым с домом")),
                          {slot});
    case RuleId::FreePeople:
        return WithValues(
            told(OLMARA_TR("files", "свободных человек %1, а взрослых нахлебников с домом %2")),
            {actual, expected});
    case RuleId::Living:
        return WithValues(told(OLMARA_TR("files", "численность населения %1, а живых %2")),
                          {actual, expected});
    case RuleId::Children:
        return WithValues(told(OLMARA_TR("files", "детей в колонии %1, а живых детей %2")),
                          {actual, expected});
    case RuleId::Homeless:
        return WithValues(told(OLMARA_TR("files", "БОМЖей %1, а живых без дома %2")),
                          {actual, expected});
    case RuleId::Housed:
        return WithValues(told(OLMARA_TR("files", "живущих в домах %1, а живых с домом %2")),
                          {actual, expected});
    case RuleId::CellKind:
        return WithValues(told(OLMARA_TR("files", "%1: вид постройки %2")), {cell, actual});
    case RuleId::OccupiedWithoutPlaces:
        return WithValues(
            told(OLMARA_TR("files", "%1: занято %2 мест в постройке без рабочих мест")),
            {cell, actual});
    // For this rule expected holds the cell's Places, the upper bound, and not a figure that
    // Occupied should equal.
    case RuleId::PlacesTaken:
        return WithValues(told(OLMARA_TR("files", "%1: занято %2 из %3 мест")),
                          {cell, actual, expected});
    case RuleId::CellIncome:
        return WithValues(told(OLMARA_TR("files", "%1: доход %2, а не %3")),
                          {cell, actual, expected});
    case RuleId::BuildingCounter:
        return WithValues(told(OLMARA_TR("files", "построек %1 по счётчику %2, а на карте %3")),
                          {title, actual, expected});
    case RuleId::WorkersOfTrade:
        return WithValues(
            told(OLMARA_TR("files", "в постройках %1 занято мест %2, а работников %3 %4")),
            {title, actual,
             quoted(building ? words("census", Catalogue(b.kind).trade.Utf8()) : "?"), expected});
    case RuleId::HousingCapacity:
        return WithValues(told(OLMARA_TR("files", "мест в домах %1, а по числу домов %2")),
                          {actual, expected});
    }
    // Every named rule returns from the switch, so only a value outside the enumeration gets here,
    // and it is shown by its number.
    return WithValues(told(OLMARA_TR("files", "правило %1")),
                      {std::to_string(static_cast<int>(b.rule))});
}

} // namespace colony
