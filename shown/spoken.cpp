/*
 * Puts a map cell or a counter into the words a screen reader speaks, and steers the keyboard's
 * cursor over the map. One MapCursor serves both the words and the press of a cell, and a press
 * goes through PressAt, so keyboard and mouse give the same command. Everything is worked out from
 * the game or the window passed in; nothing is kept between calls.
 */
#include "shown/spoken.h"

#include "colony/catalogue.h"
#include "colony/russian.h"
#include "colony/tr.h"
#include "layout/controls.h"
#include "shown/translate.h"

#include <algorithm>

namespace colony {

namespace {

using olmara::layout::KeyDoes;

constexpr std::string_view kEmptyCell = OLMARA_TR("spoken", "пусто");
constexpr std::string_view kWhere = OLMARA_TR("spoken", "%1, столбец %2, ряд %3");
constexpr std::string_view kYearsLeft = OLMARA_TR_N("spoken", "%1, ещё %n год");
// Must stand letter for letter within kYearsLeft: without a catalogue this piece gives way to the
// rules' own words, so "%1, ещё %n год" becomes "%1, ещё 7 лет".
constexpr std::string_view kCountedYear = "%n год";

} // namespace

MapCursor Moved(MapCursor cursor, KeyDoes does) {
    switch (does) {
    case KeyDoes::CursorLeft: --cursor.column; break;
    case KeyDoes::CursorRight: ++cursor.column; break;
    case KeyDoes::CursorUp: --cursor.row; break;
    case KeyDoes::CursorDown: ++cursor.row; break;
    // Returns before the clamp, so another key leaves even a cursor outside the map as it was.
    default: return cursor;
    }
    // The cursor stops at the edge and does not wrap: left from column 1 gives 0, then 1 again.
    cursor.column = std::clamp(cursor.column, 1, kMapSize);
    cursor.row = std::clamp(cursor.row, 1, kMapSize);
    return cursor;
}

bool KeyActs(const Game& game, KeyDoes does) {
    return does != KeyDoes::Cancel || game.State().pendingCommand != 0;
}

Command PressOfCell(MapCursor cell) {
    return PressAt(CellOrigin(cell.column) + kCellSide / 2, CellOrigin(cell.row) + kCellSide / 2);
}

std::string CellSpoken(const Game& game, MapCursor cell) {
    const TCell& c = game.State().map[cell.column][cell.row];
    const bool built = c.Kind != bkNone;
    const std::string what = built ? Translated(kBuildingsContext, Catalogue(c.Kind).title.Utf8())
                                   : Translated(kSpokenContext, kEmptyCell);
    const std::string where = Filled(Translated(kSpokenContext, kWhere),
                                     {what, std::to_string(cell.column), std::to_string(cell.row)});
    if (!built) {
        return where;
    }
    // Without a catalogue the count takes the rules' own Russian forms.
    return Filled(TranslatedCount(kSpokenContext, kYearsLeft, c.Life, kCountedYear, Years(c.Life)),
                  "%1", where);
}

std::string CounterSpoken(const WindowShown& shown, std::string_view name) {
    for (const olmara::layout::Control& c : olmara::layout::Controls()) {
        if (c.name != name || c.role.shows != olmara::layout::Shows::Counter) {
            continue;
        }
        const ControlShown* value = shown.Find(name);
        const std::string text = value != nullptr ? value->text : std::string();
        return c.hint.empty() ? text : Translated(kWindowContext, c.hint) + ": " + text;
    }
    return {};
}

} // namespace colony
