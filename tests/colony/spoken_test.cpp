// What a screen reader hears of the map and the counters, and the keyboard's cursor on the map.
#include "colony/game.h"
#include "colony/rules.h"
#include "shown/spoken.h"

#include <gtest/gtest.h>

namespace colony {
namespace {

using olmara::layout::KeyDoes;

TEST(Spoken, CursorStopsAtTheEdges) {
    const struct {
        MapCursor from;
        KeyDoes does;
        MapCursor to;
    } cases[] = {
        {{1, 1}, KeyDoes::CursorLeft, {1, 1}},
        {{1, 1}, KeyDoes::CursorUp, {1, 1}},
        {{1, 1}, KeyDoes::CursorRight, {2, 1}},
        {{1, 1}, KeyDoes::CursorDown, {1, 2}},
        {{kMapSize, kMapSize}, KeyDoes::CursorRight, {kMapSize, kMapSize}},
        {{kMapSize, kMapSize}, KeyDoes::CursorDown, {kMapSize, kMapSize}},
        {{kMapSize, kMapSize}, KeyDoes::CursorLeft, {kMapSize - 1, kMapSize}},
        {{5, 6}, KeyDoes::PressCell, {5, 6}},
        {{5, 6}, KeyDoes::PassYear, {5, 6}},
    };
    for (const auto& c : cases) {
        const MapCursor moved = Moved(c.from, c.does);
        EXPECT_EQ(moved, c.to) << c.from.column << "," << c.from.row << " by " << int(c.does)
                               << " went to " << moved.column << "," << moved.row;
    }
}

// A cell pressed from the keyboard is the one a click on it gives: the dialog opens on it.
TEST(Spoken, PressOfCellOpensThatCell) {
    NullView view;
    Pcg32Random random(7);
    Game game(view, random);
    ASSERT_TRUE(game.Run(Command::Of(Verb::NewColony)).ran);
    int built = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            if (game.State().map[col][row].Kind == bkNone) {
                continue;
            }
            ++built;
            ASSERT_TRUE(game.Run(PressOfCell({col, row})).ran) << col << "," << row;
            EXPECT_EQ(game.State().panel, Panel::Dialog);
            EXPECT_EQ(game.State().selCol, col);
            EXPECT_EQ(game.State().selRow, row);
            ASSERT_TRUE(game.Run(Command::Of(Verb::ConfirmDialog)).ran);
        }
    }
    EXPECT_GT(built, 0);
}

// Escape gives up a chosen command only; the other keys act whenever the game takes them.
TEST(Spoken, EscapeActsOnlyOnAChosenCommand) {
    NullView view;
    Pcg32Random random(7);
    Game game(view, random);
    ASSERT_TRUE(game.Run(Command::Of(Verb::NewColony)).ran);
    EXPECT_FALSE(KeyActs(game, KeyDoes::Cancel));
    EXPECT_TRUE(KeyActs(game, KeyDoes::PassYear));
    ASSERT_TRUE(game.Run(Command::Build(bkHouse)).ran);
    EXPECT_TRUE(KeyActs(game, KeyDoes::Cancel));
}

// In Russian without a catalogue, as the page speaks by default: the rules' own plural forms.
TEST(Spoken, CellsAndCountersInRussian) {
    NullView view;
    Pcg32Random random(7);
    Game game(view, random);
    EXPECT_EQ(CellSpoken(game, {3, 2}), "пусто, столбец 3, ряд 2");
    ASSERT_TRUE(game.Run(Command::Of(Verb::NewColony)).ran);
    const WindowShown shown = Shown(game, 0);
    EXPECT_EQ(CounterSpoken(shown, "KFood"), "еда: " + shown.Find("KFood")->text);
    EXPECT_EQ(CounterSpoken(shown, "Button5"), "");
    int houses = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            const TCell& cell = game.State().map[col][row];
            if (cell.Kind == bkHouse) {
                ++houses;
                const std::string prefix =
                    "Дом, столбец " + std::to_string(col) + ", ряд " + std::to_string(row) + ", ещё ";
                EXPECT_EQ(CellSpoken(game, {col, row}), prefix + Years(cell.Life));
            }
        }
    }
    EXPECT_GT(houses, 0);
}

} // namespace
} // namespace colony
