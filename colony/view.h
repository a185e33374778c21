// The few requests the rules make of the window. The rules never draw; the window (or a test's
// recording fake) carries these out. What the enabling and the open panel are, the window reads
// from the state after each command (game.h).
#pragma once

#include "types.h"

#include <string>

namespace colony {

// The two texts of the building dialog that the workforce rules rewrite: the places taken and
// the income.
enum class DialogLabel : std::uint8_t { Occupied, Income };

// The seven texts of one census card; the front end reads the card the census shows from the
// state (Colony::ShowCensusRecord).
struct CensusCard {
    std::string index;
    std::string name;
    std::string age;
    std::string occupation;
    std::string status;
    std::string home;
    std::string burial;
    bool operator==(const CensusCard&) const = default;
};

class ColonyView {
public:
    virtual ~ColonyView() = default;

    virtual void PaintEmptyMap() = 0;
    virtual void DrawBuilding(int col, int row, Kind kind) = 0;
    virtual void DrawEmptyCell(int col, int row) = 0;

    virtual void SetCounterText(CounterId counter, const std::string& text) = 0;
    virtual void SetDialogText(DialogLabel label, const std::string& text) = 0;

    virtual void AppendLog(const std::string& line) = 0;
    virtual void ClearLog() = 0;

    virtual void ErrorAlert() = 0;
};

// Does nothing: lets the rules run headless (benchmarks, long random play).
class NullView : public ColonyView {
public:
    void PaintEmptyMap() override {}
    void DrawBuilding(int, int, Kind) override {}
    void DrawEmptyCell(int, int) override {}
    void SetCounterText(CounterId, const std::string&) override {}
    void SetDialogText(DialogLabel, const std::string&) override {}
    void AppendLog(const std::string&) override {}
    void ClearLog() override {}
    void ErrorAlert() override {}
};

} // namespace colony
