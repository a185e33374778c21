// A new colony: starting position, founders and their draws, names, and a restart mid-game.
#include "colony/game.h"
#include "colony_fixture.h"
#include "lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace colony {
namespace {

// The names as the player reads them, blanks included.
constexpr std::array<const char*, 8> kWomen = {"Аня   ", "Маша  ", "Миля  ", "Соня  ",
                                               "Лена  ", "Таня  ", "Катя  ", "Света "};
// Indexed by the name draw, 0 to 7, so the order matters: a draw of 4 for a man gives "Андрей".
// Shorter names are padded to six characters, and the size checks below count those blanks.
constexpr std::array<const char*, 8> kMen = {"Саша  ", "Женя  ", "Миша  ", "Алёша ",
                                             "Андрей", "Рома  ", "Ваня  ", "Вова  "};

// Thirteen entries: the two adjacent literals that begin with "ИТАК!" join into one line. The
// building messages follow the order of the calls below: house, house, field, granary.
const std::vector<std::string> kNewColonyLog = {
    "* НАЧАЛО НОВОЙ ИГРЫ *",
    kSeparatorLine,
    "Построен дом!",
    kSeparatorLine,
    "Построен дом!",
    kSeparatorLine,
    "Поле распахано, теперь можно выращивать пшеницу!",
    kSeparatorLine,
    "Закрома для хранения урожая построены!",
    kSeparatorLine,
    "ИТАК! Вы староста этой колонии и теперь все зависит от Вас,будет ли наша колония процветать "
    "или придет в упадок...",
    "Ну, а мы простые крестьяне готовы выполнять Ваши распоряжения.",
    kSeparatorLine,
};

// The empty map before the starting buildings, in their order; nothing else.
const std::vector<std::string> kNewColonyCalls = {
    "PaintEmptyMap",      "DrawBuilding 3 3 1", "DrawBuilding 4 2 1",
    "DrawBuilding 3 2 3", "DrawBuilding 2 2 2",
};

// The raw random values behind one founder, in the order the colony asks for them. VariedFounders
// fills the struct by position, so reordering the fields would silently swap the draws.
struct FounderDraws {
    // Ranges are 0-1, 0-7, 0-9 and 0-19, matching the bounds 2, 8, 10 and 20 that the colony
    // passes to its generator.
    std::int32_t sex, name, age, lifespan;
};

// NewColony is not called in advance here, so a test can queue draws or look at the untouched
// colony first.
class NewColony : public ColonyFixture {
protected:
    // Must run before peer.NewColony(), which consumes the queue. The four pushes for one founder
    // stay together because the colony finishes each founder's draws before starting the next.
    void Script(const std::vector<FounderDraws>& founders) {
        for (const FounderDraws& f : founders) {
            random.Push(f.sex);
            random.Push(f.name);
            random.Push(f.age);
            random.Push(f.lifespan);
        }
    }
    // Fifteen founders whose draws differ, covering both sexes and the ends of each range.
    static std::vector<FounderDraws> VariedFounders() {
        std::vector<FounderDraws> out;
        // For k = 8 this gives {0, 0, 8, 16}: a man, the first name, age 28 and lifespan 96.
        for (std::int32_t k = 1; k <= 15; ++k) {
            out.push_back({k % 2, (k * 3) % 8, k % 10, (k * 7) % 20});
        }
        // Index 8 is founder 9, since colonists are numbered from 1. The formula would give {1, 3,
        // 9, 3}; the top name and lifespan are forced here, and the next line sets founder 10 to
        // the bottom of every range.
        out[8] = {1, 7, 9, 19};
        out[9] = {0, 0, 0, 0};
        return out;
    }
};

// No draws are queued, so only figures that do not depend on who the founders turn out to be are
// checked.
TEST_F(NewColony, SetsTheStartingPosition) {
    peer.NewColony();
    const ColonyCounters& c = colony.Counters();
    EXPECT_EQ(c[CounterId::God], 0);
    EXPECT_EQ(c[CounterId::KChelovek], 15);
    EXPECT_EQ(c[CounterId::KFood], 10000); // the starting buildings were free
    EXPECT_EQ(c[CounterId::KDerevo], 400);
    EXPECT_EQ(c[CounterId::KKamen], 100);
    EXPECT_EQ(c[CounterId::KShkura], 150);
    EXPECT_EQ(c[CounterId::KHoom], 2);
    EXPECT_EQ(c[CounterId::KZakroma], 1);
    EXPECT_EQ(c[CounterId::KPole], 1);
    EXPECT_EQ(c[CounterId::KStorogka], 0);
    EXPECT_EQ(c[CounterId::KLesopilka], 0);
    EXPECT_EQ(c[CounterId::KKamenolomny], 0);
    EXPECT_EQ(c[CounterId::KChelSV], 15);
    EXPECT_EQ(c[CounterId::KBOMG], 0);
    EXPECT_EQ(c[CounterId::Deti], 0);
    // Two houses of 20 places each. The field's 100 places do not count as housing, and with 15
    // founders in 40 places nobody starts out homeless.
    EXPECT_EQ(colony.HousingCapacity(), 40);
    EXPECT_EQ(colony.HousedCount(), 15);
    EXPECT_EQ(colony.ColonistCount(), 15);
    // Founders occupy numbers 1 to 15, so the vector holds one element more than ColonistCount
    // reports.
    EXPECT_EQ(colony.State().colonists.size(), 16U);
    EXPECT_EQ(colony.CensusIndex(), 1);
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(colony.State().setupMode, 0);
}

// Checks the text the view receives, where the test above checks the stored numbers. The year and
// the last three counters are worded; the others are bare numbers.
TEST_F(NewColony, ShowsTheStartingCounters) {
    peer.NewColony();
    const std::pair<CounterId, const char*> expected[] = {
        {CounterId::God, "0 год со дня основания колонии"},
        {CounterId::KChelovek, "15"},
        {CounterId::KFood, "10000"},
        {CounterId::KDerevo, "400"},
        {CounterId::KKamen, "100"},
        {CounterId::KShkura, "150"},
        {CounterId::KHoom, "2"},
        {CounterId::KZakroma, "1"},
        {CounterId::KPole, "1"},
        {CounterId::KStorogka, "0"},
        {CounterId::KLesopilka, "0"},
        {CounterId::KKamenolomny, "0"},
        {CounterId::KChelSV, "свободных человек = 15"},
        {CounterId::KBOMG, "количество БОМЖей = 0"},
        {CounterId::Deti, "детей в колонии = 0"},
    };
    for (const auto& [id, text] : expected) {
        EXPECT_EQ(view.Counter(id), text) << static_cast<int>(id);
    }
}

// The colony keeps its own log and also passes lines to the view, so both copies must match line
// for line.
TEST_F(NewColony, LogsExactlyThirteenLines) {
    peer.NewColony();
    EXPECT_EQ(colony.Log(), kNewColonyLog);
    EXPECT_EQ(view.log, kNewColonyLog);
}

TEST_F(NewColony, PaintsTheEmptyMapThenDrawsTheFourStartingBuildings) {
    // Taken before any game exists, so the pair of checks shows that founding the colony is what
    // switches play on.
    const Enabling before = Enabled(colony.State());
    EXPECT_FALSE(before.turn || before.buildMenu || before.census);
    peer.NewColony();
    EXPECT_EQ(view.calls, kNewColonyCalls);
    // Play is enabled: the turn, the building menu and the census.
    const Enabling after = Enabled(colony.State());
    EXPECT_TRUE(after.turn && after.buildMenu && after.census && after.gameMenu);
}

TEST_F(NewColony, LaysOutOnlyTheFourStartingBuildings) {
    peer.NewColony();
    // The buildings expected after founding, with the life and places each one starts with. The
    // granary has no places.
    struct {
        int col, row;
        Kind kind;
        const char* title;
        std::int32_t life, places;
    } const buildings[] = {
        {3, 3, bkHouse, "Дом", 23, 20},
        {4, 2, bkHouse, "Дом", 23, 20},
        {3, 2, bkField, "Поле", 95, 100},
        {2, 2, bkGranary, "Закрома", 50, 0},
    };
    // Counts every occupied cell on the map, because the table only proves that its own four cells
    // are right, not that the others are empty.
    int built = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = colony.Map(col, row);
            // The pitch is 31 and the side 30, so column 1 starts at pixel 1 and column 12 at 31 *
            // 12 - 30 = 342.
            EXPECT_EQ(cell.X, kCellPitch * col - kCellSide);
            EXPECT_EQ(cell.Y, kCellPitch * row - kCellSide);
            // Zero even for the houses, although 15 founders are housed: the housed count does not
            // show up in the cells.
            EXPECT_EQ(cell.Occupied, 0);
            EXPECT_EQ(cell.Income, 0);
            built += cell.Kind != bkNone ? 1 : 0;
        }
    }
    EXPECT_EQ(built, 4);
    for (const auto& b : buildings) {
        const TCell& cell = colony.Map(b.col, b.row);
        SCOPED_TRACE(std::to_string(b.col) + "," + std::to_string(b.row));
        EXPECT_EQ(cell.Kind, b.kind);
        EXPECT_EQ(cell.Title.Utf8(), b.title);
        EXPECT_EQ(cell.Life, b.life);
        EXPECT_EQ(cell.Places, b.places);
    }
}

TEST_F(NewColony, FoundersComeFromSixtyDrawsInTheirOrder) {
    const std::vector<FounderDraws> draws = VariedFounders();
    Script(draws);
    peer.NewColony();

    // Fifteen repeats of four bounds make the sixty draws. Comparing the whole sequence also
    // catches draws grouped by kind instead of by founder, which the total alone would miss.
    std::vector<std::int32_t> bounds;
    for (int k = 0; k < 15; ++k) {
        bounds.insert(bounds.end(), {2, 8, 10, 20});
    }
    EXPECT_EQ(random.Bounds(), bounds);
    EXPECT_EQ(random.Remaining(), 0U);

    for (std::int32_t k = 1; k <= 15; ++k) {
        // The draws are numbered from 0 and the colonists from 1.
        const FounderDraws& d = draws[static_cast<std::size_t>(k - 1)];
        const TColonist& f = colony.Colonist(k);
        SCOPED_TRACE(k);
        // The draw and the stored value run opposite ways: a draw of 0 makes a man, whose Sex is
        // 1, and a draw of 1 makes a woman, whose Sex is 0.
        const bool man = d.sex == 0;
        EXPECT_EQ(f.Sex, man ? 1 : 0);
        EXPECT_EQ(f.Name.Utf8(), (man ? kMen : kWomen)[static_cast<std::size_t>(d.name)]);
        EXPECT_EQ(f.Name.size(), 6U);
        EXPECT_EQ(f.Age, 20 + d.age);
        EXPECT_EQ(f.Lifespan, 80 + d.lifespan);
        EXPECT_EQ(f.Job.Utf8(), "нахлебник");
        EXPECT_EQ(f.Homeless, 0);
        EXPECT_EQ(f.Alive, 1);
        EXPECT_EQ(f.BuriedYear, 0);
    }
    // Founders 9 and 10 carry the forced extremes, so these literal figures pin the ranges 20-29
    // and 80-99 without repeating the arithmetic above.
    EXPECT_EQ(colony.Colonist(9).Age, 29);
    EXPECT_EQ(colony.Colonist(9).Lifespan, 99);
    EXPECT_EQ(colony.Colonist(10).Age, 20);
    EXPECT_EQ(colony.Colonist(10).Lifespan, 80);
}

// Compares only what the draws decide. The counts are asserted first, so a wrong count leaves the
// helper before any founder is looked up.
void ExpectSameFounders(const Colony& a, const Colony& b) {
    ASSERT_EQ(a.ColonistCount(), 15);
    ASSERT_EQ(b.ColonistCount(), 15);
    for (std::int32_t k = 1; k <= 15; ++k) {
        EXPECT_TRUE(a.Colonist(k).Name == b.Colonist(k).Name) << k;
        EXPECT_EQ(a.Colonist(k).Sex, b.Colonist(k).Sex) << k;
        EXPECT_EQ(a.Colonist(k).Age, b.Colonist(k).Age) << k;
        EXPECT_EQ(a.Colonist(k).Lifespan, b.Colonist(k).Lifespan) << k;
    }
}

TEST_F(NewColony, SameDrawsGiveTheSameFounders) {
    Script(VariedFounders());
    peer.NewColony();

    // Declared before the colony that uses them, so they are destroyed after it.
    RecordingView otherView;
    ScriptedRandom otherRandom;
    Colony other(otherView, otherRandom);
    for (const FounderDraws& f : VariedFounders()) {
        for (std::int32_t v : {f.sex, f.name, f.age, f.lifespan}) {
            otherRandom.Push(v);
        }
    }
    ColonyTestPeer(other).NewColony();
    ExpectSameFounders(colony, other);

    // The same property with a real generator. Each colony needs its own generator from the same
    // seed; a shared one would give the second colony later draws.
    NullView quiet;
    Pcg32Random seedA(99);
    Pcg32Random seedB(99);
    Colony fromA(quiet, seedA);
    Colony fromB(quiet, seedB);
    ColonyTestPeer(fromA).NewColony();
    ColonyTestPeer(fromB).NewColony();
    ExpectSameFounders(fromA, fromB);
}

// One blank colonist is renamed in all 16 combinations of sex and name, so each call must fully
// replace what the previous one left.
TEST_F(NewColony, NameColonistDrawsSexThenNameFromThatSexsTable) {
    peer.Empty();
    const std::int32_t slot = peer.AddColonist(TColonist{});
    for (std::int32_t r = 0; r < 2; ++r) {
        for (std::int32_t k = 0; k < 8; ++k) {
            // Without this the recorded bounds would pile up, and the check for exactly {2, 8}
            // would fail from the second pass on.
            random.ClearBounds();
            random.Push(r);
            random.Push(k);
            peer.NameColonist(slot);
            const TColonist& c = colony.Colonist(slot);
            SCOPED_TRACE(std::to_string(r) + "/" + std::to_string(k));
            EXPECT_EQ(random.Bounds(), (std::vector<std::int32_t>{2, 8}));
            const bool man = r == 0;
            EXPECT_EQ(c.Sex, man ? 1 : 0);
            EXPECT_EQ(c.Name.Utf8(), (man ? kMen : kWomen)[static_cast<std::size_t>(k)]);
            EXPECT_EQ(c.Name.size(), 6U);
            // Name and sex only.
            EXPECT_EQ(c.Age, 0);
            EXPECT_TRUE(c.Job.empty());
            EXPECT_EQ(c.Alive, 0);
        }
    }
}

TEST_F(NewColony, NamesKeepTheirBlanks) {
    random.Push(0); // Random(8) = 0: the first name
    EXPECT_EQ(peer.PickName(0).Utf8(), "Аня   ");
    random.Push(4);
    EXPECT_EQ(peer.PickName(1).Utf8(), "Андрей");
    random.Push(3);
    const NameString alyosha = peer.PickName(1);
    EXPECT_EQ(alyosha.size(), 6U);
    // "ё" is the third character, so index 2 holds it in a single byte, though UTF-8 needs two.
    // The cast is there because plain char may be signed, which would make 184 negative.
    EXPECT_EQ(static_cast<unsigned char>(alyosha.bytes()[2]), 184U); // ё, one character
    EXPECT_EQ(alyosha.Utf8(), "Алёша ");
}

// PickName takes the stored Sex, where 1 means a man, not the raw draw, where 0 does.
TEST_F(NewColony, PickNameTakesWomensNamesForEverySexButOne) {
    const std::uint8_t sexes[] = {0, 2, 255};
    for (std::uint8_t sex : sexes) {
        random.Push(7);
        EXPECT_EQ(peer.PickName(sex).Utf8(), "Света ") << int{sex};
    }
    random.Push(7);
    EXPECT_EQ(peer.PickName(1).Utf8(), "Вова  ");
    // One draw of 8 per call, three from the loop and one for the man; the sex itself is never
    // drawn here.
    EXPECT_EQ(random.Bounds(), (std::vector<std::int32_t>{8, 8, 8, 8}));
}

// A game in progress with a lodge, homeless and children, an open census and a waiting command.
class NewColonyMidGame : public NewColony {
protected:
    // Leaves something for a restart to clear in every part of the state: stocks, map, colonists,
    // counters, census position and pending command.
    void SetUp() override {
        peer.NewColony();
        // Stocks are raised well above the starting amounts to pay for the buildings below, and so
        // that a restart which failed to reset them would show.
        peer.Counters()[CounterId::KFood] = 50000;
        peer.Counters()[CounterId::KDerevo] = 5000;
        peer.Counters()[CounterId::KKamen] = 5000;
        peer.Counters()[CounterId::KShkura] = 5000;
        peer.ChooseBuilding(bkLodge);
        // Works out to pixel 202, the middle of a cell that starts at 187.
        peer.PressMap(7 * kCellPitch - 15, 7 * kCellPitch - 15); // cell (7, 7)
        peer.ChooseBuilding(bkGranary);
        peer.PressMap(11 * kCellPitch, 12 * kCellPitch); // cell (11, 12)
        peer.ChooseDemolish();
        peer.PressMap(3 * kCellPitch, 3 * kCellPitch); // the house at (3, 3)
        // Confirms that the presses took effect; otherwise the tests could pass with nothing to
        // clear.
        ASSERT_EQ(colony.Map(7, 7).Kind, bkLodge);
        ASSERT_EQ(colony.Map(3, 3).Kind, bkNone);

        // The counters below are set to agree with these additions: 15 founders, 3 homeless and 1
        // child make 19.
        for (int i = 0; i < 3; ++i) {
            peer.AddColonist(MakeColonist(1, 30, JobString{"нахлебник"}, 1));
        }
        peer.AddColonist(MakeColonist(0, 4, JobString{"ребёнок"}));
        peer.Counters()[CounterId::KBOMG] = 3;
        peer.Counters()[CounterId::Deti] = 1;
        peer.Counters()[CounterId::KChelovek] = 19;
        peer.Counters()[CounterId::God] = 12;
        // Past the fifteen founders, so a census position that survived the restart would point at
        // nobody.
        peer.CensusIndex() = 17;
        peer.ChooseBuilding(bkHouse);
        ASSERT_EQ(colony.PendingCommand(), bkHouse);
        peer.PressMap(200, 0); // no cell: the house stays pending
        // Drops the drawing calls made during setup, so view.calls holds only what the restart
        // itself does.
        view.Forget();
    }
};

TEST_F(NewColonyMidGame, LeavesOnlyTheFounders) {
    peer.NewColony();
    EXPECT_EQ(colony.ColonistCount(), 15);
    EXPECT_EQ(colony.State().colonists.size(), 16U);
    EXPECT_EQ(colony.CensusIndex(), 1);
    EXPECT_EQ(colony.Counters()[CounterId::KChelovek], 15);
    EXPECT_EQ(colony.Counters()[CounterId::KBOMG], 0);
    EXPECT_EQ(colony.Counters()[CounterId::Deti], 0);
    EXPECT_EQ(colony.Counters()[CounterId::God], 0);
    EXPECT_EQ(colony.HousedCount(), 15);
    EXPECT_EQ(view.Counter(CounterId::KBOMG), "количество БОМЖей = 0");
    // The added child is 4 years old and the three adults are homeless, so either kind left among
    // the founders would fail here.
    for (std::int32_t k = 1; k <= 15; ++k) {
        EXPECT_EQ(colony.Colonist(k).Homeless, 0) << k;
        EXPECT_GE(colony.Colonist(k).Age, 20) << k;
    }
}

TEST_F(NewColonyMidGame, LeavesOnlyTheFourStartingBuildings) {
    peer.NewColony();
    EXPECT_EQ(view.calls, kNewColonyCalls); // no earlier picture is drawn after the empty map
    EXPECT_TRUE(Enabled(colony.State()).turn);
    int built = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            built += colony.Map(col, row).Kind != bkNone ? 1 : 0;
        }
    }
    EXPECT_EQ(built, 4);
    // The former lodge cell must lose its whole building record but keep its pixel position, 31 *
    // 7 - 30 = 187.
    const TCell& lodge = colony.Map(7, 7);
    EXPECT_EQ(lodge.Kind, bkNone);
    EXPECT_TRUE(lodge.Title.empty());
    EXPECT_EQ(lodge.Life, 0);
    EXPECT_EQ(lodge.Places, 0);
    EXPECT_EQ(lodge.X, 187);
    EXPECT_EQ(lodge.Y, 187);
    // Demolished during setup, so this house has to be built anew.
    EXPECT_EQ(colony.Map(3, 3).Kind, bkHouse);
    EXPECT_EQ(colony.Counters()[CounterId::KHoom], 2);
    EXPECT_EQ(colony.Counters()[CounterId::KZakroma], 1);
    EXPECT_EQ(colony.Counters()[CounterId::KStorogka], 0);
    EXPECT_EQ(colony.HousingCapacity(), 40);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 10000);
}

TEST_F(NewColonyMidGame, DropsThePendingCommandAndTheOldLog) {
    peer.NewColony();
    EXPECT_EQ(colony.PendingCommand(), 0);
    EXPECT_EQ(colony.Log(), kNewColonyLog);
    EXPECT_EQ(view.log, kNewColonyLog);
    // The dropped command builds nothing on the next press.
    view.Forget();
    // Cell 4 starts at pixel 94, so 100 falls in cell (4, 4), which is empty after a restart. The
    // press only selects it: nothing is drawn and no panel opens.
    peer.PressMap(100, 100);
    EXPECT_EQ(colony.Map(4, 4).Kind, bkNone);
    EXPECT_EQ(colony.SelCol(), 4);
    EXPECT_EQ(colony.SelRow(), 4);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(colony.OpenPanel(), Panel::None);
}

} // namespace
} // namespace colony
