// The guide reads its figures from the catalogue it is given, and its content holds together
// for a front end to render.
#include "shown/guide.h"

#include "colony/words.h"
#include "layout/keys.h"
#include "shown/translate.h"
#include "ts_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace colony::guide {
namespace {

// Returns a pointer into the guide's own sections, so the guide must outlive every use of it. The
// first section with exactly this title wins; null means there is none.
const Section* Find(const Guide& g, const std::string& title) {
    for (const Section& s : g.sections) {
        if (s.title == title) {
            return &s;
        }
    }
    return nullptr;
}

// Block is a variant, and the first alternative of type T is taken; later blocks of the same type
// are never reached. The pointer borrows from the section, and null means no such block.
template <typename T> const T* First(const Section& s) {
    for (const Block& b : s.blocks) {
        if (const auto* t = std::get_if<T>(&b)) {
            return t;
        }
    }
    return nullptr;
}

// The row of the buildings' table that names the kind.
std::vector<std::string> Row(const Guide& g, int kind) {
    // A missing section, table or row gives an empty vector, so a caller's at() throws and fails
    // the test instead of reading out of range.
    const Section* s = Find(g, "Постройки");
    const Table* t = s != nullptr ? First<Table>(*s) : nullptr;
    if (t == nullptr) {
        return {};
    }
    for (const auto& row : t->rows) {
        // Titles come from the game's own catalogue. That also works for changed catalogues,
        // because the tests alter only prices, life, places and rate.
        if (!row.empty() && row[0] == Catalogue(kind).title.Utf8()) {
            return row;
        }
    }
    return {};
}

// Copies the first paragraph of the building's section, so the result stays valid even when the
// guide passed in is a temporary. If the section or paragraph is missing the text is empty, and a
// search for any non-empty part fails.
std::string About(const Guide& g, int kind) {
    const Section* s = Find(g, Catalogue(kind).title.Utf8());
    const Paragraph* p = s != nullptr ? First<Paragraph>(*s) : nullptr;
    return p != nullptr ? p->text : std::string();
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

constexpr std::int32_t kOdd = 4321; // a figure the game's own catalogue holds nowhere

TEST(Guide, FollowsEveryPriceLifeAndYieldOfTheCatalogueItIsGiven) {
    const Guide plain = MakeGuide();
    // If the figure already stood in the plain guide, the searches below could succeed without the
    // changed catalogue being read.
    ASSERT_FALSE(Has(PlainText(plain), std::to_string(kOdd)));
    for (const Kind kind : kBuildingKinds) {
        SCOPED_TRACE(Catalogue(kind).title.Utf8());
        for (std::size_t i = 0; i < kStores.size(); ++i) {
            const Store store = kStores[i];
            // A fresh copy for each store leaves a single price changed, so a guide that mixes up
            // two stores is caught.
            BuildingCatalogue changed = kCatalogue;
            Cost& cost = changed[static_cast<std::size_t>(kind)].cost;
            (store == Store::Wood    ? cost.wood
             : store == Store::Stone ? cost.stone
             : store == Store::Hides ? cost.hides
                                     : cost.food) = kOdd;
            const Guide g = MakeGuide(changed);
            // Column 0 holds the name and the prices follow in the order of kStores, so store i
            // stands in column 1 + i.
            EXPECT_EQ(Row(g, kind).at(1 + i), std::to_string(kOdd)) << WordsFor(store).name;
            EXPECT_TRUE(Has(About(g, kind), Amount(kOdd, store))) << About(g, kind);
            const std::int32_t was = CostIn(Catalogue(kind).cost, store);
            // A price of zero is shown as a dash, not as "0".
            EXPECT_EQ(Row(plain, kind).at(1 + i), was == 0 ? "—" : std::to_string(was));
        }
        // Life, places and rate get three different figures, 4321, 4325 and 4323, so swapped
        // columns cannot pass.
        BuildingCatalogue changed = kCatalogue;
        changed[static_cast<std::size_t>(kind)].life = kOdd;
        changed[static_cast<std::size_t>(kind)].places = kOdd + 4;
        changed[static_cast<std::size_t>(kind)].rate = kOdd + 2;
        const Guide g = MakeGuide(changed);
        const std::vector<std::string> row = Row(g, kind);
        EXPECT_EQ(row.at(6), std::to_string(kOdd));
        EXPECT_TRUE(Has(About(g, kind), "Служит " + Years(kOdd)));
        EXPECT_EQ(row.at(5), std::to_string(kOdd + 4));
        // A kind that produces nothing shows a dash here even though its rate was set to 4323.
        EXPECT_EQ(row.at(7), IsProducing(kind) ? Amount(kOdd + 2, Catalogue(kind).yield) : "—");
        if (IsProducing(kind)) {
            EXPECT_TRUE(Has(About(g, kind), std::to_string(kOdd + 4) + " рабочих мест"));
            EXPECT_TRUE(Has(About(g, kind), "даёт " + Amount(kOdd + 2, Catalogue(kind).yield)));
        }
    }
}

// The whole Russian guide, letter for letter as it was first written with the window's keys
// added: its FNV-1a.
TEST(Guide, RussianStaysLetterForLetter) {
    const std::string text = PlainText(MakeGuide());
    std::uint64_t digest = 14695981039346656037ULL;
    for (const char ch : text) {
        // The byte goes through unsigned char because a signed char would extend its sign for
        // Cyrillic UTF-8 bytes and change the high bits of the digest. The multiplication is meant
        // to wrap modulo 2^64.
        digest = (digest ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
    }
    EXPECT_EQ(digest, 13813333149863600960ULL) << text;
}

TEST(Guide, GivesTheLodgesPriceInEachStore) {
    EXPECT_TRUE(
        Has(About(MakeGuide(), bkLodge), "Цена: 200 дерева, 50 камня, 40 шкур и 3000 еды."));
}

// The rules keep the tiers highest first; the guide reads them lowest first, each up to the next.
TEST(Guide, BirthsTableCoversEveryCountOfWomenFromTheFewest) {
    const Guide g = MakeGuide();
    const Section* births = Find(g, "Рождения");
    ASSERT_NE(births, nullptr);
    const Table* t = First<Table>(*births);
    ASSERT_NE(t, nullptr);
    // Each upper bound is one less than where the next tier starts: the tier from 30 makes the
    // first row end at 29. The last tier has no upper bound.
    const std::vector<std::vector<std::string>> expected{
        {"2–29", "1–2"}, {"30–49", "1–10"}, {"50–99", "1–20"}, {"100 и больше", "1–30"}};
    EXPECT_EQ(t->rows, expected);
}

TEST(Guide, HoldsTogetherForAFrontEnd) {
    const Guide g = MakeGuide();
    EXPECT_EQ(g.title, "Справочник");
    ASSERT_FALSE(g.sections.empty());
    EXPECT_EQ(g.sections.front().level, 1);
    int pictures = 0;
    for (const Section& s : g.sections) {
        SCOPED_TRACE(s.title);
        EXPECT_FALSE(s.title.empty());
        EXPECT_FALSE(s.blocks.empty());
        EXPECT_TRUE(s.level == 1 || s.level == 2);
        pictures += s.picture != bkNone ? 1 : 0;
        for (const Block& b : s.blocks) {
            if (const auto* t = std::get_if<Table>(&b)) {
                // Pictures run parallel to the rows: either the table has none or there is one
                // entry for each row.
                EXPECT_TRUE(t->pictures.empty() || t->pictures.size() == t->rows.size());
                for (const auto& row : t->rows) {
                    EXPECT_EQ(row.size(), t->header.size());
                }
            } else if (const auto* p = std::get_if<Paragraph>(&b)) {
                EXPECT_FALSE(p->text.empty());
            } else if (const auto* l = std::get_if<List>(&b)) {
                EXPECT_FALSE(l->items.empty());
            }
        }
    }
    // The value of bkQuarry serves as the number of buildings, which holds while the kinds are
    // numbered from one and the quarry comes last.
    EXPECT_EQ(pictures, bkQuarry) << "every building has a section with its picture";
}

// Every key of the window's table is in the guide, with what it does in the player's language.
TEST(Guide, NamesTheWindowsKeysInEachLanguage) {
    for (const char* language : {"", "en"}) {
        SCOPED_TRACE(language);
        // Created before the guide is made and alive until the iteration ends, so it covers both
        // MakeGuide and the Translated calls below.
        std::optional<test::TsCatalogue> catalogue;
        if (*language != '\0') {
            catalogue.emplace(language);
        }
        const std::string text = PlainText(MakeGuide());
        for (const olmara::layout::WindowKey& key : olmara::layout::kWindowKeys) {
            EXPECT_TRUE(Has(text, std::string(key.key))) << key.key;
            if (!key.name.empty()) {
                const std::string does = Translated("keys", key.name);
                EXPECT_TRUE(Has(text, " — " + does)) << does;
                // Without a catalogue the translation must be the source name itself; with one it
                // must differ, so a key left untranslated in English fails here.
                EXPECT_EQ(*language != '\0', does != key.name) << does;
            }
        }
    }
}

} // namespace
} // namespace colony::guide
