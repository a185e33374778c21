// The chronicle's window in the page: its charts' columns as typed arrays, its table, the people
// and the CSV file, all read from the rules' chronicle and records, followed through the game's
// listener.
#pragma once

#include "shown/chroniclecharts.h"
#include "colony/game.h"
#include "shown/people.h"

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class WebChronicle final : public colony::GameListener {
public:
    explicit WebChronicle(colony::Game& game);
    ~WebChronicle() override;
    WebChronicle(const WebChronicle&) = delete;
    WebChronicle& operator=(const WebChronicle&) = delete;

    void ColonyReplaced() override;
    void YearAdded() override;
    void CommandRun(const colony::Command& command, const colony::Outcome& outcome) override;

    // `callback` is called after every command and every colony put in place; it should only
    // note that the chronicle is to be read again.
    void OnChange(emscripten::val callback) { onChange_ = std::move(callback); }

    // Told anew at every new or loaded colony: the page then reads every column again.
    int Generation() const { return generation_; }
    int Years() const;
    // Rows [from, end) of a chart's column, 0 the years and k the k-th of the charts' lines: a
    // view into the module's memory, to be copied at once.
    emscripten::val Column(int column, int from);
    // The figures of a year under the pointer, by chart: its heading's parts; null beyond the
    // chronicle's years.
    emscripten::val Headings(int year) const;

    emscripten::val Kept(int first, int last) const;
    emscripten::val Zoomed(double low, double high, double year, double steps) const;
    emscripten::val Dragged(int first, int last, double dx, double width) const;
    std::string SpanText(colony::Shown shown, int first, int last) const;

    // The years a row's return can go to now ({first, last}; first > last: none).
    emscripten::val Returnable() const;
    // The colony as it was when the year began, the one left behind kept aside first; whether it
    // was, or it stayed as it was (refused, or not kept aside).
    bool ReturnTo(int year);

    // `count` rows of the table from `first`, every column's figures, row after row.
    emscripten::val TableRows(int first, int count);

    // The people, followed when asked: after a command, only if one ran.
    void PeopleFollow();
    bool PeopleSort(int column, bool descending);
    bool PeopleFilter(bool livingOnly, bool homelessOnly, int job); // job: -1 any
    emscripten::val PeopleCounts();
    emscripten::val PeopleRows(double first, int count);

    // The CSV file's bytes, the desktop's.
    emscripten::val CsvBytes();

    colony::Game& Game() { return game_; }

private:
    colony::Game& game_;
    colony::PeopleIndex people_;
    int generation_ = 0;
    int peopleGeneration_ = 0;
    bool peopleStale_ = false;
    std::vector<double> scratch_;
    std::vector<std::int32_t> cells_;
    std::string csv_;
    emscripten::val onChange_ = emscripten::val::null();
};

// What the chronicle's window is made of: its words, its charts, its table's and people's columns.
emscripten::val ChronicleLayout();
