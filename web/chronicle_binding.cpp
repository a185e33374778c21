/*
 * Answers the page's questions about the colony's past by reading the rules' history and the
 * colonist records, and turns the results into JavaScript values. Charts and table cells leave as
 * views over buffers the object owns, so the next call of the same method overwrites them, while
 * headings, spans and people are built as separate objects. Game events only raise a generation
 * number or mark the people stale, and the page's callback tells it to ask again. The people index
 * catches up when one of its methods is next called. The layout function needs no game, and its
 * array orders give the indices the other methods take.
 */
#include "chronicle_binding.h"

#include "shown/chroniclecharts.h"
#include "shown/chroniclecsv.h"
#include "val_texts.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <span>
#include <string_view>

namespace {

// Passes the ends on unchecked: a span whose first is after its last reaches the page as it is,
// which Returnable relies on to say there is none.
emscripten::val Span(colony::YearSpan span) {
    emscripten::val s = emscripten::val::object();
    s.set("first", span.first);
    s.set("last", span.last);
    return s;
}

} // namespace

// The lambda looks the colonists up through the game at each call instead of holding on to one
// state's records. It captures the game object itself, not the parameter, so the game must outlive
// this object.
WebChronicle::WebChronicle(colony::Game& game)
    : game_(game), people_([&game] { return colony::SlotRecords(game.State().colonists); }) {
    game_.AddListener(this);
}

WebChronicle::~WebChronicle() {
    // Without this the game would go on calling a destroyed listener.
    game_.RemoveListener(this);
}

void WebChronicle::ColonyReplaced() {
    // Raised before the callback, so a page that asks for the generation from within it already
    // sees the new number. The people are left alone here; PeopleFollow notices the difference
    // later.
    ++generation_;
    if (!onChange_.isNull()) {
        onChange_();
    }
}

void WebChronicle::YearAdded() {
    // Only marks the people; the page's callback is not called from here.
    peopleStale_ = true;
}

void WebChronicle::CommandRun(const colony::Command&, const colony::Outcome& outcome) {
    // The old mark is kept: if one command changes the colonists and the next does not, the people
    // must still be followed when they are next asked for.
    peopleStale_ = peopleStale_ || outcome.colonistsChanged;
    if (!onChange_.isNull()) {
        onChange_();
    }
}

int WebChronicle::Years() const {
    return static_cast<int>(game_.Rules().History().Size());
}

emscripten::val WebChronicle::Column(int column, int from) {
    const std::vector<colony::ChronicleRow>& rows = game_.Rules().History().Rows();
    // A start at or past the end gives an empty view: with 3 years, from 5 becomes 3 and no rows
    // are left. A page that already holds n rows can therefore ask from n and get just the new
    // ones.
    const auto begin = static_cast<std::size_t>(std::clamp<int>(from, 0, Years()));
    // Resizing can move the buffer, so a view handed out by an earlier call must not be used after
    // this.
    scratch_.resize(rows.size() - begin);
    // Column k takes line k - 1, and a number past the last line gives the last line. The plus
    // turns the lambda into a plain function pointer, so that both branches can share a type.
    const colony::Figure figure =
        column <= 0 ? +[](const colony::ChronicleRow& r) { return r.year; }
                    : colony::kChartLines[static_cast<std::size_t>(
                                              std::min<int>(column, colony::kChartLines.size())) -
                                          1]
                          .figure;
    for (std::size_t i = begin; i < rows.size(); ++i) {
        scratch_[i - begin] = figure(rows[i]);
    }
    return emscripten::val(emscripten::typed_memory_view(scratch_.size(), scratch_.data()));
}

emscripten::val WebChronicle::Headings(int year) const {
    const colony::ChronicleRow* row = game_.Rules().History().RowOf(year);
    if (row == nullptr) {
        return emscripten::val::null();
    }
    emscripten::val headings = emscripten::val::array();
    // One entry per chart, in the order of the layout's plots; a chart without lines still gets an
    // entry with empty figures, so the positions keep matching.
    for (std::size_t p = 0; p < colony::kChartPlots.size(); ++p) {
        emscripten::val h = emscripten::val::object();
        h.set("year", colony::HeadingYear(std::to_string(row->year)));
        emscripten::val figures = emscripten::val::array();
        for (const colony::ChartLine& line : colony::kChartLines) {
            if (static_cast<std::size_t>(line.plot) == p) {
                figures.call<void>("push", colony::ChronicleWord(line.label) + " " +
                                               std::to_string(line.figure(*row)));
            }
        }
        h.set("figures", figures);
        headings.call<void>("push", h);
    }
    return headings;
}

emscripten::val WebChronicle::Kept(int first, int last) const {
    const std::vector<colony::ChronicleRow>& rows = game_.Rules().History().Rows();
    if (rows.empty()) {
        return emscripten::val::null();
    }
    // The first and last rows stand for the whole range, which holds only while the rows are in
    // year order.
    const auto kept = colony::KeptWithin({first, last}, {rows.front().year, rows.back().year});
    return kept ? Span(*kept) : emscripten::val::null();
}

// Undefined means there is no zoom to apply, either with fewer than two years or when the zoom
// itself yields nothing. Null can still come from Kept, so the page has to tell the two apart.
emscripten::val WebChronicle::Zoomed(double low, double high, double year, double steps) const {
    if (Years() < 2) {
        return emscripten::val::undefined();
    }
    const auto span = colony::Zoomed(low, high, year, steps);
    return span ? Kept(span->first, span->last) : emscripten::val::undefined();
}

emscripten::val WebChronicle::Dragged(int first, int last, double dx, double width) const {
    const colony::YearSpan span = colony::Dragged({first, last}, dx, width);
    // The moved span goes through Kept like a zoomed one, so a drag is held to the chronicle's
    // years by the same rule.
    return Kept(span.first, span.last);
}

std::string WebChronicle::SpanText(colony::Shown shown, int first, int last) const {
    const std::vector<colony::ChronicleRow>& rows = game_.Rules().History().Rows();
    // The front and back of an empty vector must not be read, so a default span stands in and
    // emptiness is passed on as its own argument.
    const colony::YearSpan all =
        rows.empty() ? colony::YearSpan{} : colony::YearSpan{rows.front().year, rows.back().year};
    return colony::SpanText(shown, {first, last}, all, rows.empty());
}

emscripten::val WebChronicle::Returnable() const {
    const colony::ReturnYears years = colony::ReturnableYears(game_.State());
    return Span({years.first, years.last});
}

bool WebChronicle::ReturnTo(int year) {
    return game_.Run(colony::Command::Return(year)).ran;
}

emscripten::val WebChronicle::TableRows(int first, int count) {
    const std::vector<colony::ChronicleRow>& rows = game_.Rules().History().Rows();
    const auto begin = static_cast<std::size_t>(std::clamp<int>(first, 0, Years()));
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. With 10
    // years, first 8 and count 5 give rows 8 and 9.
    const std::size_t end =
        std::min(rows.size(), begin + static_cast<std::size_t>(std::max(count, 0)));
    cells_.clear();
    for (std::size_t i = begin; i < end; ++i) {
        for (const colony::ChronicleColumn& column : colony::kChronicleColumns) {
            cells_.push_back(column.value(rows[i]));
        }
    }
    // Taken only after the last push, since growing the vector can move its data. The cell of the
    // r-th returned row and column c is at r times the number of columns, plus c.
    return emscripten::val(emscripten::typed_memory_view(cells_.size(), cells_.data()));
}

void WebChronicle::PeopleFollow() {
    // A replaced colony is checked first, because a reset also covers any pending change; the
    // stale mark is cleared with it, so the next call does not follow needlessly.
    if (peopleGeneration_ != generation_) {
        peopleGeneration_ = generation_;
        peopleStale_ = false;
        people_.Reset();
    } else if (peopleStale_) {
        peopleStale_ = false;
        people_.Follow();
    }
}

bool WebChronicle::PeopleSort(int column, bool descending) {
    PeopleFollow();
    return people_.Sort(column, descending);
}

bool WebChronicle::PeopleFilter(bool livingOnly, bool homelessOnly, int job) {
    PeopleFollow();
    colony::PeopleFilter filter{livingOnly, homelessOnly, {}};
    // Any number outside the job table, such as -1, leaves the filter's job empty, which stands
    // for any job.
    if (job >= 0 && static_cast<std::size_t>(job) < colony::text::kJobs.size()) {
        filter.job = colony::text::kJobs[static_cast<std::size_t>(job)];
    }
    return people_.SetFilter(filter);
}

emscripten::val WebChronicle::PeopleCounts() {
    PeopleFollow();
    const colony::PeopleCounts& n = people_.Count();
    emscripten::val counts = emscripten::val::object();
    // Doubles arrive in JavaScript as ordinary numbers whatever the integer width of the counts,
    // and are exact up to 2^53.
    counts.set("records", static_cast<double>(n.records));
    counts.set("living", static_cast<double>(n.living));
    counts.set("homeless", static_cast<double>(n.homeless));
    counts.set("shown", static_cast<double>(n.shown));
    counts.set("text", colony::PeopleCountsText(n));
    counts.set("column", people_.Column());
    counts.set("descending", people_.Descending());
    return counts;
}

emscripten::val WebChronicle::PeopleRows(double first, int count) {
    PeopleFollow();
    const std::span<const colony::TColonist> records = people_.Records();
    const auto shown = people_.Count().shown;
    // The range is cut to the rows that pass the filter, not to all records: with 100 shown, first
    // 98 and count 5 give rows 98 and 99.
    const auto begin = std::clamp<std::int64_t>(static_cast<std::int64_t>(first), 0, shown);
    const auto end = std::min<std::int64_t>(shown, begin + std::max(count, 0));
    emscripten::val rows = emscripten::val::array();
    for (std::int64_t row = begin; row < end; ++row) {
        // A row is a place in the sorted and filtered list; this turns it into the index of the
        // record, which the cell text needs as well as the record itself.
        const std::int32_t at = people_.RecordOf(row);
        emscripten::val cells = emscripten::val::array();
        for (int c = 0; c < colony::kPeopleColumns; ++c) {
            cells.call<void>("push",
                             colony::PeopleCell(records[static_cast<std::size_t>(at)], at, c));
        }
        rows.call<void>("push", cells);
    }
    return rows;
}

emscripten::val WebChronicle::CsvBytes() {
    // Kept in a member because the returned view points into it after the method ends; the next
    // call replaces the bytes.
    csv_ = colony::ChronicleCsv(game_.Rules().History());
    // The unsigned type makes the page's view a Uint8Array.
    return emscripten::val(emscripten::typed_memory_view(
        csv_.size(), reinterpret_cast<const unsigned char*>(csv_.data())));
}

emscripten::val ChronicleLayout() {
    using colony::ChronicleWord;
    emscripten::val l = emscripten::val::object();
    l.set("caption", ChronicleWord(colony::kChronicleCaption));
    l.set("chartsTab", ChronicleWord(colony::kChartsTab));
    l.set("tableTab", ChronicleWord(colony::kTableTab));
    l.set("peopleTab", ChronicleWord(colony::kPeopleTab));
    l.set("saveCsv", ChronicleWord(colony::kSaveCsv));
    l.set("csvFileName", ChronicleWord(colony::kCsvFileName));
    l.set("allYears", ChronicleWord(colony::kAllYears));
    l.set("returnToYear", ChronicleWord(colony::kReturnToYear));
    l.set("lastYearsButton", colony::LastYearsButton());
    l.set("lastYears", colony::kLastYears);
    emscripten::val plots = emscripten::val::array();
    for (std::size_t i = 0; i < colony::kChartPlots.size(); ++i) {
        const colony::ChartPlot& p = colony::kChartPlots[i];
        emscripten::val o = emscripten::val::object();
        o.set("name", Text(p.name));
        o.set("title", ChronicleWord(p.title));
        o.set("leftScale", colony::ScaleTitle(i, false));
        o.set("rightScale", colony::ScaleTitle(i, true));
        plots.call<void>("push", o);
    }
    l.set("plots", plots);
    emscripten::val lines = emscripten::val::array();
    // The order matters to the page: the line at position i here is column i + 1 of Column, as 0
    // is the years.
    for (const colony::ChartLine& line : colony::kChartLines) {
        emscripten::val o = emscripten::val::object();
        o.set("plot", line.plot);
        o.set("right", line.right);
        o.set("name", ChronicleWord(line.name));
        o.set("label", ChronicleWord(line.label));
        o.set("colour", line.colour);
        lines.call<void>("push", o);
    }
    l.set("lines", lines);
    emscripten::val columns = emscripten::val::array();
    // The same table and order as the cells of a row in TableRows, so title c belongs to cell c.
    for (const colony::ChronicleColumn& c : colony::kChronicleColumns) {
        columns.call<void>("push", ChronicleWord(c.title));
    }
    l.set("columns", columns);
    emscripten::val titles = emscripten::val::array();
    emscripten::val widest = emscripten::val::array();
    for (int c = 0; c < colony::kPeopleColumns; ++c) {
        titles.call<void>("push", colony::PeopleTitle(c));
        widest.call<void>("push", colony::PeopleWidest(c));
    }
    l.set("peopleTitles", titles);
    l.set("peopleWidest", widest);
    emscripten::val jobs = emscripten::val::array();
    // A job's position here is the number PeopleFilter takes.
    for (const colony::JobString& job : colony::text::kJobs) {
        jobs.call<void>("push", colony::JobName(job));
    }
    l.set("jobs", jobs);
    l.set("livingOnly", ChronicleWord(colony::kLivingOnly));
    l.set("homelessOnly", ChronicleWord(colony::kHomelessOnly));
    l.set("anyJob", ChronicleWord(colony::kAnyJob));
    l.set("jobFilter", ChronicleWord(colony::kJobFilter));
    return l;
}

EMSCRIPTEN_BINDINGS(olmara_chronicle) {
    emscripten::function("chronicleLayout", &ChronicleLayout);
    emscripten::enum_<colony::Shown>("Shown")
        .value("All", colony::Shown::All)
        .value("Last", colony::Shown::Last)
        .value("Chosen", colony::Shown::Chosen);
    // No constructor is bound, so the page cannot create a Chronicle itself and must be given one
    // from the C++ side.
    emscripten::class_<WebChronicle>("Chronicle")
        .function("onChange", &WebChronicle::OnChange)
        .function("generation", &WebChronicle::Generation)
        .function("years", &WebChronicle::Years)
        .function("column", &WebChronicle::Column)
        .function("headings", &WebChronicle::Headings)
        .function("kept", &WebChronicle::Kept)
        .function("zoomed", &WebChronicle::Zoomed)
        .function("dragged", &WebChronicle::Dragged)
        .function("spanText", &WebChronicle::SpanText)
        .function("returnable", &WebChronicle::Returnable)
        .function("returnTo", &WebChronicle::ReturnTo)
        .function("tableRows", &WebChronicle::TableRows)
        .function("peopleSort", &WebChronicle::PeopleSort)
        .function("peopleFilter", &WebChronicle::PeopleFilter)
        .function("peopleCounts", &WebChronicle::PeopleCounts)
        .function("peopleRows", &WebChronicle::PeopleRows)
        .function("csvBytes", &WebChronicle::CsvBytes);
}
