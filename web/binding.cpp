// The page's way into the rules. A first cut: a colony from a seed, a new colony, a year, what
// the rules asked the view to show, and the kept file's text. The page draws from that and keeps
// no state of its own.
#include "colony/game.h"
#include "colony/savegame.h"
#include "colony/view.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using colony::CounterId;

// Keeps what the rules last asked to show, for the page to read after each call.
class PageView final : public colony::NullView {
public:
    void SetCounterText(CounterId counter, const std::string& text) override {
        counters_[static_cast<std::size_t>(counter)] = text;
    }
    void AppendLog(const std::string& line) override { log_.push_back(line); }
    void ClearLog() override { log_.clear(); }

    const std::array<std::string, colony::kCounterCount>& Counters() const { return counters_; }
    const std::vector<std::string>& Log() const { return log_; }

private:
    std::array<std::string, colony::kCounterCount> counters_;
    std::vector<std::string> log_;
};

// The seed comes as decimal text: a JavaScript number cannot hold every 64-bit seed.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    std::from_chars(text.data(), text.data() + text.size(), seed);
    return seed;
}

class WebColony {
public:
    explicit WebColony(const std::string& seed)
        : game_(view_, ParseSeed(seed)) {
        game_.ShowCounters(); // the labels before the first colony
    }

    void NewColony() { game_.Run(colony::Command::Of(colony::Verb::NewColony)); }
    void PassYear() { game_.Run(colony::Command::Of(colony::Verb::PassYear)); }

    // The counters' texts in the order of CounterId, as the window's labels show them.
    emscripten::val CounterTexts() const { return Strings(view_.Counters()); }
    emscripten::val Log() const { return Strings(view_.Log()); }
    bool PlayEnabled() const { return game_.Enabled().turn; }
    // The colony as the desktop keeps it in its file, with no panel open.
    std::string SaveText() const {
        return colony::SaveText(game_.State(), colony::SaveExtras{.randomState = game_.RandomState()});
    }

private:
    template <typename Texts> static emscripten::val Strings(const Texts& texts) {
        emscripten::val array = emscripten::val::array();
        for (const std::string& text : texts) {
            array.call<void>("push", text);
        }
        return array;
    }

    PageView view_;
    colony::Game game_;
};

} // namespace

EMSCRIPTEN_BINDINGS(olmara) {
    emscripten::class_<WebColony>("Colony")
        .constructor<const std::string&>()
        .function("newColony", &WebColony::NewColony)
        .function("passYear", &WebColony::PassYear)
        .function("counterTexts", &WebColony::CounterTexts)
        .function("log", &WebColony::Log)
        .function("playEnabled", &WebColony::PlayEnabled)
        .function("saveText", &WebColony::SaveText);
}
