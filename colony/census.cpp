// The census card of one colonist and browsing through every colonist who ever lived.
#include "colony.h"

#include <string>

namespace colony {

CensusCard Colony::CensusCardAt(std::int32_t slot) const {
    CensusCard card;
    card.index = std::to_string(slot);
    // Guards against reading past the records: an index outside them shows an empty card.
    if (slot < 1 || slot > colonistCount_) {
        return card;
    }
    const TColonist& c = colonists_[slot];
    card.name = c.Name.Utf8();
    card.age = CensusAgeText(c.Age);
    card.occupation = c.Job.Utf8();
    card.status = std::string(c.Alive == 1 ? text::kAlive : text::kDeadPerson);
    card.home = std::string(c.Homeless == 0 ? text::kHasHome : text::kHomeless);
    card.burial = c.BuriedYear > 0 ? std::string(text::kBuriedPrefix) + std::to_string(c.BuriedYear)
                                   : std::string(text::kNotBuried);
    return card;
}

void Colony::ShowCensusRecord() {
    view_.ShowCensusCard(CensusCardAt(censusIndex_));
}

void Colony::Button8Click() {
    if (censusIndex_ > 1) {
        --censusIndex_;
    }
    ShowCensusRecord();
}

void Colony::Button9Click() {
    if (censusIndex_ < colonistCount_) {
        ++censusIndex_;
    }
    ShowCensusRecord();
}

} // namespace colony
