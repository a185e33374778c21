// The book-keeping check: each broken rule comes as its code with its figures, and is told to
// the player in Russian.
#include "colony/consistency.h"
#include "colony_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace colony {
namespace {

// Breaks the books of a new colony in one way at a time and checks that FirstBrokenRule names the
// rule with its exact figures. Each case changes the state through the peer; a case with a dialog
// also passes that dialog's cell, so that the dialog's working copy is checked too. Only the first
// broken rule is reported, so a change that upsets several figures expects the one found first.
// The same table then supplies sample rules to the test of the Russian texts, which does not run
// the changes.
struct BreakCase {
    const char* name;
    std::function<void(ColonyTestPeer&)> breakIt;
    BrokenRule first; // the first rule broken, with its figures
    std::optional<OpenDialog> dialog{};
};

// For rules about the whole colony. Slot, cell and kind keep their defaults, and since the test
// compares whole BrokenRule values, the report must leave them unset as well.
BrokenRule Rule(RuleId rule, std::int64_t actual, std::int64_t expected) {
    BrokenRule b;
    b.rule = rule;
    b.actual = actual;
    b.expected = expected;
    return b;
}
BrokenRule AtSlot(RuleId rule, std::int32_t slot) {
    BrokenRule b;
    b.rule = rule;
    b.slot = slot;
    return b;
}
BrokenRule AtCell(RuleId rule, int col, int row, std::int64_t actual, std::int64_t expected) {
    BrokenRule b = Rule(rule, actual, expected);
    b.col = col;
    b.row = row;
    return b;
}
// Works on its own copy of the rule and marks it as found in the dialog's figures, not in the
// cell's.
BrokenRule InDialog(BrokenRule b) {
    b.inDialog = true;
    return b;
}
BrokenRule OfKind(RuleId rule, int kind, std::int64_t actual, std::int64_t expected) {
    BrokenRule b = Rule(rule, actual, expected);
    b.kind = kind;
    return b;
}

// A new colony has 15 idle founders with a home, two houses at (3, 3) and (4, 2), a field at
// (3, 2) and a granary at (2, 2).
const BreakCase kBreaks[] = {
    {"DeadNotBuried", [](ColonyTestPeer& p) { p.Colonists()[2].Alive = 0; },
     AtSlot(RuleId::DeadNotBuried, 2)},
    {"AliveButBuried", [](ColonyTestPeer& p) { p.Colonists()[4].BuriedYear = 3; },
     AtSlot(RuleId::AliveButBuried, 4)},
    {"ChildByJob", [](ColonyTestPeer& p) { p.Colonists()[1].Job = text::kChild; },
     AtSlot(RuleId::ChildByJobOrAge, 1)},
    {"HomelessWorker",
     [](ColonyTestPeer& p) {
         // The change also puts the counts of free and homeless people out of step with their
         // counters, but the rule on the slot itself is reported first.
         p.Colonists()[7].Job = text::kPloughman;
         p.Colonists()[7].Homeless = 1;
     },
     AtSlot(RuleId::WorkerNotHousedAdult, 7)},
    {"FreePeople", [](ColonyTestPeer& p) { p.Counters()[CounterId::KChelSV] += 1; },
     Rule(RuleId::FreePeople, 16, 15)},
    {"Living", [](ColonyTestPeer& p) { p.Counters()[CounterId::KChelovek] = 14; },
     Rule(RuleId::Living, 14, 15)},
    {"Children", [](ColonyTestPeer& p) { p.Counters()[CounterId::Deti] = 2; },
     Rule(RuleId::Children, 2, 0)},
    {"Homeless", [](ColonyTestPeer& p) { p.Counters()[CounterId::KBOMG] = -1; },
     Rule(RuleId::Homeless, -1, 0)},
    {"Housed", [](ColonyTestPeer& p) { p.HousedCount() = 20; }, Rule(RuleId::Housed, 20, 15)},
    {"CellKind", [](ColonyTestPeer& p) { p.Map(9, 10).Kind = 9; },
     AtCell(RuleId::CellKind, 9, 10, 9, 0)},
    {"OccupiedHouse", [](ColonyTestPeer& p) { p.Map(3, 3).Occupied = 4; },
     AtCell(RuleId::OccupiedWithoutPlaces, 3, 3, 4, 0)},
    {"PlacesTaken", [](ColonyTestPeer& p) { p.Map(3, 2).Occupied = 101; },
     AtCell(RuleId::PlacesTaken, 3, 2, 101, 100)},
    {"CellIncome", [](ColonyTestPeer& p) { p.Map(3, 2).Income = 7; },
     AtCell(RuleId::CellIncome, 3, 2, 7, 0)},
    // The cell's own figures hold while a dialog works on its copy; the copy keeps the same rules.
    {"CellIncomeUnderItsDialog",
     [](ColonyTestPeer& p) {
         // The dialog is opened before the cell is changed, so its copy still holds the right
         // income and the report must point at the cell itself, without the dialog mark.
         p.OpenCellDialog(3, 2);
         p.Map(3, 2).Income = 7;
     },
     AtCell(RuleId::CellIncome, 3, 2, 7, 0), OpenDialog{3, 2}},
    {"PlacesTakenUnderItsDialog",
     [](ColonyTestPeer& p) {
         p.OpenCellDialog(3, 2);
         p.Map(3, 2).Occupied = 101;
     },
     AtCell(RuleId::PlacesTaken, 3, 2, 101, 100), OpenDialog{3, 2}},
    {"DialogCopyIncome",
     [](ColonyTestPeer& p) {
         p.OpenCellDialog(3, 2);
         p.DialogIncome() = 7;
     },
     InDialog(AtCell(RuleId::CellIncome, 3, 2, 7, 0)), OpenDialog{3, 2}},
    {"DialogCopyPlaces",
     [](ColonyTestPeer& p) {
         p.OpenCellDialog(3, 2);
         // Places taken must lie between 0 and 100 for this field. Below the range, as above it,
         // the expected figure reported is the upper bound.
         p.DialogOccupied() = -1;
         p.DialogIncome() = -300;
     },
     InDialog(AtCell(RuleId::PlacesTaken, 3, 2, -1, 100)), OpenDialog{3, 2}},
    {"DialogCopyOfAHouse",
     [](ColonyTestPeer& p) {
         p.OpenCellDialog(3, 3);
         p.DialogOccupied() = 1;
     },
     InDialog(AtCell(RuleId::OccupiedWithoutPlaces, 3, 3, 1, 0)), OpenDialog{3, 3}},
    {"BuildingCounter", [](ColonyTestPeer& p) { p.Counters()[CounterId::KHoom] = 3; },
     OfKind(RuleId::BuildingCounter, bkHouse, 3, 2)},
    {"WorkersOfTrade",
     [](ColonyTestPeer& p) {
         // A founder who takes up a trade is no longer free, so the counter goes down with him,
         // from 15 to 14, and the free people still add up. What is left is one woodcutter against
         // sawmills with 0 places taken.
         p.Colonists()[5].Job = text::kWoodcutter;
         p.Counters()[CounterId::KChelSV] -= 1;
     },
     OfKind(RuleId::WorkersOfTrade, bkSawmill, 0, 1)},
    {"HousingCapacity", [](ColonyTestPeer& p) { p.HousingCapacity() = 60; },
     Rule(RuleId::HousingCapacity, 60, 40)},
};

class BrokenRuleCodes : public ColonyFixture, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(BrokenRuleCodes, TheFirstRuleBrokenComesWithItsFigures) {
    peer.NewColony();
    // The untouched colony must keep every rule, or the rule found below might not come from the
    // change.
    ASSERT_FALSE(FirstBrokenRule(colony.State()));
    GetParam().breakIt(peer);
    const std::optional<BrokenRule> first = FirstBrokenRule(colony.State(), GetParam().dialog);
    // Stops the test here, since reading an empty optional below would be undefined.
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, GetParam().first) << BrokenRuleText(*first);
}

INSTANTIATE_TEST_SUITE_P(Rules, BrokenRuleCodes, ::testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenRuleText, EveryRuleIsToldInRussianWithItsFigures) {
    std::set<std::string> texts;
    // Cases may share a rule, so rules are counted by code and dialog mark: the 21 cases make 19
    // pairs. With slot and figures made equal below, cases of one pair give one text, and the
    // sizes match when each pair has a text of its own.
    std::set<std::pair<RuleId, bool>> rules;
    for (const BreakCase& c : kBreaks) {
        SCOPED_TRACE(c.name);
        BrokenRule b = c.first;
        // Figures no other part of the text holds.
        b.slot = b.slot != 0 ? 4321 : 0;
        b.actual = 987;
        b.expected = 654;
        const std::string text = BrokenRuleText(b);
        for (const char ch : text) {
            // Cyrillic letters in UTF-8 consist of bytes outside ASCII, so only real Latin
            // letters, such as a code name left in the text, fall into these ranges.
            EXPECT_FALSE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << text;
        }
        // A rule about a colonist has to name the slot; the others have to give the actual figure.
        EXPECT_NE(text.find(b.slot != 0 ? "4321" : "987"), std::string::npos) << text;
        if (b.col != 0) {
            EXPECT_NE(text.find(std::to_string(b.col) + "," + std::to_string(b.row)),
                      std::string::npos)
                << text;
        }
        if (b.kind != 0) {
            EXPECT_NE(text.find(Catalogue(b.kind).title.Utf8()), std::string::npos) << text;
        }
        texts.insert(text);
        rules.emplace(b.rule, b.inDialog);
    }
    EXPECT_EQ(texts.size(), rules.size()); // no two rules told alike
}

} // namespace
} // namespace colony
