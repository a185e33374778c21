// The adviser's warnings, each against a colony built for its case, and the proof that asking
// for them never changes a game.
#include "shown/adviser.h"

#include "colony/words.h"
#include "random_game.h"
#include "rules_fixture.h"
#include "ts_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace colony {
namespace {

// A cell as the adviser names it in Russian: its column from the left and its row from the top.
std::string CellText(int col, int row) {
    // Must match the adviser's Russian wording letter for letter, since the forecast test searches
    // the wear warnings for this text.
    return "в столбце " + std::to_string(col) + ", ряду " + std::to_string(row);
}

// A colony of a few people, every store full and every producer standing, so that a case adds
// only the trouble it is about. Builders may change any of it.
class Advising : public RulesTest {
public:
    using RulesTest::Build;
    using RulesTest::Settle;
    using RulesTest::SettleMany;
    using RulesTest::Staff;

    // Public like the names above, because the case builders are plain functions outside the class
    // and reach the fixture only through what it exposes.
    ColonyTestPeer& Peer() { return peer; }
    ColonyCounters& Stores() { return peer.Counters(); }

    // Two idle women and a man in a house of their own, a granary, and one of each producer;
    // every building new. The lodge's yield covers what they eat.
    void Founded() {
        // The cases refer to these places by number: house in row 1, granary 2, field 3, lodge 4,
        // sawmill 5 and quarry 6, all in column 1. Moving one of them breaks the cases that
        // remove, wear or staff it.
        Build(1, 1, bkHouse);
        Build(1, 2, bkGranary);
        Build(1, 3, bkField);
        Build(1, 4, bkLodge);
        Build(1, 5, bkSawmill);
        Build(1, 6, bkQuarry);
        // The order fixes the records: the women are colonists 1 and 2, the man is colonist 3. The
        // cases on births change them by these numbers, and food is handed out in the same order.
        SettleMany(2, kWoman, 30, text::kIdle);
        Settle(kMan, 30, text::kIdle);
        // Set after the buildings stand, so the stores hold these figures whatever the steps above
        // did to them. In a year the lodge gives 1000 food and the three eat 100 each, so an
        // untouched colony gains 700.
        ColonyCounters& c = peer.Counters();
        c[CounterId::KFood] = 5000;
        c[CounterId::KDerevo] = 1000;
        c[CounterId::KKamen] = 1000;
        c[CounterId::KShkura] = 1000;
    }

    // Goes through the rules' own demolition: the pending command and the selected cell are set as
    // if the player had chosen them, then applied.
    void Remove(int col, int row) {
        peer.PendingCommand() = cmdDemolish;
        peer.SelCol() = col;
        peer.SelRow() = row;
        peer.ApplyMapCommand();
    }

    // Keeps the adviser's order and drops the other kinds, so a case need not care what else its
    // trouble sets off. The texts come in the language of whatever catalogue is set at the time of
    // the call.
    std::vector<std::string> Of(AdviceKind kind) const {
        std::vector<std::string> texts;
        for (const Advice& a : Advise(colony.State())) {
            if (a.kind == kind) {
                texts.push_back(a.text);
            }
        }
        return texts;
    }
};

struct AdviceCase {
    const char* name;
    // A plain function pointer, so a builder can be a lambda only as long as it captures nothing;
    // it gets all it needs from the fixture passed in.
    void (*build)(Advising&);
    AdviceKind kind;
    std::vector<std::string> expected; // the warnings of the kind, in order; none: it holds not
    std::vector<std::string> english = {}; // where a count's form is the point, the English
};

// Joins the colony fixture with the case parameter, so that each case starts from a colony of its
// own and the tests below can run over the same table.
class Warnings : public Advising, public ::testing::WithParamInterface<AdviceCase> {};

TEST_P(Warnings, SayWhatHoldsWithItsFigures) {
    const AdviceCase& c = GetParam();
    Founded();
    c.build(*this);
    // Compares the whole list, so an extra warning of the same kind fails as surely as a missing
    // one, and an empty list demands silence.
    EXPECT_EQ(Of(c.kind), c.expected);
}

bool Cyrillic(const std::string& text) {
    // U+0400 to U+04FF: two bytes, the first 0xD0 to 0xD3.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // A plain char may be signed, which would make these bytes negative and the comparison
        // false. Bytes that continue a UTF-8 character lie in 0x80 to 0xBF, so they are not taken
        // for a Cyrillic lead byte.
        const auto b = static_cast<unsigned char>(c);
        return b >= 0xD0 && b <= 0xD3;
    });
}

// Collects each run of digits as text, in order: "11–15 лет" gives "11" and "15". Signs and units
// are left out, so only the figures and their order count.
std::vector<std::string> Figures(const std::string& text) {
    std::vector<std::string> figures;
    constexpr std::string_view kDigits = "0123456789";
    for (std::size_t at = text.find_first_of(kDigits); at != std::string::npos;) {
        // For a figure at the very end this is npos: substr then takes the rest, and the next
        // search from npos finds nothing, which ends the loop.
        const std::size_t end = text.find_first_not_of(kDigits, at);
        figures.push_back(text.substr(at, end - at));
        at = text.find_first_of(kDigits, end);
    }
    return figures;
}

// Each English text beside its Russian one: not a Russian letter, and every figure in the
// Russian's order.
void ExpectEnglishOf(const std::vector<std::string>& english,
                     const std::vector<std::string>& russian) {
    // Guards the indexing below. In a helper a failed ASSERT leaves only the helper, so the
    // calling test goes on with its remaining checks.
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_FALSE(Cyrillic(english[i])) << english[i];
        EXPECT_EQ(Figures(english[i]), Figures(russian[i])) << english[i] << "\n" << russian[i];
    }
}

TEST_P(Warnings, InEnglishKeepEveryFigure) {
    const AdviceCase& c = GetParam();
    Founded();
    c.build(*this);
    const test::TsCatalogue english("en");
    // Without this a catalogue that failed to load would show up only as a row of puzzling text
    // differences below.
    ASSERT_FALSE(english.Empty());
    // Of asks the adviser anew while the English catalogue is set, and the case's expected texts
    // stay Russian, so both sides speak of the same colony.
    ExpectEnglishOf(Of(c.kind), c.expected);
    if (!c.english.empty()) {
        EXPECT_EQ(Of(c.kind), c.english);
    }
}

// The desktop speaks Russian through its catalogue of the texts with a count: not a letter
// differs from the rules' own forms.
TEST_P(Warnings, TheRussianCatalogueChangesNoLetter) {
    const AdviceCase& c = GetParam();
    Founded();
    c.build(*this);
    const test::TsCatalogue russian("ru");
    ASSERT_FALSE(russian.Empty());
    // The same expected texts as without a catalogue: the plural forms chosen by the catalogue and
    // those built by the rules have to agree in each case.
    EXPECT_EQ(Of(c.kind), c.expected);
}

// Each builder starts from the colony that Founded makes, so the expected figures follow from its
// three eaters at 100 food each, its lodge at 1000 food a year, and what the builder adds or takes
// away. The texts are compared whole; a change of a price or a yield in the rules has to be
// carried into the figures here.
const AdviceCase kCases[] = {
    // --- A store nothing fills any more.
    {"SawmillGoneWithLessWoodThanASawmill",
     [](Advising& t) {
         t.Remove(1, 5);
         // Below the 200 a sawmill takes, so wood can never come back. The house is missing from
         // the expected list because its 100 wood can still be paid; the building that would make
         // the store is named first.
         t.Stores()[CounterId::KDerevo] = 160;
     },
     AdviceKind::StoreLost,
     {"Дерева больше ничто не даёт, а в запасе осталось 160: уже никогда не построить "
      "лесопилку (нужно 200), закрома (нужно 300), сторожку (нужно 200) и каменоломню (нужно "
      "200)."}},
    // The wood left still builds a sawmill: said while it matters, before it goes on a house.
    {"SawmillGoneWithWoodForOneMore",
     [](Advising& t) {
         t.Remove(1, 5);
         // Exactly the price of a sawmill, which counts as enough: the warning changes from "never
         // again" to "build this first".
         t.Stores()[CounterId::KDerevo] = 200;
     },
     AdviceKind::StoreLost,
     {"Дерева сейчас ничто не даёт: в запасе 200, а на лесопилку нужно 200. Постройте "
      "сначала лесопилку, а потом уже тратьте запас на другое."}},
    // The only lodge wore out with 80 hides left, and a house would take 60 of them.
    {"LodgeGoneWithHidesForOneMore",
     [](Advising& t) {
         t.Remove(1, 4);
         // Enough for the lodge at 40. Spending 60 on a house first would leave 20 and put the
         // lodge out of reach, which is what the advice is there to prevent.
         t.Stores()[CounterId::KShkura] = 80;
     },
     AdviceKind::StoreLost,
     {"Шкур сейчас ничто не даёт: в запасе 80, а на сторожку нужно 40. Постройте "
      "сначала сторожку, а потом уже тратьте запас на другое."}},
    {"NeitherFieldNorLodgeWithFoodForALodge",
     [](Advising& t) {
         // Food has two makers, the field and the lodge, so both have to go before it counts as
         // unfilled. The lodge is also the maker of hides, hence the second warning, and hides are
         // told before food.
         t.Remove(1, 3);
         t.Remove(1, 4);
         // Covers either maker, the field at 20000 or the lodge at 3000, so the text offers both.
         t.Stores()[CounterId::KFood] = 30000;
     },
     AdviceKind::StoreLost,
     {"Шкур сейчас ничто не даёт: в запасе 1000, а на сторожку нужно 40. Постройте "
      "сначала сторожку, а потом уже тратьте запас на другое.",
      "Еды сейчас ничто не даёт: в запасе 30000, а на поле нужно 20000, на сторожку "
      "— 3000. Постройте сначала поле или сторожку, а потом уже тратьте запас на другое."}},
    {"NoWoodWhileASawmillStands",
     [](Advising& t) { t.Stores()[CounterId::KDerevo] = 0; },
     AdviceKind::StoreLost,
     {}},
    {"LodgeGoneWithTooFewHides",
     [](Advising& t) {
         t.Remove(1, 4);
         // Ten short of a lodge. The house at 60 and the sawmill at 100 are lost with it, while
         // buildings that take no hides are not named.
         t.Stores()[CounterId::KShkura] = 30;
     },
     AdviceKind::StoreLost,
     {"Шкур больше ничто не даёт, а в запасе осталось 30: уже никогда не построить сторожку "
      "(нужно 40), дом (нужно 60) и лесопилку (нужно 100)."}},
    // A sawmill needs more hides than are left, but a lodge can still be built to make them:
    // nothing is lost for ever, and each maker comes first.
    {"HidesForALodgeThatMakesTheRest",
     [](Advising& t) {
         t.Remove(1, 4);
         t.Remove(1, 5);
         // Between the lodge's 40 and the sawmill's 100. The 1000 wood left also pays the lodge's
         // 200 and the sawmill's 200 after it, so the two can be built one after the other.
         t.Stores()[CounterId::KShkura] = 50;
     },
     AdviceKind::StoreLost,
     {"Дерева сейчас ничто не даёт: в запасе 1000, а на лесопилку нужно 200. Постройте "
      "сначала лесопилку, а потом уже тратьте запас на другое.",
      "Шкур сейчас ничто не даёт: в запасе 50, а на сторожку нужно 40. Постройте "
      "сначала сторожку, а потом уже тратьте запас на другое."}},
    {"NeitherFieldNorLodgeAndTooLittleFood",
     [](Advising& t) {
         t.Remove(1, 3);
         t.Remove(1, 4);
         // Above the sawmill's 2000, so the sawmill is not in the list, and below the lodge's
         // 3000, the cheaper of the two makers. Hides lose their maker here too, yet the list
         // holds the food warning alone: the lodge is out of reach for want of food.
         t.Stores()[CounterId::KFood] = 2500;
     },
     AdviceKind::StoreLost,
     {"Еды больше ничто не даёт, а в запасе осталось 2500: уже никогда не построить поле "
      "(нужно 20000), сторожку (нужно 3000), дом (нужно 5000), закрома (нужно 7000) и "
      "каменоломню (нужно 5000)."}},

    // Nothing fills wood or food, and there is not enough of either for any building.
    {"NothingCanBeBuiltAnyMore",
     [](Advising& t) {
         t.Remove(1, 3);
         t.Remove(1, 4);
         t.Remove(1, 5);
         // Half of what the house takes, and the house takes the least wood of the buildings that
         // need any.
         t.Stores()[CounterId::KDerevo] = 50;
         // Below the sawmill's 2000, the lowest food price in the list. The field needs no wood
         // but fails on food, so all six buildings are out of reach; the general warning comes
         // first, then one for each lost store.
         t.Stores()[CounterId::KFood] = 1500;
     },
     AdviceKind::StoreLost,
     {"Больше нельзя построить ничего: на каждую постройку не хватает того, что уже ничто не "
      "даёт.",
      "Дерева больше ничто не даёт, а в запасе осталось 50: уже никогда не построить лесопилку "
      "(нужно 200), дом (нужно 100), закрома (нужно 300), сторожку (нужно 200) и каменоломню "
      "(нужно 200).",
      "Еды больше ничто не даёт, а в запасе осталось 1500: уже никогда не построить поле "
      "(нужно 20000), сторожку (нужно 3000), дом (нужно 5000), закрома (нужно 7000), "
      "лесопилку (нужно 2000) и каменоломню (нужно 5000)."}},

    // --- Food.
    {"FoodForSomeYears",
     [](Advising& t) {
         t.Remove(1, 4);
         // Two children at 50 and three adults at 100 eat 400 a year. With the lodge gone nothing
         // comes in, and 3000 / 400 is 7.5, told as 7 full years.
         t.SettleMany(2, kMan, 10, text::kChild); // 50 each
         t.Stores()[CounterId::KFood] = 3000;
     },
     AdviceKind::FoodRunsOut,
     {"Еды добывается меньше, чем съедается: за год поля и сторожки дадут 0 еды, а колония "
      "съест 400 еды; еды хватит на 7 лет, если едоков не станет больше."}},
    {"HomelessEatMore",
     [](Advising& t) {
         t.Remove(1, 4);
         // The last argument makes the settler homeless, and a homeless adult eats 150 where a
         // housed one eats 100; a homeless child eats 100 instead of 50.
         t.Settle(kMan, 30, text::kIdle, 1);   // 150
         t.Settle(kWoman, 5, text::kChild, 1); // 100
         t.Staff(1, 3, 1);                     // a ploughman: 100, and 300 food a year
         // The year gives 300 from the ploughman and takes 300 + 150 + 100 + 100 = 650, so 350 are
         // missing each year and 1000 lasts 2 full years.
         t.Stores()[CounterId::KFood] = 1000;
     },
     AdviceKind::FoodRunsOut,
     {"Еды добывается меньше, чем съедается: за год поля и сторожки дадут 300 еды, а колония "
      "съест 650 еды; еды хватит на 2 года, если едоков не станет больше."}},
    // 21 homeless children steal 50 to 299 a year on top of the shortfall of 600.
    {"ThievesShortenTheYears",
     [](Advising& t) {
         t.SettleMany(21, kMan, 10, text::kChild, 1);
         // Four ploughmen at 300 and the lodge's 1000 give 2200. The three founders, the four
         // ploughmen and 21 homeless children, at 100 each, eat 2800.
         t.Staff(1, 3, 4);
         // With the least theft 650 a year are missing, with the most 899: 10000 / 650 gives 15
         // full years and 10000 / 899 gives 11.
         t.Stores()[CounterId::KFood] = 10000;
     },
     AdviceKind::FoodRunsOut,
     {"Еды добывается меньше, чем съедается: за год поля и сторожки дадут 2200 еды, а колония "
      "съест 2800 еды, и БОМЖи украдут ещё от 50 до 299 еды; еды хватит на 11–15 лет, смотря "
      "сколько украдут, если едоков не станет больше."}},
    {"HungryThisYear",
     [](Advising& t) {
         t.Remove(1, 4);
         // One short of the 300 needed. Two are fed, the 99 left are no full ration, and the third
         // goes without.
         t.Stores()[CounterId::KFood] = 299;
     },
     AdviceKind::Hunger,
     {"Еды не хватит уже в этот год: поля и сторожки дадут 0 еды, в запасе 299 еды, а колония "
      "съест 300 еды; без пайка останется 1 житель, и он проживёт на 10 лет меньше."},
     {"Food runs short this very year: fields and lodges will give 0 food, the stores hold 299 "
      "food and the colony will eat 300 food; 1 colonist will go unfed and will live 10 years "
      "less."}},
    // Fed in the order of the records: the first two eat, the rest go without.
    {"FoodForTwoOfFive",
     [](Advising& t) {
         t.Remove(1, 4);
         t.SettleMany(2, kMan, 30, text::kIdle);
         // Rations are not split: 250 feeds two at 100, and the 50 left over feed nobody, so three
         // of the five go unfed.
         t.Stores()[CounterId::KFood] = 250;
     },
     AdviceKind::Hunger,
     {"Еды не хватит уже в этот год: поля и сторожки дадут 0 еды, в запасе 250 еды, а колония "
      "съест 500 еды; без пайка останутся 3 жителя, и каждый проживёт на 10 лет меньше."}},
    {"WithoutAGranaryNothingKeeps",
     [](Advising& t) {
         // Without a granary the rest of the food is lost at the end of the year. The 5000 would
         // feed 300 a year for 16 years, but only the coming year can be counted on.
         t.Remove(1, 2);
         t.Remove(1, 4);
         t.Stores()[CounterId::KFood] = 5000;
     },
     AdviceKind::FoodRunsOut,
     {"Еды добывается меньше, чем съедается: за год поля и сторожки дадут 0 еды, а колония "
      "съест 300 еды; еды хватит на 1 год, если едоков не станет больше."}},
    // One in the plural form of one, yet not the only one.
    {"TwentyOneUnfed",
     [](Advising& t) {
         t.Remove(1, 4);
         // Eighteen and the three founders make 21. Russian then takes the form used for one, "21
         // житель", but the sentence must still say "each will live", not "he will live".
         t.SettleMany(18, kMan, 30, text::kIdle);
         t.Stores()[CounterId::KFood] = 0;
     },
     AdviceKind::Hunger,
     {"Еды не хватит уже в этот год: поля и сторожки дадут 0 еды, в запасе 0 еды, а колония "
      "съест 2100 еды; без пайка останется 21 житель, и каждый проживёт на 10 лет меньше."},
     {"Food runs short this very year: fields and lodges will give 0 food, the stores hold 0 "
      "food and the colony will eat 2100 food; 21 colonists will go unfed, and each will live 10 "
      "years less."}},
    {"EnoughFromTheLodge", [](Advising&) {}, AdviceKind::Hunger, {}},
    {"MoreThanTheGranaryHolds",
     [](Advising& t) { t.Stores()[CounterId::KFood] = 15000; },
     AdviceKind::Spoilage,
     {"Закрома вмещают 10000 еды, а после этого года еды будет 15700: 5700 еды пропадёт."}},
    {"ThievesMayTakeSomeOfTheSurplus",
     [](Advising& t) {
         // The homeless children eat 2100, which turns the yearly gain of 700 into a loss of 1400.
         // More than 20 homeless also bring theft into the forecast, and so a range instead of one
         // figure.
         t.SettleMany(21, kMan, 10, text::kChild, 1);
         // 15000 - 1400 is 13600; theft of 50 to 299 leaves 13301 to 13550, and the loss is what
         // lies above 10000. Even the most theft leaves a surplus, so the loss is told as certain.
         t.Stores()[CounterId::KFood] = 15000;
     },
     AdviceKind::Spoilage,
     {"Закрома вмещают 10000 еды, а после этого года еды будет от 13301 до 13550 (смотря "
      "сколько украдут БОМЖи): пропадёт от 3301 до 3550 еды."}},
    {"ThievesMayLeaveNothingToSpoil",
     [](Advising& t) {
         t.SettleMany(21, kMan, 10, text::kChild, 1);
         // 11500 - 1400 is 10100, and theft leaves 9801 to 10050. The granary's 10000 lies inside
         // that range, so the text says only that up to 50 may be lost.
         t.Stores()[CounterId::KFood] = 11500;
     },
     AdviceKind::Spoilage,
     {"Закрома вмещают 10000 еды, а после этого года еды будет от 9801 до 10050 (смотря "
      "сколько украдут БОМЖи): может пропасть до 50 еды."}},
    {"NoGranaryAndThieves",
     [](Advising& t) {
         t.Remove(1, 2);
         t.SettleMany(21, kMan, 10, text::kChild, 1);
         // 2000 - 1400 leaves 600. At least 50 are stolen, so at most 550 remain to spoil, and the
         // text gives only that upper bound.
         t.Stores()[CounterId::KFood] = 2000;
     },
     AdviceKind::Spoilage,
     {"Закромов нет: вся еда, что останется после этого года, пропадёт, а это до 550 еды."}},
    {"NoGranary",
     [](Advising& t) {
         t.Remove(1, 2);
         // With no thieves the figure is exact: 2000 + 1000 - 300 leaves 2700, and all of it is
         // lost.
         t.Stores()[CounterId::KFood] = 2000;
     },
     AdviceKind::Spoilage,
     {"Закромов нет: вся еда, что останется после этого года, пропадёт, а это 2700 еды."}},
    {"JustWhatTheGranaryHolds",
     [](Advising& t) { t.Stores()[CounterId::KFood] = 10000 - 700; },
     AdviceKind::Spoilage,
     {}},

    // --- Wear.
    {"LastSawmillWithTooLittleWood",
     [](Advising& t) {
         // The sawmill is moved to another cell, so that the text has to take the place from the
         // map and not from the usual layout.
         t.Remove(1, 5);
         t.Build(3, 5, bkSawmill);
         t.Peer().Map(3, 5).Life = 2;
         // Less than the 200 for a new sawmill, which is why the text goes on to the price and the
         // stock. With enough in store it leaves that part out, as the case of the last lodge
         // shows.
         t.Stores()[CounterId::KDerevo] = 160;
     },
     AdviceKind::Wear,
     {"Лесопилка в столбце 3, ряду 5 развалится через 2 года; это последняя лесопилка, и "
      "тогда дерева больше ничто не даст, а чтобы построить лесопилку снова, нужно 200 дерева "
      "(в запасе 160)."}},
    {"OneFieldOfTwo",
     [](Advising& t) {
         t.Build(7, 2, bkField);
         // The field in row 3 stays new, so the loss of this one costs the colony no store and the
         // text ends after the years.
         t.Peer().Map(7, 2).Life = 1;
     },
     AdviceKind::Wear,
     {"Поле в столбце 7, ряду 2 развалится через 1 год."},
     {"The Field in column 7, row 2 will fall in 1 year."}},
    {"LastGranaries",
     [](Advising& t) {
         t.Build(5, 6, bkGranary);
         t.Peer().Map(1, 2).Life = 1;
         // Each granary keeps its own number of years within one warning. No third one stands, so
         // the text adds what becomes of the food without any.
         t.Peer().Map(5, 6).Life = 3;
     },
     AdviceKind::Wear,
     {"Развалятся закрома: в столбце 1, ряду 2 через 1 год и в столбце 5, ряду 6 через 3 года; "
      "других закромов нет, и без закромов вся еда, что останется после года, будет "
      "пропадать."}},
    {"TwoHousesOfThree",
     [](Advising& t) {
         t.Build(2, 1, bkHouse);
         t.Build(3, 1, bkHouse);
         t.Peer().Map(1, 1).Life = 1;
         // The house in column 2 stays new. Homes remain, so the warning lists the two falling
         // houses and says nothing of homeless newborn.
         t.Peer().Map(3, 1).Life = 2;
     },
     AdviceKind::Wear,
     {"Развалятся дома: в столбце 1, ряду 1 через 1 год и в столбце 3, ряду 1 через 2 года."},
     {"Houses will fall: in column 1, row 1 in 1 year and in column 3, row 1 in 2 years."}},
    {"BothSawmillsWithTooLittleWood",
     [](Advising& t) {
         t.Build(3, 5, bkSawmill);
         t.Peer().Map(1, 5).Life = 1;
         t.Peer().Map(3, 5).Life = 3;
         // Both sawmills fall within the warning's years, so they count together as the last ones,
         // and 160 wood does not pay for another.
         t.Stores()[CounterId::KDerevo] = 160;
     },
     AdviceKind::Wear,
     {"Развалятся лесопилки: в столбце 1, ряду 5 через 1 год и в столбце 3, ряду 5 через 3 "
      "года; других лесопилок нет, и тогда дерева больше ничто не даст, а чтобы построить "
      "лесопилку снова, нужно 200 дерева (в запасе 160)."}},
    {"GranaryOfTwo",
     [](Advising& t) {
         t.Build(5, 6, bkGranary);
         t.Build(5, 7, bkGranary);
         // Only the first of three granaries is worn. The two that stay hold 10000 each, hence the
         // 20000 in the text.
         t.Peer().Map(1, 2).Life = 2;
     },
     AdviceKind::Wear,
     {"Закрома в столбце 1, ряду 2 развалятся через 2 года; тогда закрома будут вмещать "
      "20000 еды."}},
    {"LastHouse",
     [](Advising& t) { t.Peer().Map(1, 1).Life = 3; },
     AdviceKind::Wear,
     {"Дом в столбце 1, ряду 1 развалится через 3 года; это последний дом, и без домов каждый "
      "новорождённый станет БОМЖом."}},
    // The field still feeds the colony: only the hides are lost with the lodge.
    {"LastLodgeBesideAField",
     [](Advising& t) { t.Peer().Map(1, 4).Life = 1; },
     AdviceKind::Wear,
     {"Сторожка в столбце 1, ряду 4 развалится через 1 год; это последняя сторожка, и тогда "
      "шкур больше ничто не даст."}},
    {"TheYearsBeforeTheWarning",
     [](Advising& t) { t.Peer().Map(1, 5).Life = 4; },
     AdviceKind::Wear,
     {}},

    // --- Births.
    {"NoMan",
     [](Advising& t) {
         // Colonist 3 is the only man. Made a woman, the record leaves three idle women, so the
         // lack of a man is the one reason for the warning.
         t.Peer().Colonists()[3].Sex = kWoman;
         t.Peer().Settle();
     },
     AdviceKind::NoBirths,
     {"Никто не родится: после этого года в колонии не будет ни одного взрослого мужчины."}},
    {"TheOnlyManDiesThisYear",
     [](Advising& t) { t.Peer().Colonists()[3].Lifespan = 31; },
     AdviceKind::NoBirths,
     {"Никто не родится: после этого года в колонии не будет ни одного взрослого мужчины."}},
    {"OneWomanIdleOneAtWork",
     [](Advising& t) {
         // Colonist 2 goes to work, and colonist 1 alone stays idle: one short of the two women a
         // birth needs.
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Peer().Map(1, 4).Occupied = 1;
         t.Peer().Map(1, 4).Income = 5;
     },
     AdviceKind::NoBirths,
     {"Никто не родится: свободных взрослых женщин после этого года будет 1, а нужно хотя бы "
      "2; работающая женщина не рожает."}},
    // Both women hunt at the only lodge, which falls this year: the turn frees them before the
    // births.
    {"TheFallingLodgeFreesItsHuntresses",
     [](Advising& t) {
         t.Peer().Colonists()[1].Job = text::kHunter;
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Peer().Map(1, 4).Occupied = 2;
         // The last year of the lodge. Both places are taken, so both women become idle when it
         // falls, and two idle women are enough.
         t.Peer().Map(1, 4).Life = 1;
     },
     AdviceKind::NoBirths,
     {}},
    {"TheStandingLodgeKeepsItsHuntresses",
     [](Advising& t) {
         t.Peer().Colonists()[1].Job = text::kHunter;
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Peer().Map(1, 4).Occupied = 2;
         // The only difference from the case above is one more year for the lodge: it still stands
         // after the turn, both women stay at work, and the count of idle women is 0.
         t.Peer().Map(1, 4).Life = 2;
     },
     AdviceKind::NoBirths,
     {"Никто не родится: свободных взрослых женщин после этого года будет 0, а нужно хотя бы "
      "2; работающая женщина не рожает."}},
    // The lodge frees its first worker in the records' order: a man, not the huntress after him.
    {"TheFallingLodgeFreesItsFirstWorkerOnly",
     [](Advising& t) {
         // Turned into a man and sent to hunt, colonist 2 stands before the huntress settled next,
         // who becomes colonist 4.
         t.Peer().Colonists()[2].Sex = kMan;
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Settle(kWoman, 30, text::kHunter);
         // Two records name the hunter's job, but one place is taken, so the falling lodge frees
         // one worker. That is the man, and colonist 1 remains the only idle woman.
         t.Peer().Map(1, 4).Occupied = 1;
         t.Peer().Map(1, 4).Life = 1;
     },
     AdviceKind::NoBirths,
     {"Никто не родится: свободных взрослых женщин после этого года будет 1, а нужно хотя бы "
      "2; работающая женщина не рожает."}},
    // Unfed, the only man loses the ten years he had left.
    {"TheOnlyManStarves",
     [](Advising& t) {
         t.Remove(1, 4);
         // With neither lodge nor stock nobody is fed, so the man goes without whatever his place
         // in the records.
         t.Stores()[CounterId::KFood] = 0;
         // Ten years off 41 leave 31, the age he reaches this year. Fed, he would live on and the
         // warning would not come.
         t.Peer().Colonists()[3].Lifespan = 41;
     },
     AdviceKind::NoBirths,
     {"Никто не родится: после этого года в колонии не будет ни одного взрослого мужчины."}},
    // A girl of 15 comes of age this year and is a mother by the births.
    {"AGirlComesOfAge",
     [](Advising& t) {
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Peer().Map(1, 4).Occupied = 1;
         // At 15 she is still a child and would not count today. The forecast has to age her
         // first; with colonist 1 she then makes the two idle women needed.
         t.Settle(kWoman, 15, text::kChild);
     },
     AdviceKind::NoBirths,
     {}},
    {"HomelessWomenAreMothersToo",
     [](Advising& t) {
         t.Peer().Colonists()[2].Job = text::kHunter;
         t.Peer().Map(1, 4).Occupied = 1;
         // Colonist 2 hunts, so without this homeless woman there would be one idle woman and a
         // warning. Her having no home does not keep her from counting.
         t.Settle(kWoman, 40, text::kIdle, 1);
     },
     AdviceKind::NoBirths,
     {}},

    // --- Homes for the newborn.
    {"HousesFull",
     [](Advising& t) { t.SettleMany(17, kMan, 20, text::kIdle); },
     AdviceKind::Homes,
     {"В домах не останется свободных мест: после этого года мест в них будет 20, а жильцов — "
      "20. Каждый новорождённый станет БОМЖом на всю жизнь."}},
    // The second house falls in the turn before the births.
    {"AHouseFallsBeforeTheBirths",
     [](Advising& t) {
         t.Build(2, 1, bkHouse);
         // Counted as they stand today, two houses would offer 40 places to 20 people. The
         // forecast takes off the house in its last year and arrives at 20 places.
         t.Peer().Map(2, 1).Life = 1;
         t.SettleMany(17, kMan, 20, text::kIdle);
     },
     AdviceKind::Homes,
     {"В домах не останется свободных мест: после этого года мест в них будет 20, а жильцов — "
      "20. Каждый новорождённый станет БОМЖом на всю жизнь."}},
    // Both women cut stone at the quarry that falls this year, and the houses are full: once it
    // frees them a child is born, and homeless.
    {"TheFallingQuarryFreesMothersForFullHouses",
     [](Advising& t) {
         t.Peer().Colonists()[1].Job = text::kStonecutter;
         t.Peer().Colonists()[2].Job = text::kStonecutter;
         t.Peer().Map(1, 6).Occupied = 2;
         // In its last year the quarry frees both women, so births become possible. Were it to
         // stand, nobody would be idle and no child would come to need a home.
         t.Peer().Map(1, 6).Life = 1;
         t.SettleMany(17, kMan, 20, text::kIdle);
     },
     AdviceKind::Homes,
     {"В домах не останется свободных мест: после этого года мест в них будет 20, а жильцов — "
      "20. Каждый новорождённый станет БОМЖом на всю жизнь."}},
    {"TheSecondHouseStands",
     [](Advising& t) {
         t.Build(2, 1, bkHouse);
         // One more year than in the case of the falling house: both houses count, 40 places for
         // 20 people, and the warning stays away.
         t.Peer().Map(2, 1).Life = 2;
         t.SettleMany(17, kMan, 20, text::kIdle);
     },
     AdviceKind::Homes,
     {}},
    {"OnePlaceForTwo",
     [](Advising& t) { t.SettleMany(16, kMan, 20, text::kIdle); },
     AdviceKind::Homes,
     {"В домах свободно 1 место, а родиться в этот год может до 2 детей: кому места не хватит, "
      "станет БОМЖом на всю жизнь."},
     {"The houses have 1 place free, and up to 2 children may be born this year: whoever finds "
      "no place will be homeless for life."}},
    // Two of the housed die of age this year and leave their places to the newborn.
    {"PlacesFreedByTheDead",
     [](Advising& t) {
         t.SettleMany(15, kMan, 20, text::kIdle);
         // The last argument is the lifespan: at 20 these two reach their 21 this year. The house
         // is full with 15 + 2 + 3 people now, but has two places free by the births, enough for
         // the two children that may come.
         t.SettleMany(2, kMan, 20, text::kIdle, 0, 21);
     },
     AdviceKind::Homes,
     {}},
    {"TenPlacesForThirtyMothers",
     [](Advising& t) {
         t.Build(2, 1, bkHouse);
         // Two houses hold 40, and 28 women with the three founders fill 31 of the places, so 9
         // are free for up to 10 children.
         t.SettleMany(28, kWoman, 20, text::kIdle);
     },
     AdviceKind::Homes,
     {"В домах свободно 9 мест, а родиться в этот год может до 10 детей: кому места не "
      "хватит, станет БОМЖом на всю жизнь."}},

    // --- The homeless.
    {"AFewHomeless",
     [](Advising& t) { t.SettleMany(3, kMan, 30, text::kIdle, 1); },
     AdviceKind::Homeless,
     {"БОМЖей 3: за год они съедят 450 еды, работать не могут и дома не получат никогда; "
      "когда их станет больше 20, начнут красть от 50 до 299 еды в год."}},
    {"EnoughHomelessToSteal",
     [](Advising& t) {
         t.SettleMany(20, kMan, 30, text::kIdle, 1);
         // The child brings the homeless from 20 to 21, the first number at which they steal, and
         // eats 100 beside the 20 adults' 3000: 3100 in all.
         t.Settle(kWoman, 3, text::kChild, 1);
     },
     AdviceKind::Homeless,
     {"БОМЖей 21: за год они съедят 3100 еды, работать не могут и дома не получат никогда, а "
      "раз их больше 20, каждый год крадут ещё от 50 до 299 еды."}},
    {"NobodyHomeless", [](Advising&) {}, AdviceKind::Homeless, {}},
};

INSTANTIATE_TEST_SUITE_P(Adviser, Warnings, ::testing::ValuesIn(kCases), CaseName<AdviceCase>);

TEST_F(Advising, SaysNothingBeforeTheFirstColonyAndTellsAColonyThatDiedOut) {
    // A state with no colony in it has nobody alive either, but must not be taken for a colony
    // that died out.
    EXPECT_TRUE(Advise(ColonyState{}).empty());
    Founded();
    for (TColonist& c : peer.Colonists()) {
        c.Alive = 0;
        c.BuriedYear = 90;
    }
    // One burial later than the others, so that the text has to give the last year, 102, and not
    // the 90 of the other records.
    peer.Colonists()[2].BuriedYear = 102;
    peer.Settle();
    const std::vector<Advice> extinct{
        {AdviceKind::Extinct,
         "Колония вымерла в году 102: в ней не осталось ни одного жителя, и родиться больше "
         "некому, сколько ни пропускай ходов. Её годы остаются в летописи, а заново начать можно "
         "командой «Игра» → «Новая»."}};
    // The whole list is compared: once everyone is dead, the end of the colony is the only thing
    // told, with no word of food, births or wear.
    EXPECT_EQ(Advise(colony.State()), extinct);
}

TEST(AdviceHeadingTest, SaysHowManyAsARussianWould) {
    // The same count of 0 has two meanings, told apart by the first argument: no colony to advise,
    // or a colony with nothing to fear.
    EXPECT_EQ(AdviceHeading(false, 0), "Колонии ещё нет: её основывает команда «Игра» → «Новая».");
    EXPECT_EQ(AdviceHeading(true, 0), "Сейчас колонии ничто не грозит.");
    EXPECT_EQ(AdviceHeading(true, 1), "Советник даёт 1 совет:");
    EXPECT_EQ(AdviceHeading(true, 3), "Советник даёт 3 совета:");
    // Eleven ends in 1 but takes the form for many, while 21 takes the form for one. A rule that
    // looked at the last digit alone would fail here.
    EXPECT_EQ(AdviceHeading(true, 11), "Советник даёт 11 советов:");
    EXPECT_EQ(AdviceHeading(true, 21), "Советник даёт 21 совет:");
}

TEST_F(Advising, TellsTheLostWoodTheYearTheLastSawmillGoesAndForgetsItOnceMended) {
    Founded();
    peer.Map(1, 5).Life = 1;
    peer.Counters()[CounterId::KDerevo] = 160;
    // While the sawmill stands wood still has a maker, so its last year is a matter of wear and
    // not yet a lost store, even with too little wood for another.
    EXPECT_TRUE(Of(AdviceKind::StoreLost).empty());
    EXPECT_EQ(Of(AdviceKind::Wear).size(), 1U);
    // The year turn takes the sawmill, and the warning passes from wear to the lost store without
    // a year in which nothing is said.
    Turn({0, 0});
    ASSERT_EQ(peer.Map(1, 5).Kind, bkNone);
    EXPECT_EQ(Of(AdviceKind::Wear), std::vector<std::string>{});
    ASSERT_EQ(Of(AdviceKind::StoreLost).size(), 1U);
    EXPECT_NE(Of(AdviceKind::StoreLost)[0].find("уже никогда не построить"), std::string::npos);
    // Now the price of a sawmill is just covered, so the same kind of warning changes its words
    // from a final loss to what should be built first.
    peer.Counters()[CounterId::KDerevo] = 200;
    ASSERT_EQ(Of(AdviceKind::StoreLost).size(), 1U);
    EXPECT_NE(Of(AdviceKind::StoreLost)[0].find("Постройте сначала лесопилку"), std::string::npos);
    Build(1, 5, bkSawmill);
    // Nothing has to be reset: the advice is worked out from the state at each call, so it goes as
    // soon as a sawmill stands.
    EXPECT_TRUE(Of(AdviceKind::StoreLost).empty());
}

// The adviser reads a catalogue it is given: a cheaper sawmill is no longer out of reach.
TEST_F(Advising, ReadsTheCatalogueItIsGiven) {
    Founded();
    Remove(1, 5);
    peer.Counters()[CounterId::KDerevo] = 160;
    // A copy, so the cheaper prices touch neither the rules nor the other tests.
    BuildingCatalogue cheaper = kCatalogue;
    for (BuildingEntry& entry : cheaper) {
        // Lowers a wood price above 150 and leaves smaller ones alone: the sawmill goes from 200
        // to 150, which 160 wood covers, and the house stays at 100.
        entry.cost.wood = std::min(entry.cost.wood, 150);
    }
    const auto lost = [](const std::vector<Advice>& all) {
        std::vector<std::string> texts;
        for (const Advice& a : all) {
            if (a.kind == AdviceKind::StoreLost) {
                texts.push_back(a.text);
            }
        }
        return texts;
    };
    // The same state under the usual prices comes first, so that the change of words below can
    // only be due to the catalogue passed in.
    ASSERT_EQ(lost(Advise(colony.State())).size(), 1U);
    EXPECT_NE(lost(Advise(colony.State()))[0].find("уже никогда"), std::string::npos);
    EXPECT_EQ(lost(Advise(colony.State(), cheaper)),
              std::vector<std::string>{
                  "Дерева сейчас ничто не даёт: в запасе 160, а на лесопилку нужно "
                  "150. Постройте сначала лесопилку, а потом уже тратьте запас на другое."});
}

// The warnings that need no year ahead: a colony gone, a build refused, the heading.
TEST_F(Advising, TheRestInEnglishKeepEveryFigure) {
    Founded();
    // Low enough that both a house and a granary are refused: the house wants 100 wood and 60
    // hides, the granary 300 wood. The lambda below reads Shortage's result without a check, so
    // there has to be one.
    Stores()[CounterId::KDerevo] = 50;
    Stores()[CounterId::KShkura] = 20;
    // Asks anew at each call, so one list of questions yields the Russian texts first and the
    // English ones later, in matching order.
    const auto said = [&] {
        std::vector<std::string> texts;
        for (const Kind kind : {bkHouse, bkGranary}) {
            texts.push_back(Shortage(colony.State(), kind)->text);
        }
        // None, one, a few, and 21, which takes the singular in Russian but the plural in English.
        for (const std::size_t warnings : {0, 1, 2, 21}) {
            texts.push_back(AdviceHeading(true, warnings));
        }
        texts.push_back(AdviceHeading(false, 0));
        return texts;
    };
    // Taken before any catalogue is set, so these are the rules' own words, and while the colony
    // still lives.
    const std::vector<std::string> russian = said();
    for (TColonist& c : peer.Colonists()) {
        c.Alive = 0;
        c.BuriedYear = 102;
    }
    peer.Settle();
    const std::string extinct = Advise(colony.State()).at(0).text;
    {
        // The inner block ends the Russian catalogue's life before the English one is set.
        const test::TsCatalogue catalogue("ru");
        EXPECT_EQ(Advise(colony.State()).at(0).text, extinct);
    }
    const test::TsCatalogue english("en");
    ExpectEnglishOf({Advise(colony.State()).at(0).text}, {extinct});
    // One colonist is brought back so that the shortages and headings are asked of a living colony
    // again, as they were for the Russian list.
    peer.Colonists()[1].Alive = 1;
    peer.Settle();
    ExpectEnglishOf(said(), russian);
    EXPECT_EQ(AdviceHeading(true, 1), "The adviser has 1 warning:");
    EXPECT_EQ(AdviceHeading(true, 2), "The adviser has 2 warnings:");
    EXPECT_EQ(AdviceHeading(false, 0), "There is no colony yet: found one with \"Game\" → \"New\".");
    EXPECT_EQ(Shortage(colony.State(), bkHouse)->text,
              "Not enough for a House: wood: need 100, have 50; hides: need 60, have 20.");
}

// A year's account written out by hand with the lines it has to give: no colony is played, so a
// case can hold figures that are hard to reach in a game.
struct AccountCase {
    const char* name;
    YearAccount account;
    std::vector<std::string> lines;
    std::vector<std::string> english = {}; // where a count's form is the point, the English
};

class AccountLines : public ::testing::TestWithParam<AccountCase> {};

TEST_P(AccountLines, SayTheYearInAFewLines) {
    // Compares the lines one by one and in order, so the split into lines is held to as well as
    // the words.
    EXPECT_EQ(YearAccountLines(GetParam().account), GetParam().lines);
}

TEST_P(AccountLines, InEnglishKeepEveryFigure) {
    const test::TsCatalogue english("en");
    // The English must keep the number of lines, and the figures within each line in the Russian
    // order, so a translation may not move a number in its sentence.
    ExpectEnglishOf(YearAccountLines(GetParam().account), GetParam().lines);
    if (!GetParam().english.empty()) {
        EXPECT_EQ(YearAccountLines(GetParam().account), GetParam().english);
    }
}

TEST_P(AccountLines, TheRussianCatalogueChangesNoLetter) {
    const test::TsCatalogue russian("ru");
    EXPECT_EQ(YearAccountLines(GetParam().account), GetParam().lines);
}

// The tally holds births, deaths of age and deaths of hunger: {0, 2, 3} reads as 5 dead, 2 of age
// and 3 of hunger, and with no dead the part in brackets is left out. Food from the fields and
// from the hunt is kept apart. The hides try the forms for 0, 1, 2 and 21. An account read back
// from the chronicle knows only births and deaths, so its harvest and store lines give way to a
// sentence that says so.
const AccountCase kAccounts[] = {
    {"AQuietYear",
     {.year = 5, .made = {0, 0, 0, 600}, .eaten = 450, .tally = {1, 0, 0}, .fallen = {}},
     {"Итоги прошлого хода (сейчас год 5):",
      "Урожай с полей — 600 еды, охота — 0 еды и 0 шкур; лесопилки дали 0 дерева, каменоломни "
      "— 0 камня.",
      "Съедено 450 еды, украдено 0, пропало в переполненных закромах 0.",
      "Родилось: 1, умерло: 0.", "Ни одна постройка не развалилась."}},
    {"AHardYear",
     {.year = 17,
      .made = {40, 10, 21, 300}, // wood, stone, hides, the fields' food
      .hunt = 1000,
      .eaten = 2900,
      .stolen = 120,
      .spoiled = 700,
      .tally = {0, 2, 3},
      .fallen = {{bkLodge, 1, 4}}},
     {"Итоги прошлого хода (сейчас год 17):",
      "Урожай с полей — 300 еды, охота — 1000 еды и 21 шкура; лесопилки дали 40 дерева, "
      "каменоломни — 10 камня.",
      "Съедено 2900 еды, украдено 120, пропало в переполненных закромах 700.",
      "Родилось: 0, умерло: 5 (от старости — 2, от голода — 3).",
      "Развалилась постройка: сторожка в столбце 1, ряду 4."}},
    {"TwoFell",
     {.year = 30, .tally = {2, 1, 0}, .fallen = {{bkField, 3, 2}, {bkHouse, 4, 2}}},
     {"Итоги прошлого хода (сейчас год 30):",
      "Урожай с полей — 0 еды, охота — 0 еды и 0 шкур; лесопилки дали 0 дерева, каменоломни — "
      "0 камня.",
      "Съедено 0 еды, украдено 0, пропало в переполненных закромах 0.",
      "Родилось: 2, умерло: 1 (от старости — 1, от голода — 0).",
      "Развалились постройки: поле в столбце 3, ряду 2 и дом в столбце 4, ряду 2."}},
    {"OneHide",
     {.year = 1, .made = {0, 0, 1, 0}, .hunt = 2, .tally = {0, 0, 0}, .fallen = {}},
     {"Итоги прошлого хода (сейчас год 1):",
      "Урожай с полей — 0 еды, охота — 2 еды и 1 шкура; лесопилки дали 0 дерева, каменоломни — "
      "0 камня.",
      "Съедено 0 еды, украдено 0, пропало в переполненных закромах 0.",
      "Родилось: 0, умерло: 0.", "Ни одна постройка не развалилась."},
     {"The last turn (now year 1):", "Fields gave 0 food, hunting 2 food and 1 hide; sawmills gave "
      "0 wood, quarries 0 stone.", "Eaten: 0 food, stolen: 0, spoiled in full granaries: 0.",
      "Born: 0, died: 0.", "No building fell."}},
    {"TwoHides",
     {.year = 2, .made = {0, 0, 2, 0}, .tally = {0, 0, 0}, .fallen = {}},
     {"Итоги прошлого хода (сейчас год 2):",
      "Урожай с полей — 0 еды, охота — 0 еды и 2 шкуры; лесопилки дали 0 дерева, каменоломни — "
      "0 камня.",
      "Съедено 0 еды, украдено 0, пропало в переполненных закромах 0.",
      "Родилось: 0, умерло: 0.", "Ни одна постройка не развалилась."},
     {"The last turn (now year 2):", "Fields gave 0 food, hunting 0 food and 2 hides; sawmills gave "
      "0 wood, quarries 0 stone.", "Eaten: 0 food, stolen: 0, spoiled in full granaries: 0.",
      "Born: 0, died: 0.", "No building fell."}},
    {"ReadBackFromTheChronicle",
     {.year = 40, .fromChronicle = true, .tally = {3, 0, 1}, .fallen = {}},
     {"Итоги прошлого хода по летописи (сейчас год 40):",
      "Родилось: 3, умерло: 1 (от старости — 0, от голода — 1).",
      "Урожай, съеденное и развалившиеся постройки летопись не хранит: они будут видны после "
      "следующего хода."}},
};

INSTANTIATE_TEST_SUITE_P(Adviser, AccountLines, ::testing::ValuesIn(kAccounts),
                         CaseName<AccountCase>);

// Every forecast of the coming year against what the year turn then does, over random games:
// the adviser draws nothing, so it is asked on a copy of the state just before the turn.
TEST(AdviserForecast, HoldsToWhatTheNextTurnDoes) {
    // Gathers the kinds met over all the games, so that the end of the test can tell a forecast
    // that held from one that was never put to the test.
    std::set<AdviceKind> met;
    for (std::uint64_t seed = 3000; seed < 3100; ++seed) {
        RandomGame game(seed);
        ASSERT_TRUE(game.Play(0));
        for (int year = 0; year < 300; ++year) {
            ASSERT_TRUE(game.Continue(3)) << "seed " << seed;
            ASSERT_TRUE(game.Ready()) << "seed " << seed;
            // A copy, since PassYear changes the game's own state and the checks below need the
            // year before beside the year after.
            const ColonyState before = game.Rules().State();
            // No turn follows the last year, so there is nothing to hold the forecast against.
            if (before.counters[CounterId::God] == kLastYear) {
                break;
            }
            const std::vector<Advice> said = Advise(before);
            const auto has = [&](AdviceKind kind) {
                return std::ranges::count(said, kind, &Advice::kind) > 0;
            };
            const auto text = [&](AdviceKind kind) { // every warning of the kind
                std::string all;
                for (const Advice& a : said) {
                    all += a.kind == kind ? a.text + "\n" : std::string();
                }
                return all;
            };
            for (const Advice& a : said) {
                met.insert(a.kind);
            }
            ASSERT_TRUE(game.PassYear()) << "seed " << seed;
            const Colony& after = game.Rules();
            const std::string where = "seed " + std::to_string(seed) + ", year " +
                                      std::to_string(before.counters[CounterId::God]);
            // Looks for the whole line, not a part of it, and the checks below take a line found
            // as told by the turn just played.
            const auto logged = [&](std::string_view line) {
                return std::ranges::count(after.Log(), std::string(line)) > 0;
            };

            // Holds both ways: hunger that was announced comes, and none comes unannounced.
            EXPECT_EQ(has(AdviceKind::Hunger), logged(text::kHunger)) << where;
            // Food that runs out later is a promise that this year still feeds everyone, so the
            // two may not meet.
            EXPECT_FALSE(has(AdviceKind::FoodRunsOut) && logged(text::kHunger)) << where;
            // Spoiling: a loss said as certain comes, and none comes unsaid.
            if (logged(text::kSpoiled)) {
                EXPECT_TRUE(has(AdviceKind::Spoilage)) << where;
            } else if (has(AdviceKind::Spoilage)) {
                // No loss came, which is allowed only if the warning left it open. The word looked
                // for is the "may" of the text used when theft can take the whole surplus.
                EXPECT_NE(text(AdviceKind::Spoilage).find("может"), std::string::npos) << where;
            }

            // The year's account adds up to what the stores became, and names what fell.
            const YearAccount& account = after.LastTurn();
            const auto made = [&](Store store) {
                return account.made[static_cast<std::size_t>(store)];
            };
            // Each food figure of the account enters once, so one left out or counted twice shows.
            // For 2000 food, a lodge and no granary: 2000 + 0 + 1000 - 300 - 0 - 2700 leaves 0.
            EXPECT_EQ(before.counters[CounterId::KFood] + made(Store::Food) + account.hunt -
                          account.eaten - account.stolen - account.spoiled,
                      after.Counters()[CounterId::KFood])
                << where;
            // In a year turn these three stores only gain what was made; a turn that took from
            // them would break this sum.
            for (const Store store : {Store::Wood, Store::Stone, Store::Hides}) {
                EXPECT_EQ(before.counters[StoreCounter(store)] + made(store),
                          after.Counters()[StoreCounter(store)])
                    << where;
            }
            // The account and the log tell the same event in two ways, so a sum above zero and the
            // line in the log must go together.
            EXPECT_EQ(account.stolen > 0, logged(text::kTheft)) << where;
            EXPECT_EQ(account.spoiled > 0, logged(text::kSpoiled)) << where;
            for (const FallenBuilding& f : account.fallen) {
                // Looked up on the map before the turn, for afterwards the cell no longer shows
                // what stood there. A building falls only out of its last year.
                EXPECT_EQ(before.map[f.col][f.row].Kind, f.kind) << where;
                EXPECT_EQ(before.map[f.col][f.row].Life, 1) << where;
            }

            const std::int32_t births = after.History().Last().births;
            const bool nobody = has(AdviceKind::NoBirths) || has(AdviceKind::Extinct);
            // The strictest of the forecasts: with the warning no child is born, and without it at
            // least one is. That can hold only because the adviser counts deaths, coming of age
            // and freed workers before the births, as the turn does.
            EXPECT_EQ(nobody, births == 0) << where << ": " << births << " born";
            std::int32_t homelessBirths = 0;
            // The newborn are appended behind the old records, which count from 1, so the slots
            // past the old count are this year's children.
            for (std::int32_t slot = before.ColonistCount() + 1; slot <= after.ColonistCount();
                 ++slot) {
                homelessBirths += after.Colonist(slot).Homeless;
            }
            if (homelessBirths > 0) {
                // Holds one way only. The warning speaks of how many children may come, so a year
                // in which all of them found a place does not prove it wrong.
                EXPECT_TRUE(has(AdviceKind::Homes)) << where;
            }
            // This opening is the text for full houses. It promises that each newborn will be
            // homeless, so the two counts must be equal, which is also true for 0 births.
            if (text(AdviceKind::Homes).starts_with("В домах не останется")) {
                EXPECT_EQ(homelessBirths, births) << where;
            }

            for (int col = 1; col <= kMapSize; ++col) {
                for (int row = 1; row <= kMapSize; ++row) {
                    const std::int32_t life = before.map[col][row].Life;
                    // A colony that died out is told nothing of its buildings.
                    if (!IsBuilding(before.map[col][row].Kind) || life <= 0 ||
                        life > kWearWarningYears || has(AdviceKind::Extinct)) {
                        // Passes over cells without a building and buildings with more years left
                        // than the adviser warns of.
                        continue;
                    }
                    // "в столбце 3, ряду 5 через 2 года", "Дом в столбце 1, ряду 1 развалится
                    // через 3 года": the years said first after the cell.
                    const std::string wear = text(AdviceKind::Wear);
                    const std::string cell = CellText(col, row);
                    // The space behind the row keeps a row such as 1 from being found at the start
                    // of a longer number.
                    const std::size_t at = wear.find(cell + " ");
                    ASSERT_NE(at, std::string::npos) << where << ": " << cell;
                    // The length is taken from the string itself because it counts bytes, and each
                    // Cyrillic letter has two. The search starts at the cell, so in a list of
                    // several buildings it finds the years of this one.
                    const std::size_t in = wear.find(" через ", at) + std::string(" через ").size();
                    // atoi stops at the blank behind the number, so the word for years with its
                    // changing form does not matter.
                    EXPECT_EQ(std::atoi(wear.c_str() + in), life) << where << ": " << cell;
                    const std::string stated = cell;
                    if (life == 1) {
                        // "In 1 year" means by the coming turn: the cell has to be empty
                        // afterwards. A building with 3 years must still stand, with 2 left.
                        EXPECT_EQ(after.Map(col, row).Kind, bkNone) << where << ": " << stated;
                    } else {
                        EXPECT_EQ(after.Map(col, row).Life, life - 1) << where << ": " << stated;
                    }
                }
            }
        }
    }
    // The cases the forecast is held to were all met.
    for (const AdviceKind kind : {AdviceKind::Hunger, AdviceKind::FoodRunsOut, AdviceKind::Wear,
                                  AdviceKind::NoBirths, AdviceKind::Homes}) {
        EXPECT_TRUE(met.contains(kind)) << "never met: " << static_cast<int>(kind);
    }
}

// Random play through every action, asking for the warnings after each one: every kind of
// warning is met on a real colony but spoiling food, which a random player's colonies never
// have enough of (the cases above try it).
TEST(AdviserInPlay, MeetsEveryWarning) {
    std::set<AdviceKind> met;
    for (std::uint64_t seed = 1000; seed < 1040; ++seed) {
        RandomGame advised(seed);
        ASSERT_TRUE(advised.Play(0));
        // Asks after each single step and not only before a year turn, so the adviser also sees
        // colonies halfway through a player's year.
        for (int i = 0; i < 1200; ++i) {
            ASSERT_TRUE(advised.Continue(1)) << "seed " << seed;
            for (const Advice& a : Advise(advised.Rules().State())) {
                met.insert(a.kind);
                // An assertion that ends the test, since reading the last character of an empty
                // text below would be undefined.
                ASSERT_FALSE(a.text.empty());
                EXPECT_EQ(a.text.back(), '.') << a.text;
            }
        }
    }
    // FoodRunsOut is not asked for here; the forecast test above demands that one.
    for (const AdviceKind kind : {AdviceKind::StoreLost, AdviceKind::Hunger, AdviceKind::Wear,
                                  AdviceKind::NoBirths, AdviceKind::Homes, AdviceKind::Homeless}) {
        EXPECT_TRUE(met.contains(kind)) << "never met: " << static_cast<int>(kind);
    }
}

} // namespace
} // namespace colony
