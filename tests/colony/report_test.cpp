// The counters' texts, the state before the first game and the short strings of the records.
#include "colony_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace colony {
namespace {

class Report : public ColonyFixture {};

// A value to store in a counter and the exact text its label must then show.
struct CounterCase {
    CounterId id;
    std::int32_t value;
    const char* text;
};

// Negative, zero and positive for each kind of label text.
constexpr CounterCase kCounterCases[] = {
    {CounterId::God, -1, "прошло лет..."},
    {CounterId::God, -40, "прошло лет..."},
    {CounterId::God, 0, "0 год со дня основания колонии"},
    {CounterId::God, 1, "1 год со дня основания колонии"},
    {CounterId::God, 57, "57 год со дня основания колонии"},
    {CounterId::KChelovek, 15, "15"},
    {CounterId::KFood, -5000, "-5000"},
    {CounterId::KFood, 0, "0"},
    {CounterId::KFood, 1234567, "1234567"},
    {CounterId::KFood, std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    {CounterId::KDerevo, -1, "-1"},
    {CounterId::KKamen, 100, "100"},
    {CounterId::KShkura, -60, "-60"},
    {CounterId::KHoom, 2, "2"},
    {CounterId::KZakroma, 1, "1"},
    {CounterId::KPole, 0, "0"},
    {CounterId::KStorogka, 3, "3"},
    {CounterId::KLesopilka, 4, "4"},
    {CounterId::KKamenolomny, 5, "5"},
    {CounterId::KChelSV, -2, "свободных человек = -2"},
    {CounterId::KChelSV, 0, "свободных человек = 0"},
    {CounterId::KChelSV, 15, "свободных человек = 15"},
    {CounterId::KBOMG, -3, "количество БОМЖей = -3"},
    {CounterId::KBOMG, 0, "количество БОМЖей = 0"},
    {CounterId::KBOMG, 21, "количество БОМЖей = 21"},
    {CounterId::Deti, -1, "детей в колонии = -1"},
    {CounterId::Deti, 0, "детей в колонии = 0"},
    {CounterId::Deti, 30, "детей в колонии = 30"},
};

// All cases share one colony and one view, so each refresh must also replace the text left by the
// previous case for the same counter. Any negative year gives the same text without a number;
// other counters print their minus sign.
TEST_F(Report, RefreshCountersWritesEachCounterAsItsLabelShowsIt) {
    for (const CounterCase& c : kCounterCases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.id)) + " = " + std::to_string(c.value));
        peer.Counters()[c.id] = c.value;
        colony.RefreshCounters();
        EXPECT_EQ(view.Counter(c.id), c.text);
        EXPECT_EQ(colony.Counters()[c.id], c.value); // only the text changes
    }
}

TEST_F(Report, EachCounterIsItsOwnLabel) {
    // Distinct values, so a counter written into a neighbour's label shows.
    for (int i = 0; i < kCounterCount; ++i) {
        // The value encodes the counter's position, so a wrong label also tells which counter was
        // written into it.
        peer.Counters()[static_cast<CounterId>(i)] = 100 + i;
    }
    colony.RefreshCounters();
    EXPECT_EQ(view.Counter(CounterId::God), "100 год со дня основания колонии");
    // Starts at 1 because the year, at position 0, has a worded label. Positions 1 to 11 show bare
    // numbers, and the last three, 12 to 14, are worded again and checked separately.
    for (int i = 1; i <= static_cast<int>(CounterId::KKamenolomny); ++i) {
        EXPECT_EQ(view.Counter(static_cast<CounterId>(i)), std::to_string(100 + i)) << i;
    }
    EXPECT_EQ(view.Counter(CounterId::KChelSV), "свободных человек = 112");
    EXPECT_EQ(view.Counter(CounterId::KBOMG), "количество БОМЖей = 113");
    EXPECT_EQ(view.Counter(CounterId::Deti), "детей в колонии = 114");
}

// Depends on a fixture in which no game has been founded; calling NewColony first would break
// every expectation here.
TEST_F(Report, BeforeTheFirstGameTheYearIsUnsetAndEveryOtherCounterZero) {
    // Made, the colony asks nothing of the window, which is not drawn yet; the window then asks
    // for the counters.
    EXPECT_EQ(view.counterWrites, 0);
    colony.RefreshCounters();

    EXPECT_FALSE(colony.GameStarted());
    // The year is -1 rather than 0 because 0 is a real year, the one in which a colony is founded.
    EXPECT_EQ(colony.Counters()[CounterId::God], -1);
    EXPECT_EQ(view.Counter(CounterId::God), "прошло лет...");
    EXPECT_EQ(view.Counter(CounterId::KFood), "0");
    EXPECT_EQ(view.Counter(CounterId::KKamenolomny), "0");
    EXPECT_EQ(view.Counter(CounterId::KChelSV), "свободных человек = 0");
    EXPECT_EQ(view.Counter(CounterId::KBOMG), "количество БОМЖей = 0");
    EXPECT_EQ(view.Counter(CounterId::Deti), "детей в колонии = 0");
    EXPECT_EQ(colony.ColonistCount(), 0);
    // The census position starts at 1 even with no colonists, so it is no proof that colonist 1
    // exists.
    EXPECT_EQ(colony.CensusIndex(), 1);
    EXPECT_EQ(colony.HousingCapacity(), 0);
    EXPECT_EQ(colony.PendingCommand(), 0);

    // The empty cells are drawn by the window itself; the colony draws and logs nothing, and
    // writes each counter once.
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.log.empty());
    // Counted from the zero checked at the top, so a counter written twice or skipped in a single
    // refresh would show.
    EXPECT_EQ(view.counterWrites, kCounterCount);
}

// Positions are already set before the first game, while the cells hold no building. Cell (5, 7)
// has unequal coordinates, 31 * 5 - 30 = 125 and 31 * 7 - 30 = 187, so swapped axes would be
// caught.
TEST_F(Report, CellsKnowTheirPixelPosition) {
    struct {
        int col, row, x, y;
    } const cases[] = {{1, 1, 1, 1}, {12, 1, 342, 1}, {1, 12, 1, 342}, {5, 7, 125, 187}};
    for (const auto& c : cases) {
        const TCell& cell = colony.Map(c.col, c.row);
        EXPECT_EQ(cell.X, c.x) << c.col << "," << c.row;
        EXPECT_EQ(cell.Y, c.y) << c.col << "," << c.row;
        EXPECT_EQ(cell.Kind, bkNone);
        EXPECT_TRUE(cell.Title.empty());
    }
}

// --- Short strings: what the records hold.

TEST(ShortStringTest, CountsCyrillicCharactersNotBytes) {
    // Nine letters take 18 bytes in UTF-8, so a size of 9 shows that the text is converted when
    // stored and converted back by Utf8().
    const JobString idle{"нахлебник"};
    EXPECT_EQ(idle.size(), 9U);
    EXPECT_EQ(idle.bytes().size(), 9U); // one Windows-1251 byte each
    EXPECT_EQ(idle.Utf8(), "нахлебник");
    EXPECT_EQ(static_cast<unsigned char>(idle.bytes()[0]), 0xEDU); // н
}

// In Windows-1251 "ё" lies outside the unbroken run of the other Russian letters, so a conversion
// by simple offset would miss it. Here it is the fourth letter, at index 3.
TEST(ShortStringTest, YoIsOneCharacterOfCode184) {
    const JobString child{"ребёнок"};
    EXPECT_EQ(child.size(), 7U);
    EXPECT_EQ(static_cast<unsigned char>(child.bytes()[3]), 184U);
    EXPECT_EQ(child.Utf8(), "ребёнок");
}

TEST(ShortStringTest, KeepsBlanksAndCutsAtItsCapacity) {
    const NameString anya{"Аня   "};
    EXPECT_EQ(anya.size(), 6U);
    EXPECT_EQ(anya.Utf8(), "Аня   ");

    // Nine letters cut to six. The cut counts characters, not UTF-8 bytes, which would have left
    // only three letters.
    const NameString cut{"Александр"};
    EXPECT_EQ(cut.Utf8(), "Алекса");

    // Eleven letters fill a title exactly, so this is the longest text that is stored without
    // being cut.
    const TitleString quarry{"Каменоломня"};
    EXPECT_EQ(quarry.size(), TitleString::capacity());
    EXPECT_EQ(quarry.Utf8(), "Каменоломня");
}

// Trailing blanks, missing last letters and letter case all make texts differ, so a job must be
// spelled exactly the same wherever it is compared.
TEST(ShortStringTest, ComparesWholeTexts) {
    EXPECT_TRUE(JobString{"Пахарь"} == JobString{"Пахарь"});
    EXPECT_FALSE(JobString{"Пахарь"} == JobString{"Пахарь "});
    EXPECT_FALSE(JobString{"Пахар"} == JobString{"Пахарь"});
    EXPECT_FALSE(JobString{"пахарь"} == JobString{"Пахарь"});
    EXPECT_TRUE(JobString{} == JobString{""});
}

} // namespace
} // namespace colony
