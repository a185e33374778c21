// The census card of one colonist and browsing through every colonist who ever lived.
#include "colony.h"

#include <string>

namespace colony {

CensusCard Colony::CensusCardAt(std::int32_t slot) const {
    CensusCard card;
    card.index = std::to_string(slot);
    // Guards against reading past the records: an index outside them shows an empty card.
    if (slot < 1 || slot > state_.ColonistCount()) {
        return card;
    }
    const TColonist& c = state_.colonists[slot];
    card.name = c.Name.Utf8();
    card.age = CensusAgeText(c.Age);
    card.occupation = c.Job.Utf8();
    card.status = std::string(c.Alive == 1 ? text::kAlive : text::kDeadPerson);
    card.home = std::string(c.Homeless == 0 ? text::kHasHome : text::kHomeless);
    card.burial = c.BuriedYear > 0 ? std::string(text::kBuriedPrefix) + std::to_string(c.BuriedYear)
                                   : std::string(text::kNotBuried);
    return card;
}

bool Colony::OpenCensus() {
    if (state_.ColonistCount() == 0) {
        return false;
    }
    state_.panel = Panel::Census;
    // Opening does not move the index: the census reopens at the colonist last shown.
    return true;
}

void Colony::CloseCensus() {
    state_.panel = Panel::None;
}

void Colony::PreviousCensusRecord() {
    if (state_.censusIndex > 1) {
        --state_.censusIndex;
    }
}

void Colony::NextCensusRecord() {
    if (state_.censusIndex < state_.ColonistCount()) {
        ++state_.censusIndex;
    }
}

} // namespace colony
