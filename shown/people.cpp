/*
 * Computes the rows of the table of everyone who ever lived and the texts of its cells, titles and
 * counts. A change of the records runs through Refresh, which packs a record's column value and
 * index into one 64-bit key, and then through Show, which passes the ordered keys through the
 * filter into row numbers. A new filter runs Show alone; a new sorting starts again from Rebuild.
 * Names and occupations are ordered by rankings made from the words as shown, so comparing two
 * rows is comparing two integers.
 */
#include "people.h"

#include "chroniclecharts.h"
#include "translate.h"
#include "logshown.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

namespace colony {

namespace {

std::string_view Trimmed(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && space(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// The code points of a UTF-8 text, in lower case for the Latin and Cyrillic letters the game
// writes: the player's alphabetical order whatever the case.
std::u32string Folded(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow, and the mask keeps its payload bits. For the
        // bytes D0 90 one follows: D0 & 1F is 10, then 10 << 6 | 10 gives U+0410, lowered below to
        // U+0430.
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        // A sequence cut short by the end of the text stops at the last byte instead of reading
        // past it.
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < s.size(); ++k) {
            c = c << 6 | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        i += static_cast<std::size_t>(extra) + 1;
        if ((c >= U'A' && c <= U'Z') || (c >= U'\u0410' && c <= U'\u042F')) {
            c += 0x20;
        } else if (c >= U'\u0400' && c <= U'\u040F') {
            // This block lies 0x50 below its small letters, not 0x20: U+0401 becomes U+0451.
            c += 0x50;
        }
        out.push_back(c);
    }
    return out;
}

// A short string's length and first bytes in one number, to be looked up among a few.
template <std::size_t N> std::uint64_t Packed(const ShortString<N>& s) {
    // The length takes the lowest byte and up to seven bytes of text the rest: the two bytes 41 42
    // give 0x424102. Texts of one length that share their first seven bytes get the same number,
    // so those in a ranking must differ before that.
    std::uint64_t packed = s.size();
    const std::string_view bytes = s.bytes();
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 7); ++i) {
        packed |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * (i + 1));
    }
    return packed;
}

// The place of each of a few texts in the alphabetical order of their words as `shown`, found by
// their packed bytes; a text not among them comes after them all.
class Ranks {
public:
    template <typename Texts, typename Shown> Ranks(const Texts& texts, Shown shown) {
        std::vector<std::pair<std::u32string, std::uint64_t>> sorted;
        for (const auto& text : texts) {
            sorted.emplace_back(Folded(Trimmed(shown(text))), Packed(text));
        }
        // The first sort settles the ranks by the words, equal words keeping the order of the
        // source; the second, by packed bytes, is what lets Of search by halves.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            byPacked_.emplace_back(sorted[i].second, static_cast<std::uint32_t>(i));
        }
        std::sort(byPacked_.begin(), byPacked_.end());
    }
    std::uint32_t Of(std::uint64_t packed) const {
        // Rank 0 is the smallest a pair can hold, so the search lands on the first entry with
        // these bytes. Ranks run from 0 to size - 1, hence size for a text not found.
        const auto it = std::lower_bound(byPacked_.begin(), byPacked_.end(),
                                         std::pair<std::uint64_t, std::uint32_t>{packed, 0});
        return it != byPacked_.end() && it->first == packed
                   ? it->second
                   : static_cast<std::uint32_t>(byPacked_.size());
    }

private:
    std::vector<std::pair<std::uint64_t, std::uint32_t>> byPacked_;
};

const Ranks& NameRanks() {
    // Made at the first call and kept until the program ends.
    static const Ranks ranks(text::AllNames, [](const NameString& name) { return name.Utf8(); });
    return ranks;
}

// The occupations in the order of the words the player reads: made again by SortJobs when those
// words have changed (a test's language, never a game's), looked up for every record.
std::vector<std::string> jobWords;
std::optional<Ranks> jobRanks;

void SortJobs() {
    std::vector<std::string> words;
    for (const JobString& job : text::kJobs) {
        words.push_back(JobName(job));
    }
    // The words are gathered at each call, but the ranking is made only at the first one or when a
    // word differs.
    if (!jobRanks || words != jobWords) {
        jobRanks.emplace(text::kJobs, JobName);
        jobWords = std::move(words);
    }
}

const Ranks& JobRanks() {
    // SortJobs must have run before: Refresh calls it for the job column ahead of any KeyOf.
    return *jobRanks;
}

// The longest of a few texts, the first of those as long.
std::string Longest(std::initializer_list<std::string> texts) {
    // Counted in code points, since a Cyrillic letter takes two bytes in UTF-8 and a Latin one
    // takes one. The list must not be empty, as the greatest element is dereferenced.
    const auto letters = [](const std::string& s) { return Folded(s).size(); };
    return *std::max_element(texts.begin(), texts.end(), [&](const auto& a, const auto& b) {
        return letters(a) < letters(b);
    });
}

constexpr std::string_view kPeopleCounts =
    OLMARA_TR("chronicle", "Всего жило: %1 · живых: %2 · из них БОМЖей: %3 · в списке: %4");

std::uint32_t Ordered(std::int32_t v) {
    // Flipping the sign bit makes unsigned order follow signed order: -1 becomes 0x7FFFFFFF, 0
    // becomes 0x80000000 and 1 becomes 0x80000001.
    return static_cast<std::uint32_t>(v) ^ 0x80000000u;
}

} // namespace

std::string PeopleTitle(int column) {
    // The column must be from 0 to kPeopleColumns - 1; it is not checked here.
    return ChronicleWord(kPeopleTitles[static_cast<std::size_t>(column)]);
}

std::string JobName(const JobString& job) {
    return Translated(kCensusContext, job.Utf8());
}

std::string PeopleCell(const TColonist& c, std::int32_t index, int column) {
    switch (column) {
    case pcNumber:
        return std::to_string(std::int64_t{index} + 1); // as the census numbers them
    case pcName:
        return std::string(Trimmed(NameShown(c.Name.Utf8())));
    case pcSex:
        return ChronicleWord(c.Sex == 1 ? kMan : kWoman);
    case pcAge:
        return std::to_string(c.Age);
    case pcJob:
        return JobName(c.Job);
    case pcHome:
        return ChronicleWord(c.Homeless == 0 ? kHasHomeCell : kNoHomeCell);
    case pcLife:
        if (c.Alive == 1) {
            return Translated(kCensusContext, text::kAlive);
        }
        // The year stands in the text only when it is above 0; otherwise the dead get the word
        // without a year.
        return c.BuriedYear > 0
                   ? Translated(kCensusContext, text::kBuriedPrefix) + std::to_string(c.BuriedYear)
                   : Translated(kCensusContext, text::kDeadPerson);
    default:
        return {};
    }
}

std::string PeopleWidest(int column) {
    switch (column) {
    case pcNumber:
        return "9999999";
    case pcName: {
        std::string widest;
        for (const NameString& name : text::AllNames) {
            std::string shown(Trimmed(NameShown(name.Utf8())));
            if (shown.size() > widest.size()) {
                widest = std::move(shown);
            }
        }
        return widest;
    }
    case pcSex:
        return Longest({ChronicleWord(kWoman), ChronicleWord(kMan)});
    case pcAge:
        return PeopleTitle(pcAge);
    case pcJob: {
        std::string longest;
        for (const JobString& job : text::kJobs) {
            longest = Longest({longest, JobName(job)});
        }
        return longest;
    }
    case pcHome:
        return Longest({ChronicleWord(kHasHomeCell), ChronicleWord(kNoHomeCell)});
    case pcLife:
        return Translated(kCensusContext, text::kBuriedPrefix) + "99999";
    default:
        return {};
    }
}

std::string PeopleCountsText(const PeopleCounts& n) {
    // The list follows the pattern's %1 to %4, so the two must change together.
    return Filled(ChronicleWord(kPeopleCounts),
                  {std::to_string(n.records), std::to_string(n.living), std::to_string(n.homeless),
                   std::to_string(n.shown)});
}

PeopleIndex::PeopleIndex(ColonistRecords records) : records_(std::move(records)) {
    // This already calls records_, so the records must be readable when the index is made.
    Rebuild();
}

std::int32_t PeopleIndex::RecordOf(std::int64_t row) const {
    // In natural order rows_ is empty and the record is worked out: with 5 records sorted
    // descending, row 0 is record 4. The row must be below counts_.shown.
    if (!natural_) {
        return rows_[static_cast<std::size_t>(row)];
    }
    return static_cast<std::int32_t>(!descending_ ? row : counts_.shown - 1 - row);
}

PeopleIndex::Key PeopleIndex::KeyOf(const TColonist& c, std::int32_t index) const {
    // The value fills the upper half of the key and the index the lower: age 30 at index 4 gives
    // 0x8000001E00000004.
    std::uint32_t value = 0;
    switch (column_) {
    case pcName:
        value = NameRanks().Of(Packed(c.Name));
        break;
    case pcSex:
        value = c.Sex;
        break;
    case pcAge:
        value = Ordered(c.Age);
        break;
    case pcJob:
        value = JobRanks().Of(Packed(c.Job));
        break;
    case pcHome:
        value = c.Homeless;
        break;
    // The floor of 1 keeps 0 for the living alone. A burial year of 0 gives 0x80000000, ahead of
    // year 3 at 0x80000003.
    case pcLife:
        // The living first, then the dead by the year of their burial.
        value = c.Alive == 1 ? 0 : std::max<std::uint32_t>(1, Ordered(c.BuriedYear));
        break;
    default:
        break;
    }
    if (descending_) {
        value = ~value;
    }
    // Equal values stay in the order of the slots, whichever way the column is sorted.
    return Key{value} << 32 | static_cast<std::uint32_t>(index);
}

bool PeopleIndex::Sort(int column, bool descending) {
    // An unknown column is refused as well and leaves the order as it was.
    if (column < 0 || column >= kPeopleColumns ||
        (column == column_ && descending == descending_)) {
        return false;
    }
    column_ = column;
    descending_ = descending;
    Rebuild();
    return true;
}

bool PeopleIndex::SetFilter(const PeopleFilter& filter) {
    if (filter == filter_) {
        return false;
    }
    filter_ = filter;
    // The keys do not depend on the filter, so only the rows are chosen again.
    Show();
    return true;
}

void PeopleIndex::Rebuild() {
    // The kept keys hold the old column's values in the old direction and could not be merged with
    // new ones; without the marks every dead record is keyed again.
    dead_.clear();
    deadKeys_.clear();
    Refresh();
}

// Only the living can change, and the records only grow at their end: the dead seen before are
// passed over at a byte each, and only the newly dead join the kept order.
void PeopleIndex::Refresh() {
    const std::span<const TColonist> records = records_();
    const std::size_t n = records.size();
    // Fewer records than marks means they were replaced. A replacement with as many or more is not
    // noticed here and needs Reset.
    if (dead_.size() > n) {
        dead_.clear();
        deadKeys_.clear();
    }
    // Old marks stay, and records added at the end start as not yet seen dead.
    dead_.resize(n, 0);
    const bool keyed = column_ != pcNumber;
    if (column_ == pcJob) {
        SortJobs();
    }
    livingKeys_.clear();
    std::vector<Key> newlyDead;
    counts_.records = static_cast<std::int64_t>(n);
    counts_.living = 0;
    counts_.homeless = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (dead_[i] != 0) {
            continue;
        }
        const TColonist& c = records[i];
        const auto index = static_cast<std::int32_t>(i);
        if (c.Alive == 0) {
            dead_[i] = 1;
            // The number column needs no keys. Sorting by another column later clears the marks
            // through Rebuild, so these dead are met again and keyed then.
            if (keyed) {
                newlyDead.push_back(KeyOf(c, index));
            }
            continue;
        }
        ++counts_.living;
        counts_.homeless += c.Homeless != 0 ? 1 : 0;
        if (keyed) {
            livingKeys_.push_back(KeyOf(c, index));
        }
    }
    if (keyed) {
        std::sort(newlyDead.begin(), newlyDead.end());
        // Taken before the insertion, as an offset, because growing the vector may invalidate
        // iterators. Kept keys 2 9 and a new 5 become 2 9 5, then 2 5 9.
        const auto middle = static_cast<std::ptrdiff_t>(deadKeys_.size());
        deadKeys_.insert(deadKeys_.end(), newlyDead.begin(), newlyDead.end());
        std::inplace_merge(deadKeys_.begin(), deadKeys_.begin() + middle, deadKeys_.end());
        std::sort(livingKeys_.begin(), livingKeys_.end());
    } else {
        deadKeys_.clear(); // kept for a sorted column only
    }
    Show();
}

void PeopleIndex::Show() {
    const std::span<const TColonist> records = records_();
    const auto n = static_cast<std::int32_t>(records.size());
    const bool filtered = filter_ != PeopleFilter{};
    natural_ = column_ == pcNumber && !filtered;
    rows_.clear();
    if (natural_) {
        counts_.shown = n;
        return;
    }
    const auto passes = [&](std::int32_t i) {
        // Each condition that is set must hold; an unset job lets every occupation through.
        const TColonist& c = records[static_cast<std::size_t>(i)];
        return (!filter_.livingOnly || c.Alive == 1) &&
               (!filter_.homelessOnly || c.Homeless != 0) && (!filter_.job || c.Job == *filter_.job);
    };
    const auto take = [&](Key key) {
        const auto i = static_cast<std::int32_t>(key & 0xFFFFFFFFu);
        if (!filtered || passes(i)) {
            rows_.push_back(i);
        }
    };
    // No keys exist for this column, so the slots themselves are walked, backwards when
    // descending.
    if (column_ == pcNumber) {
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = !descending_ ? k : n - 1 - k;
            if (passes(i)) {
                rows_.push_back(i);
            }
        }
    } else if (filter_.livingOnly) {
        // None of the dead could pass this filter, so their keys are not walked at all.
        std::for_each(livingKeys_.begin(), livingKeys_.end(), take);
    } else {
        // The kept order of the dead and the living's, merged.
        auto dead = deadKeys_.begin();
        auto living = livingKeys_.begin();
        // Both lists are sorted by the same key, direction included, so the smaller front comes
        // next; when one list runs out the other is taken to its end.
        while (dead != deadKeys_.end() || living != livingKeys_.end()) {
            if (living == livingKeys_.end() || (dead != deadKeys_.end() && *dead < *living)) {
                take(*dead++);
            } else {
                take(*living++);
            }
        }
    }
    counts_.shown = static_cast<std::int64_t>(rows_.size());
}

} // namespace colony
