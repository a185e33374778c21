// Kept files damaged one way each, from a sound file the game wrote: what the reader must refuse,
// at which line and with which Russian reason, for the tests of the reasons in either language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace colony::test {

struct DamagedFile {
    std::string name;
    std::string text;  // re-summed, so that the reason is the damage's own
    std::int64_t line; // where the reader names the fault
    std::string russian;
    std::string kept; // the file's own text the reason quotes, as it is in the file; or empty
};

// The lines of a text, without their newlines.
std::vector<std::string> SplitLines(const std::string& text);

// `sound` is the text of the version-2 fixture: a colony in its year 1 with sixteen colonists, a
// sawmill's dialog open at 6,6 and a chronicle of two years.
std::vector<DamagedFile> DamagedFiles(const std::string& sound);

} // namespace colony::test
