// What the window shows, worked out from a game in the states a player meets: before the first
// colony, founded, with the building dialog or the census open, after a load and in the last year.
#include "colony/game.h"
#include "colony/rules.h"
#include "shown/logshown.h"
#include "shown/people.h"
#include "shown/shown.h"
#include "shown/translate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace colony {
namespace {

constexpr std::uint64_t kSeed = 7;

// The first cell of that kind on the map, column by column.
const TCell* FirstOf(const Game& game, Kind kind) {
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            if (game.State().map[col][row].Kind == kind) {
                return &game.State().map[col][row];
            }
        }
    }
    return nullptr;
}

void Found(Game& game) {
    ASSERT_TRUE(game.Run(Command::Of(Verb::NewColony)).ran);
}

void OpenOn(Game& game, Kind kind) {
    Found(game);
    const TCell* cell = FirstOf(game, kind);
    ASSERT_NE(cell, nullptr) << "a new colony has a " << int{kind};
    ASSERT_TRUE(game.Run(PressAt(cell->X + 1, cell->Y + 1)).panelChanged);
}

// A control's expected text (none: not looked at), enabled and shown.
struct Seen {
    std::string_view name;
    std::optional<std::string> text;
    bool enabled = true;
    bool shown = true;
};

struct Case {
    std::string_view what;
    std::function<void(Game&)> play;
    std::vector<Seen> controls;
    bool founded; // a map and a log of the colony, not the screen before the first one
    Kind picture = bkNone;
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"before the first colony",
         [](Game&) {},
         {{"God", "прошло лет..."},
          {"KChelovek", "0"},
          {"KChelSV", "свободных человек = 0"},
          {"Button5", std::nullopt, false},
          {"Game", "Игра", true},
          {"New", "Новая", true},
          {"Stroyka", "Стройка", false},
          {"Dom", "Дом", false},
          {"N2", "Перепись населения", false},
          {"Kletka", "", true, false},
          {"LLet", "лет", true},
          {"GB1", "", true, false},
          {"Memo1", std::nullopt},
          {"StatusBar1Panel1", "F3 советы: 2 · F1 справочник · F2 летопись"}},
         false},
        {"a colony founded",
         Found,
         {{"God", "0 год со дня основания колонии"},
          {"Button5", "Х О Д", true},
          {"Stroyka", std::nullopt, true},
          {"Kamenolomnyy", "Каменоломня", true},
          {"Unichtogit", std::nullopt, true},
          {"N2", std::nullopt, true},
          {"Game", std::nullopt, true},
          {"Kletka", std::nullopt, true, false},
          {"GB1", std::nullopt, true, false}},
         true},
        {"the dialog on a house",
         [](Game& game) { OpenOn(game, bkHouse); },
         {{"Kletka", "Дом", true, true},
          {"DDohod", "Ничего не производит"},
          {"Button1", "Ок!", true},
          {"Button2", "<<<", false},
          {"Button3", ">>>", false},
          {"Button5", std::nullopt, false},
          {"Game", std::nullopt, false},
          {"New", std::nullopt, false},
          {"Stroyka", std::nullopt, false},
          {"Dom", std::nullopt, false},
          {"N2", std::nullopt, false},
          {"GB1", std::nullopt, true, false}},
         true,
         bkHouse},
        {"the dialog on a field, a worker put on",
         [](Game& game) {
             OpenOn(game, bkField);
             ASSERT_TRUE(game.Run(Command::Of(Verb::PutWorkerOn)).ran);
         },
         {{"Kletka", "Поле", true, true},
          {"Button2", std::nullopt, true},
          {"Button3", std::nullopt, true},
          {"Button5", std::nullopt, false}},
         true,
         bkField},
        {"the census at its second record",
         [](Game& game) {
             Found(game);
             ASSERT_TRUE(game.Run(Command::Of(Verb::OpenCensus)).panelChanged);
             ASSERT_TRUE(game.Run(Command::Of(Verb::NextCensusRecord)).ran);
         },
         {{"GB1", "Все мертвые и живые", true, true},
          {"ee", "2"},
          {"Label10", "живой человек"},
          {"Button8", "<<<", true},
          {"ok", "ok", true},
          {"Kletka", std::nullopt, true, false},
          {"LLet", "лет"},
          {"Button5", std::nullopt, false},
          {"N2", std::nullopt, false},
          {"Stroyka", std::nullopt, false}},
         true},
        {"the census closed again",
         [](Game& game) {
             Found(game);
             ASSERT_TRUE(game.Run(Command::Of(Verb::OpenCensus)).panelChanged);
             ASSERT_TRUE(game.Run(Command::Of(Verb::CloseCensus)).panelChanged);
         },
         {{"GB1", "", true, false},
          {"ee", ""},
          {"name", "имя"},
          {"Label4", "Возраст: n лет"},
          {"Button5", std::nullopt, true}},
         true},
        {"a colony not yet founded, loaded over a founded one",
         [](Game& game) {
             Found(game);
             game.Load(ColonyState{});
         },
         {{"God", "прошло лет..."},
          {"Button5", std::nullopt, false},
          {"New", std::nullopt, true},
          {"Stroyka", std::nullopt, false}},
         false},
        {"the last year",
         [](Game& game) {
             Found(game);
             ColonyState state = game.State();
             state.counters[CounterId::God] = kLastYear;
             game.Load(std::move(state));
         },
         {{"God", "2147483647 год со дня основания колонии"},
          {"Button5", std::nullopt, false},
          {"Stroyka", std::nullopt, true},
          {"N2", std::nullopt, true}},
         true},
    };
    return cases;
}

TEST(Shown, ControlsMapAndLogFollowTheState) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        NullView view;
        Pcg32Random random(kSeed);
        Game game(view, random);
        c.play(game);
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const WindowShown shown = Shown(game, 2);
        for (const Seen& seen : c.controls) {
            SCOPED_TRACE(seen.name);
            const ControlShown* control = shown.Find(seen.name);
            ASSERT_NE(control, nullptr);
            if (seen.text) {
                EXPECT_EQ(control->text, *seen.text);
            }
            EXPECT_EQ(control->enabled, seen.enabled);
            EXPECT_EQ(control->shown, seen.shown);
        }
        const auto built =
            std::count_if(shown.map.begin(), shown.map.end(), [](Kind k) { return k != bkNone; });
        EXPECT_EQ(built > 0, c.founded);
        ASSERT_EQ(shown.log.has_value(), c.founded);
        if (c.founded) {
            EXPECT_EQ(shown.log->size(), game.State().log.size());
            EXPECT_EQ(shown.log->data(), game.State().log.data()) << "read from the state";
        }
        EXPECT_EQ(shown.dialogPicture, c.picture);
    }
}

// Every control of the window is there once, the menus and their items after the layout's rows.
TEST(Shown, NamesEveryControlOnce) {
    NullView view;
    Pcg32Random random(kSeed);
    Game game(view, random);
    const WindowShown shown = Shown(game, 0);
    std::vector<std::string_view> names;
    for (const ControlShown& c : shown.controls) {
        names.push_back(c.name);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const std::string_view name : {"StatusBar1", "Image3", "Memo1", "Game", "Dom", "N2"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), name)) << name;
    }
}

// The map as the state holds it, column by column, and read only from the state.
TEST(Shown, MapIsTheStateColumnByColumn) {
    NullView view;
    Pcg32Random random(kSeed);
    Game game(view, random);
    Found(game);
    const WindowShown shown = Shown(game, 0);
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const std::uint8_t kind = game.State().map[col][row].Kind;
            EXPECT_EQ(shown.map[(col - 1) * kMapSize + row - 1], kind) << col << ", " << row;
        }
    }
}

// A press gives the command of its control; the map is pressed at a pixel; a control that is
// only looked at gives none.
TEST(Shown, PressesGiveTheirCommands) {
    const struct {
        std::string_view name;
        std::optional<Command> gives;
    } presses[] = {
        {"Button5", Command::Of(Verb::PassYear)},
        {"Button1", Command::Of(Verb::ConfirmDialog)},
        {"Button2", Command::Of(Verb::TakeWorkerOff)},
        {"Button3", Command::Of(Verb::PutWorkerOn)},
        {"Button8", Command::Of(Verb::PreviousCensusRecord)},
        {"Button9", Command::Of(Verb::NextCensusRecord)},
        {"ok", Command::Of(Verb::CloseCensus)},
        {"New", Command::Of(Verb::NewColony)},
        {"Dom", Command::Build(bkHouse)},
        {"Zakrom", Command::Build(bkGranary)},
        {"Polle", Command::Build(bkField)},
        {"Storogka", Command::Build(bkLodge)},
        {"Lesopilkaa", Command::Build(bkSawmill)},
        {"Kamenolomnyy", Command::Build(bkQuarry)},
        {"Unichtogit", Command::Of(Verb::ChooseDemolish)},
        {"N1", Command::Of(Verb::CancelCommand)},
        {"N2", Command::Of(Verb::OpenCensus)},
        {"Image3", std::nullopt},
        {"Game", std::nullopt},
        {"God", std::nullopt},
        {"nothing", std::nullopt},
    };
    for (const auto& press : presses) {
        EXPECT_EQ(PressOf(press.name), press.gives) << press.name;
    }
    EXPECT_EQ(PressAt(40, 71), Command::Press(40, 71));
}

// The status bar's keys, from the fullest to the shortest, the adviser's count in each.
TEST(Shown, KeysFromTheFullestToTheShortest) {
    EXPECT_EQ(KeysTexts(12),
              (std::vector<std::string>{"F3 советы: 12 · F1 справочник · F2 летопись",
                                        "F3 советы: 12 · F1 · F2", "F3 советы: 12"}));
    NullView view;
    Pcg32Random random(kSeed);
    Game game(view, random);
    EXPECT_EQ(Shown(game, 0).keys.back(), "F3 советы: 0");
}

// A translator that tells what it was asked: the context, the source and the count.
std::string Asked(std::string_view context, std::string_view source, int n) {
    std::string asked = "[";
    asked.append(context).append("|").append(source).append("|").append(std::to_string(n));
    return asked.append("]");
}

class WithCatalogue : public ::testing::Test {
protected:
    void SetUp() override { SetTranslator(&Asked); }
    void TearDown() override { SetTranslator(nullptr); }
};

// A line of the log goes to the catalogue as what it is: a count as its event and number, a fixed
// line as itself; a line the rules never write is shown as it is.
TEST_F(WithCatalogue, LogLinesAsTheirEvents) {
    const struct {
        std::string line;
        std::string shown;
    } cases[] = {
        {"Умерших за год: 0 чел", "[log|Умерших за год: %n чел|0]"},
        {"Родилось: 21 чел", "[log|Родилось: %n чел|21]"},
        {"Умерших за год: 2147483647 чел", "[log|Умерших за год: %n чел|2147483647]"},
        {std::string(text::kGreeting1), "[log|" + std::string(text::kGreeting1) + "|-1]"},
        {"Построен дом!", "[log|Построен дом!|-1]"},
        {"Укажите место для поля.", "[log|Укажите место для поля.|-1]"},
        {"Наша колония вымерла...", "[log|Наша колония вымерла...|-1]"},
        {"Умерших за год: 05 чел", "Умерших за год: 05 чел"},
        {"Умерших за год: -1 чел", "Умерших за год: -1 чел"},
        {"Родилось:  чел", "Родилось:  чел"},
        {"Родилось: 2147483648 чел", "Родилось: 2147483648 чел"},
        {"Родилось: 3 человека", "Родилось: 3 человека"},
        {"Привет, колония!", "Привет, колония!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogLineShown(c.line), c.shown) << c.line;
    }
}

// The window's log is the state's, each line as the catalogue renders it; the card's name goes
// without its blanks.
TEST_F(WithCatalogue, WindowShowsTheLogAndNameRendered) {
    NullView view;
    Pcg32Random random(kSeed);
    Game game(view, random);
    Found(game);
    ASSERT_TRUE(game.Run(Command::Of(Verb::PassYear)).ran);
    ASSERT_TRUE(game.Run(Command::Of(Verb::OpenCensus)).panelChanged);
    const WindowShown shown = Shown(game, 0);
    ASSERT_TRUE(shown.log.has_value());
    const std::vector<std::string>& state = game.State().log;
    ASSERT_EQ(shown.log->size(), state.size());
    for (std::size_t i = 0; i < state.size(); ++i) {
        EXPECT_EQ((*shown.log)[i], LogLineShown(state[i])) << state[i];
    }
    const TColonist& c = game.State().colonists[game.State().censusIndex];
    std::string name = c.Name.Utf8();
    name.erase(name.find_last_not_of(' ') + 1);
    EXPECT_EQ(shown.Find("name")->text, "[names|" + name + "|-1]");
}

// Russian's catalogue, which gives every text back and fills in the count.
std::string GivenBack(std::string_view, std::string_view source, int n) {
    return n < 0 ? std::string(source) : Filled(std::string(source), "%n", std::to_string(n));
}

// Under Russian's catalogue the log and the names are the rules' own, the names' blanks too.
TEST(Shown, RussianCatalogueGivesTheRulesOwn) {
    SetTranslator(&GivenBack);
    for (const std::string_view line : text::kLogLines) {
        EXPECT_EQ(LogLineShown(line), line);
    }
    EXPECT_EQ(LogLineShown(text::CountLine(text::kBirthsLine, 21)), "Родилось: 21 чел");
    for (const NameString& name : text::AllNames) {
        EXPECT_EQ(NameShown(name.Utf8()), name.Utf8());
    }
    SetTranslator(nullptr);
}

// The people table names each colonist as the catalogue does, without the blanks.
TEST_F(WithCatalogue, PeopleTableNamesRendered) {
    TColonist c;
    c.Name = text::MenNames[3];
    EXPECT_EQ(PeopleCell(c, 0, pcName), "[names|Алёша|-1]");
}

} // namespace
} // namespace colony
