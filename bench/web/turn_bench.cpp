// The year turn and the save point's text of the native rules benchmark, compiled as the page's
// module is: the same colony, turns, random numbers and bytes (bench/year_turn.h), timed by the
// browser's clock.
#include "val_texts.h"
#include "year_turn.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

// `rounds` rounds of `times` runs of `Bench::Run` on one colony of `records`: each round's mean
// run in milliseconds, and the check of the runs.
template <class Bench, double (Bench::*Run)()>
emscripten::val Time(int records, int rounds, int times) {
    Bench bench(records);
    emscripten::val means = emscripten::val::array();
    for (int round = 0; round < rounds; ++round) {
        double total = 0;
        for (int run = 0; run < times; ++run) {
            total += (bench.*Run)();
        }
        means.call<void>("push", total * 1000.0 / times);
    }
    emscripten::val result = emscripten::val::object();
    result.set("means", means);
    result.set("check", static_cast<double>(bench.Check()));
    return result;
}

// The text at a save point and its handing to the page's store, as the binding hands it.
class PageSaves {
public:
    explicit PageSaves(std::int32_t records) : saves_(records) {}
    double Write() {
        return saves_.Write([this](const std::string& text) { taken_ = KeptBytes(text); });
    }
    std::int64_t Check() const { return saves_.Check(); }

private:
    colony::bench::SaveTexts saves_;
    emscripten::val taken_ = emscripten::val::undefined();
};

} // namespace

EMSCRIPTEN_BINDINGS(olmara_turn_bench) {
    using colony::bench::YearTurns;
    emscripten::function("timeYearTurns", &Time<YearTurns, &YearTurns::Turn>);
    emscripten::function("timeSaveTexts", &Time<PageSaves, &PageSaves::Write>);
    emscripten::constant("turnRecords", colony::bench::kTurnRecords);
    emscripten::constant("turnRounds", colony::bench::kTurnRounds);
    emscripten::constant("turnsPerRound", colony::bench::kTurnsPerRound);
    emscripten::constant("saveRecords", colony::bench::kSaveRecords);
    emscripten::constant("saveRounds", colony::bench::kSaveRounds);
    emscripten::constant("savesPerRound", colony::bench::kSavesPerRound);
}
