// "Жители": everyone who ever lived, one row each, sorted by any column and filtered, read where
// the colony keeps the records: the index holds record numbers, never a copy of the records. The
// desktop's table and the page's both show it.
#pragma once

#include "colony/texts.h"
#include "colony/tr.h"
#include "colony/types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace colony {

enum PeopleColumn : int { pcNumber, pcName, pcSex, pcAge, pcJob, pcHome, pcLife, kPeopleColumns };

inline constexpr std::array<std::string_view, kPeopleColumns> kPeopleTitles{
    OLMARA_TR("chronicle", "№"),       OLMARA_TR("chronicle", "Имя"),
    OLMARA_TR("chronicle", "Пол"),     OLMARA_TR("chronicle", "Возраст"),
    OLMARA_TR("chronicle", "Занятие"), OLMARA_TR("chronicle", "Дом"),
    OLMARA_TR("chronicle", "Жив или похоронен"),
};

// The rules keep a colonist's sex as a number and have no word for it.
inline constexpr std::string_view kWoman = OLMARA_TR("chronicle", "женщина");
inline constexpr std::string_view kMan = OLMARA_TR("chronicle", "мужчина");

// The census card's sentence about a home would be the same long line on nearly every row: the
// table says it in a word.
inline constexpr std::string_view kHasHomeCell = OLMARA_TR("chronicle", "есть");
inline constexpr std::string_view kNoHomeCell = OLMARA_TR("chronicle", "нет");

// The filters' own words.
inline constexpr std::string_view kLivingOnly = OLMARA_TR("chronicle", "только живые");
inline constexpr std::string_view kHomelessOnly = OLMARA_TR("chronicle", "только БОМЖи");
inline constexpr std::string_view kAnyJob = OLMARA_TR("chronicle", "любое");
inline constexpr std::string_view kJobFilter = OLMARA_TR("chronicle", "Занятие:");

// A column's title, an occupation (as the census names it) in the player's language.
std::string PeopleTitle(int column);
std::string JobName(const JobString& job);

// A cell's text in the player's language; `index` is the record's, slot 1 being 0.
std::string PeopleCell(const TColonist& c, std::int32_t index, int column);

// The longest text each column can hold, for its width: never measured from the rows.
std::string PeopleWidest(int column);

struct PeopleFilter {
    bool livingOnly = false;
    bool homelessOnly = false;
    std::optional<JobString> job;
    bool operator==(const PeopleFilter&) const = default;
};

struct PeopleCounts {
    std::int64_t records = 0;
    std::int64_t living = 0;
    std::int64_t homeless = 0; // among the living
    std::int64_t shown = 0;
};

// The line above the table.
std::string PeopleCountsText(const PeopleCounts& counts);

// Everyone who ever lived, slot 1 first. Asked again at every use: a birth may move the records.
using ColonistRecords = std::function<std::span<const TColonist>()>;

class PeopleIndex {
public:
    explicit PeopleIndex(ColonistRecords records);

    // False when it was sorted so already.
    bool Sort(int column, bool descending);
    // False when it was filtered so already.
    bool SetFilter(const PeopleFilter& filter);
    // The records were changed by a turn or an action: the living only, and some more at the end.
    void Follow() { Refresh(); }
    // The records were replaced: a new colony, a colony brought back.
    void Reset() { Rebuild(); }

    int Column() const { return column_; }
    bool Descending() const { return descending_; }
    const PeopleFilter& Filter() const { return filter_; }
    const PeopleCounts& Count() const { return counts_; }
    // The index of the record a row shows, slot 1 being 0.
    std::int32_t RecordOf(std::int64_t row) const;
    // The records, as they are now.
    std::span<const TColonist> Records() const { return records_(); }

private:
    using Key = std::uint64_t; // the column's value above, the record's index below
    Key KeyOf(const TColonist& c, std::int32_t index) const;
    void Rebuild(); // every key afresh
    void Refresh(); // the living's keys afresh, the dead's kept
    void Show();    // the rows from the order and the filter

    ColonistRecords records_;
    int column_ = pcNumber;
    bool descending_ = false;
    PeopleFilter filter_;
    PeopleCounts counts_;
    // The dead change no more: their keys are kept, in order, and only the living's are sorted
    // again. `dead_` marks each record that was dead when last seen.
    std::vector<std::uint8_t> dead_;
    std::vector<Key> deadKeys_;
    std::vector<Key> livingKeys_;
    std::vector<std::int32_t> rows_; // the records shown, in order
    bool natural_ = true;            // every record in the order of the slots: rows_ is not used
};

} // namespace colony
