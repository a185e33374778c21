// The whole game state and every rule that changes it. Speaks to the window only through
// ColonyView and draws random numbers only through RandomSource.
#pragma once

#include "catalogue.h"
#include "chronicle.h"
#include "random.h"
#include "types.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace colony {

// What the building dialog shows when it opens on a cell.
struct CellDialogTexts {
    Kind kind = bkNone;
    std::string caption;
    std::string life;
    std::string places;
    std::string occupied;
    std::string income;
    bool arrowsDisabled = false; // a house or a granary
};

// Everything a colony holds between two actions, as a save keeps it.
struct ColonyState {
    ColonyCounters counters;
    std::vector<TColonist> colonists; // slot 0 never used; empty before the first colony
    std::array<std::array<TCell, kMapSize + 1>, kMapSize + 1> map{}; // [column][row], 1 to 12
    std::int32_t housingCapacity = 0;
    std::int32_t housedCount = 0;
    int selCol = 0;
    int selRow = 0;
    std::int32_t pendingCommand = 0;
    std::int32_t setupMode = 0;
    std::int32_t censusIndex = 1;
    std::int32_t dialogOccupied = 0;
    std::int32_t dialogIncome = 0;
    std::vector<std::string> log;
    Chronicle chronicle;
};

// " год", " года" or " лет" for a number of years, by the rules of Russian.
std::string_view YearsWord(std::int32_t years);
std::string CensusAgeText(std::int32_t age);
// The text a counter's label shows for a value.
std::string CounterText(CounterId id, std::int32_t value);

class Colony {
public:
    Colony(ColonyView& view, RandomSource& random);
    Colony(const Colony&) = delete;
    Colony& operator=(const Colony&) = delete;

    // --- Start-up and exit of the window, step by step.
    void MarkNoGame();     // God := -1
    void InitMapCells();   // every cell empty with its position, each refreshed
    void ClearColonists(); // empties the array; ColonistCount 0
    void ResetCensusIndex();

    // --- A kept game. Restore replaces the whole state, the chronicle too, and asks nothing of
    // the window, which draws what it restored itself; TakeState leaves the colony as before the
    // first game.
    void Restore(ColonyState&& state);
    ColonyState TakeState();

    // --- Player actions.
    void NewClick();
    void DomClick();
    void ZakromClick();
    void PolleClick();
    void StorogkaClick();
    void LesopilkaaClick();
    void KamenolomnyyClick();
    void UnichtogitClick();
    void N1Click();
    // Hit test of a press at picture pixel (x, y), then the hand-over.
    void MapPress(int x, int y);
    void Button5Click();

    // The building dialog's working copy: taken on opening, written back by "Ок!".
    std::optional<CellDialogTexts> TakeDialogCopy(int col, int row);
    // What the open dialog shows of its working copy on the selected cell.
    CellDialogTexts DialogCopyTexts() const;
    void Button2Click();
    void Button3Click();
    void Button1Click(); // the write-back of "Ок!"

    // The census.
    void ShowCensusRecord();
    void Button8Click();
    void Button9Click();

    void RefreshCounters();

    // --- Read-only state.
    const ColonyCounters& Counters() const { return counters_; }
    const TCell& Map(int col, int row) const { return map_[col][row]; }
    const TColonist& Colonist(std::int32_t slot) const { return colonists_[slot]; }
    const std::vector<TColonist>& Colonists() const { return colonists_; }
    std::int32_t ColonistCount() const { return colonistCount_; }
    std::int32_t HousingCapacity() const { return housingCapacity_; }
    std::int32_t HousedCount() const { return housedCount_; }
    int SelCol() const { return selCol_; }
    int SelRow() const { return selRow_; }
    std::int32_t PendingCommand() const { return pendingCommand_; }
    std::int32_t SetupMode() const { return setupMode_; }
    std::int32_t CensusIndex() const { return censusIndex_; }
    std::int32_t DialogOccupied() const { return dialogOccupied_; }
    std::int32_t DialogIncome() const { return dialogIncome_; }
    const std::vector<std::string>& Log() const { return log_; }
    bool GameStarted() const { return counters_.God >= 0; }

    // Every year's figures.
    const Chronicle& History() const { return chronicle_; }

private:
    friend class ColonyTestPeer; // the tests' way in (tests/support), never the game's

    // --- Rules shared between the handlers.
    // Hand-over of a press whose cell is (col, row), 0 for no cell.
    void HandOverPress(int col, int row);
    CensusCard CensusCardAt(std::int32_t slot) const;
    void PlaceBuilding(int col, int row);
    void ApplyMapCommand();
    void ReportShortage();
    void UpdateIncome();
    void NameColonist(std::int32_t slot);
    NameString PickName(std::uint8_t sex);

    void ResetCell(int col, int row);                     // empty, at its fixed position
    CellDialogTexts DialogTexts(const TCell& cell) const; // with the working copy
    void Append(std::string_view line);
    void ClearLog();
    void BuildCommand(Kind kind);
    void SetPending(std::int32_t command, std::string_view prompt);
    std::int32_t& KindCounter(int kind); // KHoom ... KKamenolomny
    void RemoveWhatStands(const TCell& cell);
    void ReleaseWorkers(const JobString& trade, std::int32_t count);
    std::vector<std::int32_t> Candidates(const JobString& job);
    std::vector<std::int32_t>& Living() { return living_; }
    void RebuildLiving(); // from the records, after they were replaced

    // The year turn, in its order.
    void Produce();
    void Feed(std::int32_t& homeless);
    void Theft(std::int32_t homeless);
    void StorageCap();
    void Wear();
    // Who is left alive after the deaths: the living and the possible parents.
    struct Survivors {
        std::int32_t women = 0; // idle adult women
        std::int32_t men = 0;   // adult men
    };
    static void CountSurvivor(const TColonist& c, Survivors& s);
    Survivors AgeAndDie();
    void GiveUpWorkplace(Kind kind);
    void Births(const Survivors& parents);
    void ExtinctionCheck();

    ColonyView& view_;
    RandomSource& random_;

    ColonyCounters counters_;
    std::vector<TColonist> colonists_; // slot 0 never used
    std::int32_t colonistCount_ = 0;
    // The slots of the living, ascending. Walks that concern only the living go through it and
    // skip the dead, who are most of the records of an old colony; it visits the same records in
    // the same order as a walk over every slot that skips the dead.
    std::vector<std::int32_t> living_;
    std::array<std::array<TCell, kMapSize + 1>, kMapSize + 1> map_{}; // [column][row], 1 to 12
    std::int32_t housingCapacity_ = 0;
    std::int32_t housedCount_ = 0;
    int selCol_ = 0;
    int selRow_ = 0;
    std::int32_t pendingCommand_ = 0;
    std::int32_t setupMode_ = 0;
    std::int32_t censusIndex_ = 1;
    std::int32_t dialogOccupied_ = 0;
    std::int32_t dialogIncome_ = 0;
    std::vector<std::string> log_;
    std::string incomeText_;     // reused by UpdateIncome
    std::string freePeopleText_; // reused by UpdateIncome

    Chronicle chronicle_;
    YearTally tally_;                 // this turn's births and deaths
    std::vector<std::int32_t> unfed_; // slots that went hungry this turn, ascending
};

} // namespace colony
