// The year turn of the native rules benchmark, compiled as the page's module is: the same colony,
// turns and random numbers (bench/year_turn.h), timed by the browser's clock.
#include "year_turn.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

using colony::bench::YearTurns;

// `rounds` rounds of `turns` turns on one colony of `records`: each round's mean turn in
// milliseconds, and the check of the turns run.
emscripten::val TimeYearTurns(int records, int rounds, int turns) {
    YearTurns bench(records);
    emscripten::val means = emscripten::val::array();
    for (int round = 0; round < rounds; ++round) {
        double total = 0;
        for (int turn = 0; turn < turns; ++turn) {
            total += bench.Turn();
        }
        means.call<void>("push", total * 1000.0 / turns);
    }
    emscripten::val result = emscripten::val::object();
    result.set("means", means);
    result.set("check", static_cast<double>(bench.Check()));
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_turn_bench) {
    emscripten::function("timeYearTurns", &TimeYearTurns);
    emscripten::constant("turnRecords", colony::bench::kTurnRecords);
    emscripten::constant("turnRounds", colony::bench::kTurnRounds);
    emscripten::constant("turnsPerRound", colony::bench::kTurnsPerRound);
}
