// The window's keys beside the mouse, one table for both front ends: the desktop makes its
// shortcuts of it, the page its one key listener, the guide and the manual their lists of keys.
#pragma once

#include "colony/tr.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace olmara::layout {

enum class KeyDoes : std::uint8_t {
    OpenMenus,   // the menu bar takes the keys, its first menu open
    CursorLeft,  // the map's cursor one cell on; it stops at the map's edge
    CursorRight,
    CursorUp,
    CursorDown,
    PressCell,   // a press at the centre of the cursor's cell, as a click there
    Cancel,      // the chosen building or demolition given up, as the menu's own item
    PassYear,    // "Х О Д", from anywhere in the window
    Undo,        // the last command taken back, as the game allows it
    Redo,        // the command taken back given again
};

struct WindowKey {
    // As Qt's QKeySequence spells it in its portable form: "F10", "Left", "Return", "Ctrl+Return".
    std::string_view key;
    KeyDoes does;
    // Which focus it needs: the map's keys act only while the map has the focus.
    bool onMap;
    // What it does, for the guide and the manual; empty: said by the row before.
    std::string_view name;
};

inline constexpr std::array<WindowKey, 13> kWindowKeys{{
    {"F10", KeyDoes::OpenMenus, false, OLMARA_TR("keys", "открыть меню")},
    {"Left", KeyDoes::CursorLeft, true, OLMARA_TR("keys", "выбрать клетку на карте")},
    {"Right", KeyDoes::CursorRight, true, {}},
    {"Up", KeyDoes::CursorUp, true, {}},
    {"Down", KeyDoes::CursorDown, true, {}},
    {"Return", KeyDoes::PressCell, true, OLMARA_TR("keys", "нажать выбранную клетку")},
    {"Space", KeyDoes::PressCell, true, {}},
    {"Escape", KeyDoes::Cancel, false, OLMARA_TR("keys", "отменить выбранную команду")},
    {"Ctrl+Return", KeyDoes::PassYear, false, OLMARA_TR("keys", "прожить год (Х О Д)")},
    {"Ctrl+Enter", KeyDoes::PassYear, false, {}},
    {"Ctrl+Z", KeyDoes::Undo, false, OLMARA_TR("keys", "отменить последнее действие")},
    {"Ctrl+Shift+Z", KeyDoes::Redo, false, OLMARA_TR("keys", "вернуть отменённое действие")},
    {"Ctrl+Y", KeyDoes::Redo, false, {}},
}};

} // namespace olmara::layout
