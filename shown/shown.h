// What the window shows of a game, worked out from its state alone: every control's text, whether
// it is enabled and whether it is shown, the kind on each cell of the map and the log. Both front
// ends draw from it; it draws no random number and changes nothing.
#pragma once

#include "colony/game.h"
#include "colony/state.h"
#include "colony/types.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace colony {

// One control of the layout table, or one menu or menu item, by its designer name.
struct ControlShown {
    std::string_view name;
    std::string text;     // a group box's title; a picture's is empty
    bool enabled = true;  // a menu's items go with their menu
    bool shown = true;    // its own visibility, not its parent's
    bool operator==(const ControlShown&) const = default;
};

struct WindowShown {
    WindowShown() = default;
    // A copy would span the other's lines.
    WindowShown(const WindowShown&) = delete;
    WindowShown& operator=(const WindowShown&) = delete;
    WindowShown(WindowShown&&) = default;
    WindowShown& operator=(WindowShown&&) = default;

    // Every control of the layout table in its order, then the menus and their items in theirs.
    std::vector<ControlShown> controls;
    // The kind drawn on each cell, column by column from (1, 1); every cell empty before the
    // first colony.
    std::array<Kind, kMapSize * kMapSize> map{};
    // The log's lines in the player's language, oldest first; none before the first colony, when
    // the memo keeps the text of the layout table. Russian reads the state's own lines: valid
    // while the game is unchanged.
    std::optional<std::span<const std::string>> log;
    // The lines the log spans in another language.
    std::vector<std::string> logShown;
    // The building whose picture the building dialog shows; bkNone while it is closed.
    Kind dialogPicture = bkNone;
    // The status bar's keys, from the fullest to the shortest: the front end shows the fullest
    // that fits.
    std::vector<std::string> keys;

    // The control of that name, or none.
    const ControlShown* Find(std::string_view name) const;
};

// The keys in the status bar's second part, in one line of the window's own font: from the
// fullest to the shortest, the adviser's with the count of warnings first, so that the part
// shows the fullest that fits its width and never the keys without the count.
std::vector<std::string> KeysTexts(std::size_t warnings);

// What the window shows now; `warnings` is the count the status bar tells.
WindowShown Shown(const Game& game, std::size_t warnings);

// The command a press on the control of that name gives, or none: a button, a menu item or the
// bar's own command. A press on the map is PressAt.
std::optional<Command> PressOf(std::string_view name);
// The command a press on the map picture at pixel (x, y) gives.
Command PressAt(int x, int y);

} // namespace colony
