/*
 * Records what the rules ask of the window, and sets up colony state for their tests.
 * RecordingView turns drawing requests and alerts into lines of calls, in order, and keeps
 * counter, dialog and log texts apart from them. ColonyTestPeer writes the state directly,
 * changing the records and the list of living slots together, and MakeColonist supplies living
 * records to add.
 */
#include "fake_view.h"

namespace colony {

void RecordingView::PaintEmptyMap() {
    calls.push_back("PaintEmptyMap");
}

void RecordingView::DrawBuilding(int col, int row, Kind kind) {
    calls.push_back("DrawBuilding " + std::to_string(col) + " " + std::to_string(row) + " " +
                    std::to_string(static_cast<int>(kind)));
}

void RecordingView::DrawEmptyCell(int col, int row) {
    calls.push_back("DrawEmptyCell " + std::to_string(col) + " " + std::to_string(row));
}

void RecordingView::SetCounterText(CounterId counter, const std::string& text) {
    // The latest text replaces the one before, while counterWrites rises even when the text is
    // unchanged.
    counters[static_cast<int>(counter)] = text;
    ++counterWrites;
}

void RecordingView::SetDialogText(DialogLabel label, const std::string& text) {
    (label == DialogLabel::Occupied ? mest2 : ddohod) = text;
}

void RecordingView::ShowCensusCard(const CensusCard& c) {
    card = c;
    calls.push_back("ShowCensusCard " + c.index);
}

void RecordingView::AppendLog(const std::string& line) {
    log.push_back(line);
}

void RecordingView::ClearLog() {
    log.clear();
}

void RecordingView::ErrorAlert() {
    ++alerts;
    calls.push_back("ErrorAlert");
}

std::int32_t ColonyTestPeer::AddColonist(const TColonist& record) {
    std::vector<TColonist>& colonists = colony_.state_.colonists;
    if (colonists.empty()) {
        // Index 0 is a filler, so the first record added lands at index 1, the value Empty() gives
        // censusIndex.
        colonists.resize(1);
    }
    colonists.push_back(record);
    const std::int32_t slot = colony_.state_.ColonistCount();
    // A dead record still takes a slot but stays out of the living list.
    if (record.Alive == 1) {
        colony_.living_.push_back(slot); // the highest slot: stays ascending
    }
    return slot;
}

// The selection, the dialog's copy and the chronicle are left as they were.
void ColonyTestPeer::Empty() {
    ColonyState& s = colony_.state_;
    s.colonists.assign(1, TColonist{});
    // Slots left here would point past the shortened array.
    colony_.living_.clear();
    s.counters = ColonyCounters{};
    s.counters[CounterId::God] = 0;
    s.map = EmptyMap();
    s.housingCapacity = 0;
    s.housedCount = 0;
    s.pendingCommand = 0;
    s.setupMode = 0;
    s.censusIndex = 1;
    s.log.clear();
}

TColonist MakeColonist(std::uint8_t sex, std::int32_t age, const JobString& job,
                       std::uint8_t homeless, std::int32_t lifespan) {
    TColonist c;
    // Sex 1 takes a man's name, any other value a woman's.
    c.Name = sex == 1 ? text::MenNames[0] : text::WomenNames[0];
    c.Sex = sex;
    c.Age = age;
    c.Lifespan = lifespan;
    c.Job = job;
    c.Homeless = homeless;
    c.Alive = 1;
    return c;
}

} // namespace colony
