// A kept game as text: the colony, the random generator and the panel open over the map, one
// record a line, in UTF-8, readable in an editor.
//
//   olmara-colony 2                       the format and its version
//   counters God KChelovek ... Deti       the fifteen counters in the order of CounterId
//   housing CAPACITY HOUSED
//   selection COL ROW
//   pending COMMAND
//   setup MODE
//   census INDEX
//   dialog OCCUPIED INCOME                the building dialog's working copy
//   random STATE
//   panel none | census | dialog arrows | dialog noarrows
//   cell COL ROW KIND LIFE PLACES OCCUPIED INCOME "TITLE"      144 of them, column by column
//   colonists COUNT
//   c "NAME" SEX AGE LIFESPAN "JOB" HOMELESS ALIVE BURIED      COUNT of them, slot 1 first
//   log COUNT
//   l LINE                                                     COUNT of them
//   chronicle COUNT                       from version 2 on
//   y YEAR LIVING CHILDREN FREE HOMELESS BIRTHS OLDAGE HUNGER FOOD WOOD STONE HIDES
//     HOUSES GRANARIES FIELDS LODGES SAWMILLS QUARRIES         COUNT of them, on one line each
//   journal START founding RANDOM COL ROW OCCUPIED INCOME COUNT      from version 3 on
//   journal START loaded 0 0 0 0 0 0
//   j LETTER [FIGURES]                    COUNT of them: a command of the journal
//   crc32 HEX                             zlib's CRC-32 of every byte before this line
//
// The chronicle's years follow one another, the last the colony's year, so that the next turn's
// row follows it. A file of version 1 has none: its chronicle starts at the year it is loaded.
//
// The journal keeps every command since the colony's founding (START 0): the founding's random
// numbers and what of the state before it the founding leaves, then each command as its verb's
// letter with its figures: "j Y" a year turn, "j P 120 45" a press, "j B 3" a building chosen.
// A colony from a file of version 1 or 2 has its journal start at the year loaded ("loaded"),
// and keeps no commands: it has nothing to replay them from. Its year turns end in the colony's
// year.
//
// Each record kind, its fields with their ranges and sets, and the relations they keep are
// described once, in save/format.h; the writer and the reader walk those descriptions. A later
// version adds its records after those of the earlier ones, before the checksum, each marked
// with the version it appears in, and its loader reads every version up to its own.
#pragma once

#include "consistency.h"
#include "state.h"
#include "tr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace colony {

inline constexpr std::string_view kSaveFormat = "olmara-colony";
inline constexpr int kSaveVersion = 3;
// Larger files are refused unread, and the game writes none.
inline constexpr std::int64_t kMaxSaveBytes = std::int64_t{256} << 20;
// Why such a file is refused.
inline constexpr std::string_view kTooLargeReason = OLMARA_TR("files", "файл больше 256 МиБ");
// Why the game writes no colony whose text would be larger.
std::string TooLargeToKeepReason();

// How a save ended: whole, stopped by its sink, or refused by the game.
struct SaveWritten {
    bool whole = false;  // every piece handed over, the checksum line last
    std::string refusal; // why the game refused it, in the player's words; else empty
};

// Hands the text over in pieces of about a megabyte, in order; a false from the sink stops the
// writing. A text that would pass kMaxSaveBytes is refused before the piece that would pass it:
// what was handed over is to be thrown away, as after a sink's failure.
using SaveSink = std::function<bool(std::string_view piece)>;
SaveWritten WriteSave(const ColonyState& state, const SaveSink& sink);
// The whole text into `text`, or the refusal, and then `text` is empty.
SaveWritten WriteSaveText(const ColonyState& state, std::string& text);
// The whole text; empty when the game refuses it.
std::string SaveText(const ColonyState& state);

struct LoadError {
    LoadError() = default;
    LoadError(std::int64_t at, std::string why) : line(at), reason(std::move(why)) {}
    LoadError(std::int64_t at, std::string why, std::vector<std::string> in)
        : line(at), reason(std::move(why)), values(std::move(in)) {}
    LoadError(std::int64_t at, const BrokenRule& rule) : line(at), broken(rule) {}

    std::int64_t line = 0;            // 1 for the first line
    std::string reason;               // in the player's words; empty for a broken rule
    std::vector<std::string> values;  // the reason's %1, %2, ...
    std::optional<BrokenRule> broken; // a rule of the game that the state breaks
};

// The fault in the player's words, a broken rule with its figures; through `words` in the
// player's language, where the catalogue has the text.
std::string LoadErrorReason(const LoadError& error, Words words = nullptr);

struct LoadedGame {
    ColonyState state;
    int version = 0;
};

struct LoadResult {
    std::optional<LoadError> error; // set: nothing in `game` is to be used
    LoadedGame game;
};

// Reads a whole file's text. A file is taken only when every record is in range, the checksum
// matches and the state keeps every rule of the game; else the first fault is named. Nothing
// allocated is larger than the text's own size justifies.
LoadResult ReadSave(std::string_view text);

} // namespace colony
