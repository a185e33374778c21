// What a screen reader says of the window and where the keyboard's cursor stands on the map: the
// same words for the desktop's accessibility bus and the page's ARIA grid.
#pragma once

#include "colony/game.h"
#include "layout/keys.h"
#include "shown/shown.h"

#include <string>
#include <string_view>

namespace colony {

inline constexpr std::string_view kSpokenContext = "spoken";

// The keyboard's cell on the map, from (1, 1) at the top left to (kMapSize, kMapSize). Passing
// state of a front end, never kept with the colony.
struct MapCursor {
    int column = 1;
    int row = 1;
    bool operator==(const MapCursor&) const = default;
};

// The cursor after that key; other keys leave it.
MapCursor Moved(MapCursor cursor, olmara::layout::KeyDoes does);

// Whether that key of the window does anything now: Escape gives up only a chosen building or
// demolition, so that it tells no cancelled command in the log while there is none; the menu's
// own item still does at every press.
bool KeyActs(const Game& game, olmara::layout::KeyDoes does);

// The press of that cell from the keyboard: the one a click at its centre gives.
Command PressOfCell(MapCursor cell);

// The cell as a screen reader names it, in the player's language: what stands there, its column
// and row and, for a building, its years left: "Дом, столбец 3, ряд 2, ещё 7 лет".
std::string CellSpoken(const Game& game, MapCursor cell);

// A counter as a screen reader names it: what it counts and its value, "еда: 10000". Empty for
// a control that is no counter.
std::string CounterSpoken(const WindowShown& shown, std::string_view name);

} // namespace colony
