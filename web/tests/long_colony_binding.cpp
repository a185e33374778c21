// The test build's module can put a long colony in place: `years` rows of the chronicle whose
// figures rise and fall, and `records` colonists, most of them long dead. For the page's tests and
// its benchmark (bench/web), which would take hours to play so many years.
#include "chronicle_binding.h"

#include "colony/texts.h"

#include <emscripten/bind.h>

#include <cstdint>

namespace {

void GrowColony(WebChronicle& chronicle, int years, int records) {
    colony::Game& game = chronicle.Game();
    colony::ColonyState state = game.State();
    state.chronicle.Clear();
    state.chronicle.Reserve(static_cast<std::size_t>(years));
    std::uint32_t noise = 12345;
    const auto next = [&noise](std::uint32_t range) {
        noise = noise * 1103515245u + 12345u;
        return static_cast<std::int32_t>((noise >> 8) % range);
    };
    for (int year = 0; year < years; ++year) {
        colony::ChronicleRow row;
        row.year = year;
        const std::int32_t wave = (year / 97) % 40;
        row.living = 20 + wave * 5 + next(10);
        row.children = row.living / 4;
        row.free = row.living / 5;
        row.homeless = next(4);
        row.births = next(6);
        row.oldAgeDeaths = next(3);
        row.hungerDeaths = wave > 30 ? next(5) : 0;
        row.food = 5000 + wave * 700 + next(900);
        row.wood = 200 + next(300);
        row.stone = 100 + next(150);
        row.hides = 50 + next(100);
        row.buildings = {2 + wave / 8, 1, 3, 1, 1, 1};
        state.chronicle.Append(row);
    }
    state.colonists.resize(1);
    for (int i = 0; i < records; ++i) {
        colony::TColonist c;
        c.Sex = static_cast<std::uint8_t>(next(2));
        const auto& names = c.Sex == 1 ? colony::text::MenNames : colony::text::WomenNames;
        c.Name = names[static_cast<std::size_t>(next(8))];
        c.Age = next(70);
        c.Lifespan = c.Age + 10;
        const bool alive = i >= records - 60;
        c.Alive = alive ? 1 : 0;
        c.Homeless = static_cast<std::uint8_t>(next(5) == 0 ? 1 : 0);
        c.Job = alive ? colony::text::kJobs[static_cast<std::size_t>(next(6))] : colony::text::kDead;
        c.BuriedYear = alive ? 0 : static_cast<std::int32_t>(std::int64_t{i} * years / records);
        state.colonists.push_back(c);
    }
    state.counters[colony::CounterId::God] = years - 1;
    game.Load(std::move(state));
}

} // namespace

EMSCRIPTEN_BINDINGS(olmara_long_colony) {
    emscripten::function("growColonyForTests", &GrowColony);
}
