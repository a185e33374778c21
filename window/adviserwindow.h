// "Советы старейшине": a window of its own beside the game that shows what the game's adviser
// says after every command. It draws the warnings and decides nothing.
#pragma once

#include "colony/adviser.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTextBrowser;

namespace olmara {

class AdviserWindow final : public QWidget {
    Q_OBJECT
public:
    explicit AdviserWindow(QWidget* game);

    // The warnings that stand now; with none, whether there is a colony to speak of; and what
    // the last year did, when that is known.
    void Show(const std::vector<colony::Advice>& warnings, bool colonyStarted,
              const std::optional<colony::YearAccount>& lastYear);
    QString Text() const; // what the window says, as plain text

private:
    QLabel* heading_ = nullptr;
    QTextBrowser* text_ = nullptr;
    QLabel* year_ = nullptr; // the last year's account, under the warnings
};

// The status bar's second part: how many warnings stand and the keys of the three windows, as
// much of them as its width takes in its own font.
void ShowKeys(QLabel* part, const std::vector<std::string>& texts);

} // namespace olmara
