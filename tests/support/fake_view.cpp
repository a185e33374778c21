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
    counters[static_cast<int>(counter)] = text;
    ++counterWrites;
    counterOrder.push_back(counter);
}

void RecordingView::SetDialogText(DialogLabel label, const std::string& text) {
    (label == DialogLabel::mest2 ? mest2 : ddohod) = text;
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

void RecordingView::EnablePlay() {
    calls.push_back("EnablePlay");
}

void RecordingView::ErrorAlert() {
    ++alerts;
    calls.push_back("ErrorAlert");
}

void RecordingView::OpenCellDialog(int col, int row) {
    calls.push_back("OpenCellDialog " + std::to_string(col) + " " + std::to_string(row));
}

std::int32_t ColonyTestPeer::AddColonist(const TColonist& record) {
    if (colony_.colonists_.empty()) {
        colony_.colonists_.resize(1);
    }
    colony_.colonists_.push_back(record);
    colony_.colonistCount_ = static_cast<std::int32_t>(colony_.colonists_.size()) - 1;
    if (record.Alive == 1) {
        colony_.living_.push_back(colony_.colonistCount_); // the highest slot: stays ascending
    }
    return colony_.colonistCount_;
}

void ColonyTestPeer::Empty() {
    colony_.ClearColonists();
    colony_.colonists_.resize(1);
    colony_.counters_ = ColonyCounters{};
    colony_.counters_.God = 0;
    for (int col = 1; col <= kMapSize; ++col) {
        for (int row = 1; row <= kMapSize; ++row) {
            colony_.ResetCell(col, row);
        }
    }
    colony_.housingCapacity_ = 0;
    colony_.housedCount_ = 0;
    colony_.pendingCommand_ = 0;
    colony_.setupMode_ = 0;
    colony_.censusIndex_ = 1;
    colony_.log_.clear();
}

TColonist MakeColonist(std::uint8_t sex, std::int32_t age, const JobString& job,
                       std::uint8_t homeless, std::int32_t lifespan) {
    TColonist c;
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
