// What the game's window asks of the chronicle's. That one lives in a library of its own with
// Qt Charts, loaded at its first opening, so that the game starts without them.
#pragma once

#include "colony/chronicle.h"

class QRect;
class QWidget;

namespace olmara {

class ChronicleView {
public:
    virtual ~ChronicleView() = default;
    virtual QWidget* Window() = 0;
    // Before it is first shown; `keepClear`, on the screen, is never covered: the turn button.
    virtual void PlaceBeside(const QWidget& game, const QRect& keepClear) = 0;
    virtual void YearAdded() = 0; // after a year turn
    virtual void Reload() = 0; // after the rows were replaced: a new colony, a colony brought back
};

// The library's one entry point: a chronicle window over the rows, a window of its own that
// belongs to `game`.
using MakeChronicleView = ChronicleView* (*)(const colony::Chronicle& chronicle, QWidget* game);
inline constexpr const char* kChronicleLibrary = "libolmara_chronicle.so";
inline constexpr const char* kMakeChronicleView = "olmara_make_chronicle_view";

} // namespace olmara
