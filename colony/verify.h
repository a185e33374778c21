// Whether a kept colony replays to itself: its journal, run again from its start, arrives at the
// state the file keeps. A colony anyone can check, and the way to find a game that does not replay.
#pragma once

#include "savegame.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace colony {

struct Verified {
    enum class Result : std::uint8_t { Same, Differs, Unreadable };
    Result result = Result::Unreadable;
    std::optional<LoadError> error; // Unreadable: why the file cannot be read
    // Differs: the first command, from 1, after which the replay is not what the file keeps, and
    // the command as the journal writes it.
    std::int64_t command = 0;
    std::string description;
};

// Replays the file's journal from its start (the founding, or the year a file that kept no
// journal was loaded in) and compares the state arrived at with the state kept.
Verified VerifyKept(std::string_view bytes);

// The texts of the check, in the catalogue's context "verify".
inline constexpr std::string_view kVerifyContext = "verify";
// The one line `olmara --verify` prints, in the player's language through `words`; `file` as
// the player named it.
std::string VerifiedLine(const Verified& verified, std::string_view file, Words words = nullptr);
// The exit status: 0 the same, 1 it parts, 2 unreadable.
int VerifiedStatus(const Verified& verified);

} // namespace colony
