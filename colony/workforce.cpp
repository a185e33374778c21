// Putting idle adults to work and taking them off, through the building dialog's working copy.
#include "colony.h"

#include <charconv>
#include <string>

namespace colony {

void Colony::OpenCellDialog(int col, int row) {
    // Guards against a dialog on no cell or on an empty one.
    if (col == 0 || row == 0 || Map(col, row).Kind == bkNone) {
        return;
    }
    const TCell& cell = Map(col, row);
    state_.dialogOccupied = cell.Occupied;
    state_.dialogIncome = cell.Income;
    state_.panel = Panel::Dialog;
}

CellDialogTexts Colony::DialogCopyTexts() const {
    return DialogTexts(Map(state_.selCol, state_.selRow));
}

CellDialogTexts Colony::DialogTexts(const TCell& cell) const {
    CellDialogTexts texts;
    texts.kind = static_cast<Kind>(cell.Kind);
    texts.caption = cell.Title.Utf8();
    texts.life = std::string(text::kServesPrefix) + std::to_string(cell.Life) +
                 std::string(YearsWord(cell.Life));
    texts.places = std::to_string(cell.Places);
    texts.occupied = std::to_string(state_.dialogOccupied);
    if (IsProducing(cell.Kind)) {
        texts.income = std::to_string(state_.dialogIncome) + IncomeUnit(cell.Kind);
    } else {
        texts.income = std::string(text::kProducesNothing);
    }
    return texts;
}

// Only the living can be candidates: a dead colonist's job is never the idle one or a trade.
std::vector<std::int32_t> Colony::Candidates(const JobString& job) {
    std::vector<std::int32_t> list;
    for (const std::int32_t slot : Living()) {
        const TColonist& c = state_.colonists[slot];
        if (c.Job == job && c.Age >= kAdultAge && c.Homeless == 0) {
            list.push_back(slot);
        }
    }
    return list;
}

void Colony::TakeWorkerOff() {
    const int kind = Map(state_.selCol, state_.selRow).Kind;
    if (IsProducing(kind) && state_.dialogOccupied > 0) {
        const std::vector<std::int32_t> workers = Candidates(Catalogue(kind).trade);
        // Nobody of the trade to release: leave everything as it is rather than pick from nothing.
        if (!workers.empty()) {
            SubWrapping(state_.dialogOccupied, 1);
            AddWrapping(state_.counters[CounterId::KChelSV], 1);
            const std::int32_t k = random_.Random(static_cast<std::int32_t>(workers.size()));
            state_.colonists[workers[static_cast<std::size_t>(k)]].Job = text::kIdle;
        }
    }
    view_.SetDialogText(DialogLabel::Occupied, std::to_string(state_.dialogOccupied));
    UpdateIncome();
}

void Colony::PutWorkerOn() {
    const TCell& cell = Map(state_.selCol, state_.selRow);
    if (IsProducing(cell.Kind) && state_.dialogOccupied < cell.Places &&
        state_.counters[CounterId::KChelSV] > 0) {
        const std::vector<std::int32_t> idle = Candidates(text::kIdle);
        // Guards against picking from nobody when the counter and the records disagree.
        if (!idle.empty()) {
            AddWrapping(state_.dialogOccupied, 1);
            SubWrapping(state_.counters[CounterId::KChelSV], 1);
            const std::int32_t k = random_.Random(static_cast<std::int32_t>(idle.size()));
            state_.colonists[idle[static_cast<std::size_t>(k)]].Job = Catalogue(cell.Kind).trade;
        }
    }
    view_.SetDialogText(DialogLabel::Occupied, std::to_string(state_.dialogOccupied));
    UpdateIncome();
}

namespace {
// Writes prefix, number and suffix into a reused string: no allocation once it is large enough.
void SetNumberText(std::string& out, std::string_view prefix, std::int32_t value,
                   std::string_view suffix) {
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.assign(prefix);
    out.append(digits, end);
    out.append(suffix);
}
} // namespace

void Colony::UpdateIncome() {
    // The year turn calls this for every worker who dies, so the texts reuse their buffers.
    const int kind = Map(state_.selCol, state_.selRow).Kind;
    if (IsProducing(kind)) {
        state_.dialogIncome = WrapMul(state_.dialogOccupied, Catalogue(kind).rate);
        SetNumberText(incomeText_, {}, state_.dialogIncome, IncomeUnit(kind));
        view_.SetDialogText(DialogLabel::Income, incomeText_);
    }
    SetNumberText(freePeopleText_, text::kFreePeoplePrefix, state_.counters[CounterId::KChelSV],
                  {});
    view_.SetCounterText(CounterId::KChelSV, freePeopleText_);
}

void Colony::ConfirmDialog() {
    state_.panel = Panel::None;
    TCell& cell = state_.map[state_.selCol][state_.selRow];
    cell.Occupied = state_.dialogOccupied;
    cell.Income = state_.dialogIncome;
}

} // namespace colony
