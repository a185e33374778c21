// The book-keeping that must hold between any two actions of the player: what the tests check
// after every action and what a loaded game must satisfy before it is played on.
#pragma once

#include "catalogue.h"
#include "rules.h"
#include "state.h"
#include "texts.h"

#include <array>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colony {

// The cell whose copy the building dialog holds while it is open.
struct OpenDialog {
    int col = 0;
    int row = 0;
};

// A rule of the book-keeping, by what it ties together.
enum class RuleId : std::uint8_t {
    DeadNotBuried,         // slot: dead, but not buried as the dead are
    AliveButBuried,        // slot: alive with a year of burial
    ChildByJobOrAge,       // slot: a child by its job or by its age, not by both
    WorkerNotHousedAdult,  // slot: works without being an adult with a home
    FreePeople,            // KChelSV against the idle adults with a home
    Living,                // KChelovek against the living
    Children,              // Deti against the living children
    Homeless,              // KBOMG against the living homeless
    Housed,                // HousedCount against the living with a home
    CellKind,              // cell: a kind that is no building (actual)
    OccupiedWithoutPlaces, // cell or its dialog: places taken in a house or a granary
    PlacesTaken,           // cell or its dialog: places taken (actual) beyond 0 to its places
    CellIncome,            // cell or its dialog: Income against Occupied times the rate
    BuildingCounter,       // kind: its counter against its cells on the map
    WorkersOfTrade,        // kind: places taken on its cells against the living of its trade
    HousingCapacity,       // HousingCapacity against the houses
};

// One broken rule with its figures; the fields a rule does not name stay 0.
struct BrokenRule {
    RuleId rule = RuleId::FreePeople;
    std::int32_t slot = 0;
    int col = 0;
    int row = 0;
    int kind = 0;
    std::int64_t actual = 0;
    std::int64_t expected = 0;
    bool inDialog = false; // the cell's rule broken by the dialog's working copy of it
    bool operator==(const BrokenRule&) const = default;
};

// The context of the catalogue that holds the texts of a file refused.
inline constexpr std::string_view kFilesContext = "files";
// A marked text in the player's language, which the front end supplies; none leaves it Russian.
using Words = std::string (*)(std::string_view context, std::string_view source);

// `text` with %1, %2, ... given `values` in turn.
std::string WithValues(std::string text, const std::vector<std::string>& values);

// The rule in the player's words, with its figures.
std::string BrokenRuleText(const BrokenRule& broken, Words words = nullptr);

// The rules of one cell's figures, of a kind that is in the catalogue: places taken within its
// workplaces, none in a house or a granary, and Income what they make. They hold for every cell
// at all times, and for the dialog's working copy of its cell (`inDialog`), which the cell takes
// over on "Ок!".
std::optional<BrokenRule> CellProblem(const TCell& cell, int col, int row, bool inDialog = false);
// The dialog's working copy of its cell, held to the cell's rules.
std::optional<BrokenRule> DialogCopyProblem(const ColonyState& state, OpenDialog dialog);

// The colonists' part of the rules, taken a record at a time in slot order: the counts the
// colony's figures are held to, and the first `limit` records' rules broken. The reader adds each
// record as it reads it, while it is still in the cache, instead of walking them all once more.
class ColonistTally {
public:
    explicit ColonistTally(std::size_t limit = 1) : limit_(limit) {}

    void Add(std::int32_t slot, const TColonist& p) {
        // Past the limit the rest would tell nothing more.
        if (Full()) {
            return;
        }
        const int job = JobCode(p.Job);
        const bool adult = p.Age >= kAdultAge;
        if (job == kIdleJob && adult && p.Homeless == 0) {
            ++idle_;
        }
        if (p.Alive != 1) {
            if (job != kDeadJob || p.BuriedYear < 1) {
                Fail(RuleId::DeadNotBuried, slot);
            }
            return;
        }
        ++living_;
        children_ += adult ? 0 : 1;
        homeless_ += p.Homeless == 1 ? 1 : 0;
        housed_ += p.Homeless == 0 ? 1 : 0;
        if (p.BuriedYear != 0) {
            Fail(RuleId::AliveButBuried, slot);
        }
        if ((job == kChildJob) == adult) {
            Fail(RuleId::ChildByJobOrAge, slot);
        }
        if (job >= bkField) {
            ++workers_[static_cast<std::size_t>(job)];
            if (!adult || p.Homeless != 0) {
                Fail(RuleId::WorkerNotHousedAdult, slot);
            }
        }
    }

    bool Full() const { return broken_.size() >= limit_; }
    const std::vector<BrokenRule>& Broken() const { return broken_; }
    std::int32_t Idle() const { return idle_; }
    std::int32_t Living() const { return living_; }
    std::int32_t Children() const { return children_; }
    std::int32_t Homeless() const { return homeless_; }
    std::int32_t Housed() const { return housed_; }
    std::int32_t Workers(int kind) const { return workers_[static_cast<std::size_t>(kind)]; }

private:
    // What a job means to the rules, found with one pass over the texts: a trade's building
    // kind, or one of the codes below. Comparing each text in every rule cost a colonist up to
    // seven comparisons on a large load.
    static constexpr int kOtherJob = -1;
    static constexpr int kIdleJob = -2;
    static constexpr int kChildJob = -3;
    static constexpr int kDeadJob = -4;

    static int JobCode(const JobString& job) {
        // The dead first: a colony's census holds every colonist who ever lived, and most have
        // died.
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

    void Fail(RuleId rule, std::int32_t slot) {
        BrokenRule b;
        b.rule = rule;
        b.slot = slot;
        if (!Full()) {
            broken_.push_back(b);
        }
    }

    std::size_t limit_;
    std::vector<BrokenRule> broken_;
    std::int32_t living_ = 0, children_ = 0, homeless_ = 0, housed_ = 0, idle_ = 0;
    std::array<std::int32_t, bkQuarry + 1> workers_{};
};

// The rules broken, in the order checked, at most `limit` of them:
//  - every record is dead and buried as such, or alive, unburied, a child by job and age alike,
//    and working only as an adult with a home;
//  - KChelSV equals the idle candidates (idle, adult, with a home);
//  - every cell, and the dialog's copy of its cell, keeps CellProblem's rules;
//  - for each producing kind, the places taken on its cells (the dialog's copy in place of
//    its cell while it is open) equal the living workers of that trade, all adult and housed;
//  - population, children, homeless, housing and the six building counters match the records
//    and the map; houses and granaries count no workers.
std::vector<BrokenRule> BrokenRules(const ColonyState& state, std::optional<OpenDialog> dialog,
                                    std::size_t limit);

// The first broken rule, or nothing when the state is in step.
std::optional<BrokenRule> FirstBrokenRule(const ColonyState& state,
                                          std::optional<OpenDialog> dialog = std::nullopt);
// The same, with the state's colonists already in `tally`, every one of them in slot order.
std::optional<BrokenRule> FirstBrokenRule(const ColonyState& state,
                                          std::optional<OpenDialog> dialog,
                                          const ColonistTally& tally);

} // namespace colony
