// Plays a scripted game of the page's tests (web/tests/scripted_game.txt, going_back.txt) through
// the rules as the desktop window gives its clicks, by the controls' rows, and its undo, redo and
// returns to a year, and prints the random play digest of the end and the kept file's text. The
// page's tests play the same script by clicks and keys and compare.
//   olmara_script_player SCRIPT   prints "digest HEX", "alerts N", then the text
#include "colony/game.h"
#include "colony/random.h"
#include "colony/savegame.h"
#include "play_digest.h"
#include "shown/shown.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

namespace {

using colony::Command;

class AlertCount final : public colony::NullView {
public:
    void ErrorAlert() override { ++alerts; }
    int alerts = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPT\n", argv[0]);
        return 2;
    }
    std::ifstream script(argv[1]);
    if (!script) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    AlertCount view;
    std::optional<colony::Pcg32Random> random;
    std::optional<colony::Game> game;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb.empty() || verb[0] == '#' || verb == "picture") {
            continue;
        }
        if (verb == "seed") {
            std::uint64_t seed = 0;
            words >> seed;
            game.reset();
            random.emplace(seed);
            game.emplace(view, *random);
            continue;
        }
        std::string name;
        int x = 0;
        int y = 0;
        // Going back has no control: the page gives it by a key, a button under the window or
        // the chronicle's row, as the words after it say; the rules take the command alike.
        const bool back = verb == "undo" || verb == "redo";
        const bool parsed = verb == "press"    ? static_cast<bool>(words >> x >> y)
                            : verb == "click"  ? static_cast<bool>(words >> name)
                            : verb == "choose" ? static_cast<bool>(words >> name >> name)
                            : verb == "return" ? static_cast<bool>(words >> x)
                                               : back;
        const std::optional<Command> command =
            verb == "press"    ? colony::PressAt(x, y)
            : verb == "undo"   ? Command::Of(colony::Verb::Undo)
            : verb == "redo"   ? Command::Of(colony::Verb::Redo)
            : verb == "return" ? Command::Return(x)
                               : colony::PressOf(name);
        if (!game || !parsed || !command) {
            std::fprintf(stderr, "%s:%d: cannot play \"%s\"\n", argv[1], number, line.c_str());
            return 2;
        }
        game->Run(*command);
    }
    if (!game) {
        std::fprintf(stderr, "%s: no seed\n", argv[1]);
        return 2;
    }
    std::printf("digest %016llx\nalerts %d\n",
                static_cast<unsigned long long>(colony::PlayDigest(game->State())), view.alerts);
    std::cout << colony::SaveText(game->State());
    return 0;
}
