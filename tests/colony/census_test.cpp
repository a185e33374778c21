// The census card of one colonist and browsing through all who ever lived.
#include "rules_fixture.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

// Checks how a colonist's record becomes the texts of a census card and how the census steps
// between records. One table of ages serves both the full age line and the bare years word. The
// card cases store a prepared record and compare the current card with the one asked for by slot.
// A scripted year then covers a death and a birth, and the browsing cases set the index directly
// before a single step.
struct AgeCase {
    std::int32_t age;
    const char* text;
};

// The last digit picks the word, год for 1, года for 2 to 4 and лет for the rest, but 11 to 14
// take лет. The ages past 100 show that the last two digits decide: 111 goes like 11, while 121
// goes like 21.
const AgeCase kAgeCases[] = {
    {0, "Возраст новорожденный"}, {1, "Возраст 1 год"},     {2, "Возраст 2 года"},
    {3, "Возраст 3 года"},        {4, "Возраст 4 года"},    {5, "Возраст 5 лет"},
    {11, "Возраст 11 лет"},       {12, "Возраст 12 лет"},   {14, "Возраст 14 лет"},
    {20, "Возраст 20 лет"},       {21, "Возраст 21 год"},   {22, "Возраст 22 года"},
    {24, "Возраст 24 года"},      {25, "Возраст 25 лет"},   {101, "Возраст 101 год"},
    {102, "Возраст 102 года"},    {111, "Возраст 111 лет"}, {112, "Возраст 112 лет"},
    {114, "Возраст 114 лет"},     {121, "Возраст 121 год"}, {122, "Возраст 122 года"},
};

TEST(CensusAge, TakesTheRussianEndingOfItsNumber) {
    for (const AgeCase& c : kAgeCases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(CensusAgeText(c.age), c.text);
    }
}

// The building dialog's years of service take the same endings.
TEST(CensusAge, YearsWordIsTheEndingAlone) {
    for (const AgeCase& c : kAgeCases) {
        if (c.age == 0) {
            continue;
        }
        SCOPED_TRACE(c.age);
        // Nothing is added after the number, so YearsWord has to bring its own leading space: 22
        // gives "Возраст " + "22" + " года".
        EXPECT_EQ("Возраст " + std::to_string(c.age) + std::string(YearsWord(c.age)), c.text);
    }
}

struct CardCase {
    const char* name;
    TColonist record;
    CensusCard card;
};

// Names are passed padded with spaces to six letters, and a burial year of 0 goes with a colonist
// who is not buried.
TColonist Record(const char* name, std::uint8_t sex, std::int32_t age, const char* job,
                 std::uint8_t homeless, std::uint8_t alive, std::int32_t buried) {
    TColonist c = MakeColonist(sex, age, JobString{job}, homeless);
    c.Name = NameString{name};
    c.Alive = alive;
    c.BuriedYear = buried;
    return c;
}

// Alive or dead and housed or homeless occur in all four pairings, because the card shows the two
// flags independently: the dead keep their home line. The name keeps its padding, and the living
// get a single space as burial text, not an empty one.
const CardCase kCardCases[] = {
    {"LivingWithAHome",
     Record("Аня   ", kWoman, 22, "нахлебник", 0, 1, 0),
     {"1", "Аня   ", "Возраст 22 года", "нахлебник", "живой человек", "У меня есть дом! :)", " "}},
    {"HomelessNewborn",
     Record("Алёша ", kMan, 0, "ребёнок", 1, 1, 0),
     {"1", "Алёша ", "Возраст новорожденный", "ребёнок", "живой человек", "Увы, я БОМЖ... :(",
      " "}},
    {"DeadHomeless",
     Record("Андрей", kMan, 45, "мертвец", 1, 0, 7),
     {"1", "Андрей", "Возраст 45 лет", "мертвец", "мертвый человек", "Увы, я БОМЖ... :(",
      "похоронен в 7"}},
    {"DeadWithAHome",
     Record("Света ", kWoman, 101, "мертвец", 0, 0, 120),
     {"1", "Света ", "Возраст 101 год", "мертвец", "мертвый человек", "У меня есть дом! :)",
      "похоронен в 120"}},
    {"Hunter",
     Record("Ваня  ", kMan, 31, "Охотник", 0, 1, 0),
     {"1", "Ваня  ", "Возраст 31 год", "Охотник", "живой человек", "У меня есть дом! :)", " "}},
};

class CensusCardTexts : public RulesTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CensusCardTexts, ShowTheRecordAsStored) {
    peer.AddColonist(GetParam().record);
    EXPECT_EQ(colony.ShowCensusRecord(), GetParam().card);
    EXPECT_EQ(peer.CensusCardAt(1), GetParam().card);
}

INSTANTIATE_TEST_SUITE_P(Records, CensusCardTexts, ::testing::ValuesIn(kCardCases),
                         CaseName<CardCase>);

using Census = RulesTest;

TEST_F(Census, CardsAfterAYearShowTheNewbornAndTheDead) {
    Build(1, 1, bkHouse);
    Build(12, 12, bkGranary);
    SettleMany(2, kWoman, 30, text::kIdle);
    // His lifespan is 64, so the turn that ages him from 63 to 64 is his last.
    const std::int32_t old = Settle(kMan, 63, text::kIdle, 0, 64);
    Settle(kMan, 30, text::kIdle);
    peer.Counters()[CounterId::KFood] = 1000;
    Turn({0, 0, 1, 0, 0}); // one girl, "Аня   "
    const CensusCard dead = peer.CensusCardAt(old);
    EXPECT_EQ(dead.age, "Возраст 64 года");
    EXPECT_EQ(dead.occupation, "мертвец");
    EXPECT_EQ(dead.burial, "похоронен в 1");
    // The dead keep their slots and a newborn is added at the end, so four settled colonists make
    // the girl slot 5.
    const CensusCard baby = peer.CensusCardAt(colony.ColonistCount());
    EXPECT_EQ(baby.index, "5");
    EXPECT_EQ(baby.name, "Аня   ");
    EXPECT_EQ(baby.age, "Возраст новорожденный");
    EXPECT_EQ(baby.occupation, "ребёнок");
    EXPECT_EQ(baby.burial, " ");
}

struct BrowseCase {
    const char* name;
    std::int32_t from;
    bool next;
    std::int32_t to;
};

class Browsing : public RulesTest, public ::testing::WithParamInterface<BrowseCase> {};

TEST_P(Browsing, StaysWithinTheSlotsAndShowsTheCardEveryTime) {
    const BrowseCase& p = GetParam();
    SettleMany(3, kWoman, 30, text::kIdle);
    peer.CensusIndex() = p.from;
    // Drops what settling the colonists recorded, so that the empty call list below speaks of the
    // step alone.
    view.Forget();
    p.next ? peer.NextCensusRecord() : peer.PreviousCensusRecord();
    EXPECT_EQ(colony.CensusIndex(), p.to);
    EXPECT_TRUE(view.calls.empty()); // the window reads the card from the state
    EXPECT_EQ(colony.ShowCensusRecord(), peer.CensusCardAt(p.to));
}

// At either end the index stays where it is and does not wrap round: back from 1 gives 1, not 3.
const BrowseCase kBrowseCases[] = {
    {"PreviousAtTheFirst", 1, false, 1},
    {"Previous", 2, false, 1},
    {"Next", 2, true, 3},
    {"NextAtTheLast", 3, true, 3},
};
INSTANTIATE_TEST_SUITE_P(Slots, Browsing, ::testing::ValuesIn(kBrowseCases), CaseName<BrowseCase>);

} // namespace
} // namespace colony
