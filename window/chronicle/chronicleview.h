// What the game's window asks of the chronicle's. That one lives in a library of its own with
// Qt Charts, loaded at its first opening, so that the game starts without them.
#pragma once

#include "colony/chronicle.h"
#include "colony/game.h"
#include "colony/types.h"
#include "shown/people.h"
#include "shown/translate.h"

#include <QSize>

#include <cstdint>
#include <functional>
#include <span>

class QWidget;

namespace olmara {

using colony::ColonistRecords;

// What the chronicle's window reads of the colony, where the colony keeps it.
struct ChronicleSource {
    const colony::Chronicle& chronicle;
    ColonistRecords colonists; // none: a window of the years alone
    // The game's language: the library shows the game's texts through a copy of its own of
    // the seam, which it gives this.
    colony::Translator translator = nullptr;
    // Whether the colony can go back to a year of its chronicle now, and the return, given
    // through the game; none: a window that offers no return.
    std::function<bool(std::int32_t)> canReturn{};
    std::function<void(std::int32_t)> returnTo{};
};

// It follows the game as one of its listeners: the rows and the records replaced, a year added,
// the colonists changed between turns.
class ChronicleView : public colony::GameListener {
public:
    virtual QWidget* Window() = 0;
};

// The library's one entry point: a chronicle window over the rows and the records, a window of
// its own that belongs to `game`.
using MakeChronicleView = ChronicleView* (*)(const ChronicleSource& source, QWidget* game);
// The least the chronicle's window shows its charts at with nothing cut short: the room kept
// for it beside the game before it has opened.
inline constexpr QSize kChronicleLeast(420, 620);

inline constexpr const char* kChronicleLibrary = "libolmara_chronicle.so";
inline constexpr const char* kMakeChronicleView = "olmara_make_chronicle_view";

} // namespace olmara
