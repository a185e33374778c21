// Setting up and clearing a cell: what each kind of building is, costs and says.
#include "colony_fixture.h"
#include "lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace colony {
namespace {

// The counter each kind raises, by kind code from bkHouse on.
constexpr CounterId kCounterOf[] = {CounterId::KHoom,      CounterId::KZakroma,
                                    CounterId::KPole,      CounterId::KStorogka,
                                    CounterId::KLesopilka, CounterId::KKamenolomny};

// The entry is held by reference, not copied, so a case is valid only while the object that
// Catalogue returned for its kind lives.
struct KindCase {
    Kind kind;
    CounterId counter;
    const BuildingEntry& entry; // what placing the kind must give the cell, cost and say
};

// Pairs every kind in kBuildingKinds with its counter and its catalogue entry, so the loops below
// cover a newly listed kind without being edited.
std::vector<KindCase> Kinds() {
    std::vector<KindCase> kinds;
    for (const Kind kind : kBuildingKinds) {
        // The index is the distance from bkHouse, so the building codes must run without gaps in
        // the order of kCounterOf. A kind past the sixth code would read beyond the array unless a
        // counter is added there too.
        kinds.push_back({kind, kCounterOf[kind - bkHouse], Catalogue(kind)});
    }
    return kinds;
}

// A few figures of the catalogue, one of each column at least, as the rules' tables fix them;
// the placing below takes every kind's figures from the catalogue itself.
TEST(CatalogueFigures, AFewFixedFiguresOfTheTables) {
    // These are literals on purpose: the placing test compares cells with the catalogue itself and
    // would follow a changed figure without failing.
    EXPECT_EQ(Catalogue(bkHouse).life, 23);
    EXPECT_EQ(Catalogue(bkHouse).places, 20);
    EXPECT_EQ(Catalogue(bkGranary).places, 0);
    EXPECT_EQ(Catalogue(bkField).life, 95);
    EXPECT_EQ(Catalogue(bkField).places, 100);
    EXPECT_EQ(Catalogue(bkQuarry).life, 20);
    const Cost lodge = Catalogue(bkLodge).cost;
    EXPECT_EQ(lodge.wood, 200);
    EXPECT_EQ(lodge.stone, 50);
    EXPECT_EQ(lodge.hides, 40);
    EXPECT_EQ(lodge.food, 3000);
    const Cost field = Catalogue(bkField).cost;
    EXPECT_EQ(field.wood + field.stone + field.hides, 0);
    EXPECT_EQ(field.food, 20000);
    EXPECT_EQ(Catalogue(bkSawmill).cost.hides, 100);
    EXPECT_EQ(Catalogue(bkGranary).title.Utf8(), "Закрома");
    EXPECT_EQ(Catalogue(bkSawmill).builtMessage,
              "Теперь у нас есть лесопилка, будем заготавливать лес!");
    EXPECT_EQ(Catalogue(bkField).rate, 300);
    EXPECT_EQ(Catalogue(bkLodge).rate, 5);
    EXPECT_EQ(kLodgeFood, 1000);
    // Every kind is titled, serves some years and says its own message.
    std::vector<std::string_view> messages;
    for (const KindCase& k : Kinds()) {
        EXPECT_FALSE(k.entry.title.empty()) << int{k.kind};
        EXPECT_GT(k.entry.life, 0) << int{k.kind};
        EXPECT_FALSE(k.entry.builtMessage.empty()) << int{k.kind};
        // The message is searched for before it is appended, so the count is zero unless an
        // earlier kind already used the same text.
        EXPECT_EQ(std::count(messages.begin(), messages.end(), k.entry.builtMessage), 0)
            << int{k.kind};
        messages.push_back(k.entry.builtMessage);
    }
}

// From here on the plain name Catalogue means this fixture and hides the lookup function, so the
// tests below reach the figures through Kinds().
class Catalogue : public ColonyFixture {
protected:
    // Also called by hand inside the loops to restore the figures for each pass. The six building
    // counters start at different values, so a mixed-up counter shows. The recording view and the
    // setup mode are not set here; a loop that depends on them sets them itself.
    void SetUp() override {
        peer.Empty();
        ColonyCounters& c = peer.Counters();
        c[CounterId::KDerevo] = 1000;
        c[CounterId::KKamen] = 1000;
        c[CounterId::KShkura] = 1000;
        c[CounterId::KFood] = 50000;
        c[CounterId::KHoom] = 3;
        c[CounterId::KZakroma] = 2;
        c[CounterId::KPole] = 4;
        c[CounterId::KStorogka] = 1;
        c[CounterId::KLesopilka] = 5;
        c[CounterId::KKamenolomny] = 6;
        c[CounterId::KChelSV] = 9;
        peer.HousingCapacity() = 60;
        peer.HousedCount() = 33;
    }
    // PlaceBuilding takes its order from the cell, so the code has to be written into Kind first.
    // The parameter is an int because cmdDemolish goes the same way as the building kinds.
    void Place(int col, int row, int kind) {
        peer.Map(col, row).Kind = static_cast<std::uint8_t>(kind);
        peer.PlaceBuilding(col, row);
    }
};

TEST_F(Catalogue, PlacingSetsUpEachKindAndTakesItsCost) {
    for (const std::int32_t setup : {0, 1}) {
        for (const KindCase& k : Kinds()) {
            SCOPED_TRACE(k.entry.title.Utf8() + (setup != 0 ? " while setting up" : ""));
            SetUp();
            view = RecordingView{};
            peer.SetupMode() = setup;
            // A copy rather than a reference, since the counters change under the placing and are
            // compared with their earlier values.
            const ColonyCounters before = colony.Counters();
            peer.Map(5, 6).Occupied = 7; // whatever was left there
            Place(5, 6, k.kind);

            EXPECT_EQ(view.calls, (std::vector<std::string>{"DrawBuilding 5 6 " +
                                                            std::to_string(int{k.kind})}));
            const TCell& cell = colony.Map(5, 6);
            EXPECT_EQ(cell.Kind, k.kind);
            EXPECT_EQ(cell.Title.Utf8(), k.entry.title.Utf8());
            EXPECT_EQ(cell.Life, k.entry.life);
            EXPECT_EQ(cell.Places, k.entry.places);
            EXPECT_EQ(cell.Occupied, 0);
            EXPECT_EQ(cell.Income, 0);
            // The expected position fits 31 * index - 30: column 5 gives 155 - 30 = 125 and row 6
            // gives 186 - 30 = 156.
            EXPECT_EQ(cell.X, 125);
            EXPECT_EQ(cell.Y, 156);

            // Checks all six counters, not just the kind's own, so raising a second one by mistake
            // fails as well.
            for (CounterId id : kCounterOf) {
                EXPECT_EQ(colony.Counters()[id], before[id] + (id == k.counter ? 1 : 0))
                    << static_cast<int>(id);
            }
            // Only a house adds its places to the housing: 60 + 20 = 80. A field has 100 places,
            // yet the capacity stays 60.
            EXPECT_EQ(colony.HousingCapacity(), k.kind == bkHouse ? 80 : 60);
            EXPECT_EQ(colony.HousedCount(), 33);
            EXPECT_EQ(colony.Counters()[CounterId::KChelSV], 9);

            // Setup mode waives the cost and nothing else; counters, capacity and messages are
            // expected alike in both modes. A lodge paid for leaves 1000 - 200 = 800 wood and
            // 50000 - 3000 = 47000 food.
            const bool pays = setup == 0;
            EXPECT_EQ(colony.Counters()[CounterId::KDerevo], 1000 - (pays ? k.entry.cost.wood : 0));
            EXPECT_EQ(colony.Counters()[CounterId::KKamen], 1000 - (pays ? k.entry.cost.stone : 0));
            EXPECT_EQ(colony.Counters()[CounterId::KShkura],
                      1000 - (pays ? k.entry.cost.hides : 0));
            EXPECT_EQ(colony.Counters()[CounterId::KFood], 50000 - (pays ? k.entry.cost.food : 0));

            EXPECT_EQ(view.log, (std::vector<std::string>{std::string(k.entry.builtMessage),
                                                          kSeparatorLine}));
            // The counters' texts follow at once.
            EXPECT_EQ(view.Counter(k.counter), std::to_string(colony.Counters()[k.counter]));
            EXPECT_EQ(view.Counter(CounterId::KFood),
                      std::to_string(colony.Counters()[CounterId::KFood]));
        }
    }
}

// Fixes the price of a house by its remainders: 100 wood, 40 stone, 60 hides and 5000 food. The
// house count and the capacity start from SetUp's 3 and 60.
TEST_F(Catalogue, TheStartingStoresPayForAHouse) {
    ColonyCounters& c = peer.Counters();
    c[CounterId::KDerevo] = 400;
    c[CounterId::KKamen] = 100;
    c[CounterId::KShkura] = 150;
    c[CounterId::KFood] = 10000;
    Place(1, 1, bkHouse);
    EXPECT_EQ(c[CounterId::KDerevo], 300);
    EXPECT_EQ(c[CounterId::KKamen], 60);
    EXPECT_EQ(c[CounterId::KShkura], 90);
    EXPECT_EQ(c[CounterId::KFood], 5000);
    EXPECT_EQ(c[CounterId::KHoom], 4);
    EXPECT_EQ(colony.HousingCapacity(), 80);
    // Stops the test on a short log, where the unsigned size() - 2 below would wrap round to a
    // huge index.
    ASSERT_GE(colony.Log().size(), 2U);
    EXPECT_EQ(colony.Log()[colony.Log().size() - 2], "Построен дом!");
    EXPECT_EQ(colony.Log().back(), kSeparatorLine);
}

TEST_F(Catalogue, PlacingTestsNothingSoStoresMayGoNegative) {
    ColonyCounters& c = peer.Counters();
    c[CounterId::KFood] = 15000; // eaten down after the field's command was accepted
    Place(2, 2, bkField);
    EXPECT_EQ(c[CounterId::KFood], -5000);
    EXPECT_EQ(view.Counter(CounterId::KFood), "-5000");

    // A house is short of all four stores here, and each still pays in full: 50 - 100 = -50 wood,
    // 0 - 40 = -40 stone, 10 - 60 = -50 hides.
    c[CounterId::KDerevo] = 50;
    c[CounterId::KKamen] = 0;
    c[CounterId::KShkura] = 10;
    c[CounterId::KFood] = 0;
    Place(2, 3, bkHouse);
    EXPECT_EQ(c[CounterId::KDerevo], -50);
    EXPECT_EQ(c[CounterId::KKamen], -40);
    EXPECT_EQ(c[CounterId::KShkura], -50);
    EXPECT_EQ(c[CounterId::KFood], -5000);
    EXPECT_EQ(colony.Map(2, 3).Kind, bkHouse);
}

TEST_F(Catalogue, ClearingChangesOnlyTheCellThePictureAndTheLog) {
    for (const std::int32_t setup : {0, 1}) {
        for (const KindCase& k : Kinds()) {
            SCOPED_TRACE(k.entry.title.Utf8() + (setup != 0 ? " while setting up" : ""));
            SetUp();
            Place(12, 12, k.kind);
            TCell& cell = peer.Map(12, 12);
            // Producing kinds get workers and income so that the zeroes expected below prove a
            // reset; the other kinds start at zero.
            cell.Occupied = IsProducing(k.kind) ? 4 : 0;
            cell.Income = IsProducing(k.kind) ? 40 : 0;
            // Taken after the placing, so its cost and raised counter are already included and any
            // difference comes from the clearing alone.
            const ColonyCounters before = colony.Counters();
            const std::int32_t capacity = colony.HousingCapacity();
            // Drops the calls, log lines and counter writes of the placing, which would otherwise
            // mix with those of the clearing.
            view = RecordingView{};
            peer.SetupMode() = setup;

            Place(12, 12, cmdDemolish);

            EXPECT_EQ(view.calls, (std::vector<std::string>{"DrawEmptyCell 12 12"}));
            EXPECT_EQ(cell.Kind, bkNone);
            EXPECT_TRUE(cell.Title.empty());
            EXPECT_EQ(cell.Life, 0);
            EXPECT_EQ(cell.Places, 0);
            EXPECT_EQ(cell.Occupied, 0);
            EXPECT_EQ(cell.Income, 0);
            // The position outlives the building: 31 * 12 - 30 = 342 both ways.
            EXPECT_EQ(cell.X, 342);
            EXPECT_EQ(cell.Y, 342);
            // Clearing refunds no stores and does not lower the building's own counter. The
            // capacity is kept too: after a house is cleared it is still 80.
            for (int i = 0; i < kCounterCount; ++i) {
                const auto id = static_cast<CounterId>(i);
                EXPECT_EQ(colony.Counters()[id], before[id]) << i;
            }
            EXPECT_EQ(colony.HousingCapacity(), capacity);
            EXPECT_EQ(view.log, (std::vector<std::string>{"Постройка разрушена!", kSeparatorLine}));
            EXPECT_EQ(view.counterWrites, kCounterCount);
        }
    }
}

TEST_F(Catalogue, AnEmptyCellOnlyRefreshesTheCounters) {
    peer.Counters()[CounterId::KFood] = 777;
    // Called directly because Place would first write a kind into the cell, and this case needs it
    // left at bkNone.
    peer.PlaceBuilding(4, 9);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_TRUE(view.log.empty());
    EXPECT_TRUE(colony.Log().empty());
    EXPECT_EQ(view.counterWrites, kCounterCount);
    EXPECT_EQ(view.Counter(CounterId::KFood), "777");
    EXPECT_EQ(colony.Map(4, 9).Kind, bkNone);
    EXPECT_EQ(colony.Counters()[CounterId::KFood], 777);
}

TEST_F(Catalogue, AQuarrysTitleFillsTheWholeTitle) {
    Place(6, 6, bkQuarry);
    // The size counts letters, not UTF-8 bytes: the word has 11 Cyrillic letters, which take 22
    // bytes in UTF-8.
    EXPECT_EQ(colony.Map(6, 6).Title.size(), 11U);
    EXPECT_EQ(colony.Map(6, 6).Title.Utf8(), "Каменоломня");
}

} // namespace
} // namespace colony
