// The base of the rules' fixtures: a colony with a recording window, scripted draws, and direct
// access to its state.
#pragma once

#include "fake_view.h"
#include "scripted_random.h"

#include <gtest/gtest.h>

namespace colony {

// A command of the menu "Стройка" as the rules take it.
using Click = void (*)(Colony&);
template <Kind kind> void Choose(Colony& colony) {
    ColonyTestPeer(colony).ChooseBuilding(kind);
}
inline void ChooseToDemolish(Colony& colony) {
    ColonyTestPeer(colony).ChooseDemolish();
}

class ColonyFixture : public ::testing::Test {
protected:
    RecordingView view;
    ScriptedRandom random;
    Colony colony{view, random};
    ColonyTestPeer peer{colony};
};

} // namespace colony
