// The command line: what to do, with which seed, or what was wrong with it.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace olmara {

struct CommandLine {
    enum class Action : std::uint8_t { Play, Help, Version, Verify, Error };
    Action action = Action::Play;
    std::optional<std::uint64_t> seed; // none: from the clock
    std::optional<std::string> game;   // --game FILE
    std::string verify;                // --verify FILE: the file to check, for Action::Verify
    bool continueGame = false;         // --continue: the default file
    bool chronicle = false;            // open the chronicle at start-up
    std::string language = "ru";       // --language: one of kLanguages
    std::string error;                 // one line, for Action::Error
};

// The languages the game speaks, Russian its own and the default.
inline constexpr std::array<std::string_view, 2> kLanguages{"ru", "en"};

// The line without the program name; its messages in the language it asks for, English read from
// the catalogue in that folder (by default the one beside the program).
CommandLine ParseCommandLine(const std::vector<std::string>& args);
CommandLine ParseCommandLine(const std::vector<std::string>& args, const QString& catalogues);
// The folder of the catalogue as the game finds it before the application is made.
QString CataloguesBesideProgram();
// A message in the language: the Russian pattern, translated by the catalogue in that folder, its
// %1, %2... filled with the values.
std::string Said(std::string_view language, const char* pattern,
                 const std::vector<std::string>& values, const QString& catalogues);
// The text of --help in the language, read from the catalogue in that folder.
std::string UsageText(std::string_view language = "ru",
                      const QString& catalogues = CataloguesBesideProgram());
std::string VersionText();

// The file of --continue: colony.olmara in the game's data folder.
std::string DefaultGameFile();

// Milliseconds since midnight, UTC.
std::uint64_t SeedFromClock();

// Empty when a window can be opened; else the line that says why not.
std::string MissingDisplay(const char* platform, const char* display, const char* wayland,
                           std::string_view language, const QString& catalogues);

} // namespace olmara
