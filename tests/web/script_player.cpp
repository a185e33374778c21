// Plays a scripted game of the page's tests (web/tests/scripted_game.txt) through the rules as
// the desktop window gives its clicks, and prints the random play digest of the end and the kept
// file's text. The page's tests play the same script by clicks and compare.
//   olmara_script_player SCRIPT   prints "digest HEX", "alerts N", then the text
#include "colony/game.h"
#include "colony/savegame.h"
#include "layout/controls.h"
#include "play_digest.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

using colony::Command;
using colony::Verb;

class AlertCount final : public colony::NullView {
public:
    void ErrorAlert() override { ++alerts; }
    int alerts = 0;
};

// The commands of the menu items and buttons, as the window's handlers give them.
std::map<std::string, Command> Commands() {
    std::map<std::string, Command> commands{
        {"New", Command::Of(Verb::NewColony)},
        {"Unichtogit", Command::Of(Verb::ChooseDemolish)},
        {"N1", Command::Of(Verb::CancelCommand)},
        {"N2", Command::Of(Verb::OpenCensus)},
        {"Button5", Command::Of(Verb::PassYear)},
        {"Button1", Command::Of(Verb::ConfirmDialog)},
        {"Button2", Command::Of(Verb::TakeWorkerOff)},
        {"Button3", Command::Of(Verb::PutWorkerOn)},
        {"Button8", Command::Of(Verb::PreviousCensusRecord)},
        {"Button9", Command::Of(Verb::NextCensusRecord)},
        {"ok", Command::Of(Verb::CloseCensus)},
    };
    for (const olmara::layout::MenuItem& item : olmara::layout::MenuItems()) {
        if (olmara::layout::Builds(item) != colony::bkNone) {
            commands.emplace(std::string(item.name), item.gives);
        }
    }
    return commands;
}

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
    const std::map<std::string, Command> commands = Commands();
    AlertCount view;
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
            game.emplace(view, seed);
            game->ShowCounters();
            continue;
        }
        std::string name;
        int x = 0;
        int y = 0;
        const bool parsed = verb == "press"    ? static_cast<bool>(words >> x >> y)
                            : verb == "click"  ? static_cast<bool>(words >> name)
                            : verb == "choose" ? static_cast<bool>(words >> name >> name)
                                               : false;
        if (!game || !parsed || (verb != "press" && commands.count(name) == 0)) {
            std::fprintf(stderr, "%s:%d: cannot play \"%s\"\n", argv[1], number, line.c_str());
            return 2;
        }
        game->Run(verb == "press" ? Command::Press(x, y) : commands.at(name));
    }
    if (!game) {
        std::fprintf(stderr, "%s: no seed\n", argv[1]);
        return 2;
    }
    std::printf("digest %016llx\nalerts %d\n",
                static_cast<unsigned long long>(colony::PlayDigest(game->State())), view.alerts);
    colony::SaveExtras extras;
    extras.randomState = game->RandomState();
    std::cout << colony::SaveText(game->State(), extras);
    return 0;
}
