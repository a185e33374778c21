// The guide (F1) and the adviser (F3) in the page, and the status bar's keys: all from the rules'
// library, as the desktop shows them.
#pragma once

#include "colony/game.h"
#include "shown/adviser.h"

#include <emscripten/val.h>

// The adviser's heading, its warnings' texts and the status bar's keys, fullest first, for the
// game as it stands and the adviser that follows it.
emscripten::val AdviserShown(const colony::Game& game, const colony::Adviser& adviser);
