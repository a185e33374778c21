// The whole game state and every rule that changes it. Speaks to the window only through
// ColonyView and draws random numbers only through RandomSource.
#pragma once

#include "catalogue.h"
#include "random.h"
#include "rules.h"
#include "state.h"
#include "view.h"
#include "yearaccount.h"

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
};

// " год", " года" or " лет" for a number of years, by the rules of Russian.
std::string_view YearsWord(std::int32_t years);
std::string CensusAgeText(std::int32_t age);
// The text a counter's label shows for a value.
// Its words go through `words` where a front end shows them in another language.
using CounterWords = std::string (*)(std::string_view words);
std::string CounterText(CounterId id, std::int32_t value, CounterWords words = nullptr);

class Colony {
public:
    // The colony before the first game. Asks nothing of the window, which is not drawn yet: it
    // paints the empty map and draws the counters from the state itself.
    Colony(ColonyView& view, RandomSource& random);
    Colony(const Colony&) = delete;
    Colony& operator=(const Colony&) = delete;

    // --- A kept game. Restore replaces the whole state, the chronicle too, and asks nothing of
    // the window, which draws what it restored itself; the random source is set to the state's
    // by the game (Game::Load). TakeState leaves the colony as before the first game.
    void Restore(ColonyState&& state);
    ColonyState TakeState();
    const ColonyState& State() const { return state_; }

    // What the open dialog shows of its working copy on the selected cell.
    CellDialogTexts DialogCopyTexts() const;
    // The card of the colonist the census shows.
    CensusCard ShowCensusRecord() const { return CensusCardAt(state_.censusIndex); }

    // --- Read-only state by the rules' own names: the fields of State() the tests and the
    // benchmarks read most. The front ends read the state and what shown/ works out of it.
    const ColonyCounters& Counters() const { return state_.counters; }
    const TCell& Map(int col, int row) const { return state_.map[col][row]; }
    const TColonist& Colonist(std::int32_t slot) const { return state_.colonists[slot]; }
    std::int32_t ColonistCount() const { return state_.ColonistCount(); }
    std::int32_t HousingCapacity() const { return state_.housingCapacity; }
    std::int32_t HousedCount() const { return state_.housedCount; }
    int SelCol() const { return state_.selCol; }
    int SelRow() const { return state_.selRow; }
    std::int32_t PendingCommand() const { return state_.pendingCommand; }
    std::int32_t CensusIndex() const { return state_.censusIndex; }
    std::int32_t DialogOccupied() const { return state_.dialogOccupied; }
    std::int32_t DialogIncome() const { return state_.dialogIncome; }
    Panel OpenPanel() const { return state_.panel; }
    const std::vector<std::string>& Log() const { return state_.log; }
    bool GameStarted() const { return state_.GameStarted(); }

    // Every year's figures.
    const Chronicle& History() const { return state_.chronicle; }
    // The slots of the living, ascending.
    const std::vector<std::int32_t>& LivingSlots() const { return living_; }
    // What the last year turn did; kept only until the next one, never in the file.
    const YearAccount& LastTurn() const { return account_; }

private:
    friend class ColonyTestPeer; // the tests' way in (tests/support), never the game's
    friend struct Deeds;         // the verb table (game.cpp)

    // --- The player's operations. They assume what the enabling allows (game.h): the verb
    // table, their one caller, asks before it runs one.
    // Founds a new colony in place of the whole state.
    void NewColony();
    // A command that waits for a press on the map: build a kind (tested against its cost first),
    // demolish, or none.
    void ChooseBuilding(Kind kind);
    void ChooseDemolish();
    void CancelCommand();
    // Hit test of a press at picture pixel (x, y), then the hand-over: the pending command, or
    // the building dialog on the cell pressed.
    void PressMap(int x, int y);
    void PassYear();

    // The building dialog on the selected cell works on a copy of its places taken and income;
    // confirming writes the copy back and closes it.
    void TakeWorkerOff();
    void PutWorkerOn();
    void ConfirmDialog();

    // The census: false when there is nobody to show, and it stays closed.
    bool OpenCensus();
    void PreviousCensusRecord();
    void NextCensusRecord();
    void CloseCensus();

    void RefreshCounters();
    // The random numbers' state into the colony's, after the rules have drawn.
    void KeepRandomState() { state_.randomState = random_.State(); }

    // --- Rules shared between the handlers.
    // Hand-over of a press whose cell is (col, row), 0 for no cell.
    void HandOverPress(int col, int row);
    // Takes the working copy of a building's cell and opens the dialog on it; nothing for no cell
    // or an empty one.
    void OpenCellDialog(int col, int row);
    CensusCard CensusCardAt(std::int32_t slot) const;
    void PlaceBuilding(int col, int row);
    void ApplyMapCommand();
    void ReportShortage();
    void UpdateIncome();
    void NameColonist(std::int32_t slot);
    NameString PickName(std::uint8_t sex);

    CellDialogTexts DialogTexts(const TCell& cell) const; // with the working copy
    void Append(std::string_view line);
    void ClearLog();
    void SetPending(std::int32_t command, std::string_view prompt);
    std::int32_t& KindCounter(int kind);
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

    ColonyState state_;
    // The slots of the living, ascending, rebuilt from the records when they are replaced. Walks
    // that concern only the living go through it and skip the dead, who are most of the records
    // of an old colony; it visits the same records in the same order as a walk over every slot
    // that skips the dead.
    std::vector<std::int32_t> living_;
    std::string incomeText_;     // reused by UpdateIncome
    std::string freePeopleText_; // reused by UpdateIncome

    YearAccount account_;             // what the last turn did
    std::vector<std::int32_t> unfed_; // slots that went hungry this turn, ascending
};

} // namespace colony
