// A recording window for the rules' tests, and a peer that sets up state directly.
#pragma once

#include "colony/colony.h"

#include <array>
#include <string>
#include <vector>

namespace colony {

// Records every request as one line, in order, and keeps the texts the window would show.
class RecordingView final : public ColonyView {
public:
    void PaintEmptyMap() override;
    void DrawBuilding(int col, int row, Kind kind) override;
    void DrawEmptyCell(int col, int row) override;
    void SetCounterText(CounterId counter, const std::string& text) override;
    void SetDialogText(DialogLabel label, const std::string& text) override;
    void AppendLog(const std::string& line) override;
    void ClearLog() override;
    void ErrorAlert() override;

    // Requests other than counter texts, log lines and dialog texts.
    std::vector<std::string> calls;
    std::array<std::string, kCounterCount> counters{};
    std::string mest2;
    std::string ddohod;
    std::vector<std::string> log;
    int alerts = 0;
    int counterWrites = 0;

    const std::string& Counter(CounterId id) const { return counters[static_cast<int>(id)]; }
    void Forget() { calls.clear(); }
};

// Direct access to the state, for fixtures the rules cannot reach in a few moves.
class ColonyTestPeer {
public:
    explicit ColonyTestPeer(Colony& colony) : colony_(colony) {}
    ColonyCounters& Counters() { return colony_.state_.counters; }
    TCell& Map(int col, int row) { return colony_.state_.map[col][row]; }
    // Records replaced or brought to life or death from here need a Settle() before the rules
    // run again; the colonist count follows the array.
    std::vector<TColonist>& Colonists() { return colony_.state_.colonists; }
    std::int32_t& HousingCapacity() { return colony_.state_.housingCapacity; }
    std::int32_t& HousedCount() { return colony_.state_.housedCount; }
    std::int32_t& PendingCommand() { return colony_.state_.pendingCommand; }
    std::int32_t& SetupMode() { return colony_.state_.setupMode; }
    std::int32_t& CensusIndex() { return colony_.state_.censusIndex; }
    std::int32_t& DialogOccupied() { return colony_.state_.dialogOccupied; }
    std::int32_t& DialogIncome() { return colony_.state_.dialogIncome; }
    int& SelCol() { return colony_.state_.selCol; }
    int& SelRow() { return colony_.state_.selRow; }
    std::vector<std::string>& Log() { return colony_.state_.log; }

    // Rebuilds the rules' list of the living from the records.
    void Settle() { colony_.RebuildLiving(); }

    // The player's operations, skipping the enabling as the verb table does after asking it; the
    // colony keeps the random numbers' state after each, as there.
    void NewColony() { Kept([this] { colony_.NewColony(); }); }
    void ChooseBuilding(Kind kind) { Kept([&] { colony_.ChooseBuilding(kind); }); }
    void ChooseDemolish() { Kept([this] { colony_.ChooseDemolish(); }); }
    void CancelCommand() { Kept([this] { colony_.CancelCommand(); }); }
    void PressMap(int x, int y) { Kept([&] { colony_.PressMap(x, y); }); }
    void PassYear() { Kept([this] { colony_.PassYear(); }); }
    void TakeWorkerOff() { Kept([this] { colony_.TakeWorkerOff(); }); }
    void PutWorkerOn() { Kept([this] { colony_.PutWorkerOn(); }); }
    void ConfirmDialog() { Kept([this] { colony_.ConfirmDialog(); }); }
    void PreviousCensusRecord() { Kept([this] { colony_.PreviousCensusRecord(); }); }
    void NextCensusRecord() { Kept([this] { colony_.NextCensusRecord(); }); }
    void RefreshCounters() { colony_.RefreshCounters(); }

    // The rules' own steps, which the window reaches only through its handlers.
    void HandOverPress(int col, int row) { colony_.HandOverPress(col, row); }
    void OpenCellDialog(int col, int row) { colony_.OpenCellDialog(col, row); }
    CensusCard CensusCardAt(std::int32_t slot) const { return colony_.CensusCardAt(slot); }
    void PlaceBuilding(int col, int row) { colony_.PlaceBuilding(col, row); }
    void ApplyMapCommand() { colony_.ApplyMapCommand(); }
    void ReportShortage() { colony_.ReportShortage(); }
    void UpdateIncome() { colony_.UpdateIncome(); }
    void NameColonist(std::int32_t slot) { colony_.NameColonist(slot); }
    NameString PickName(std::uint8_t sex) { return colony_.PickName(sex); }

    // Appends one record; returns its slot.
    std::int32_t AddColonist(const TColonist& record);
    // An empty colony: no colonists, empty map, counters zero, year 0.
    void Empty();

private:
    template <class Deed> void Kept(const Deed& deed) {
        deed();
        colony_.KeepRandomState();
    }

    Colony& colony_;
};

TColonist MakeColonist(std::uint8_t sex, std::int32_t age, const JobString& job,
                       std::uint8_t homeless = 0, std::int32_t lifespan = 90);

} // namespace colony
