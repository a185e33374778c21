// "Летопись колонии": a window of its own beside the game, with the chronicle's charts and table.
#pragma once

#include "chronicleview.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMenu;
class QPoint;
class QPushButton;
class QTabWidget;
class QTableView;

namespace olmara {

class ChronicleCharts;
class ChronicleModel;
class PeopleTab;

class ChronicleWindow final : public QWidget, public ChronicleView {
    Q_OBJECT
public:
    // Not modal: the game goes on while it is open. A parent keeps it as a window of its own
    // that closes with the parent.
    ChronicleWindow(const ChronicleSource& source, QWidget* parent = nullptr);
    // The years alone, with no tab of the colonists.
    explicit ChronicleWindow(const colony::Chronicle& chronicle, QWidget* parent = nullptr);
    ~ChronicleWindow() override;

    QWidget* Window() override { return this; }
    // --- colony::GameListener
    void ColonyReplaced() override;
    void YearAdded() override;
    void CommandRun(const colony::Command& command, const colony::Outcome& outcome) override;

    // Writes the table; a failure is told in a box. True when written.
    bool ExportCsv(const QString& path);

    ChronicleCharts* Charts() const { return charts_; }
    PeopleTab* People() const { return people_; } // none for the years alone
    ChronicleModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }
    // The button under the table and the menu of a row, which go back to the year of the row
    // chosen; none where the window offers no return.
    QPushButton* ReturnButton() const { return return_; }
    QMenu* RowMenu() const { return rowMenu_; }

private:
    void ChooseCsvFile();
    // The year of the one row chosen in the table, if one is.
    std::optional<std::int32_t> ChosenYear() const;
    // The button as the game allows a return to the chosen year now.
    void ShowReturnable();
    // The row's menu at a right click on it in `view`, the row chosen.
    void OfferReturn(QTableView* view, const QPoint& at);

    const colony::Chronicle& chronicle_;
    ChronicleCharts* charts_ = nullptr;
    ChronicleModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* save_ = nullptr;
    PeopleTab* people_ = nullptr;
    std::function<bool(std::int32_t)> canReturn_;
    std::function<void(std::int32_t)> returnTo_;
    QPushButton* return_ = nullptr;
    QMenu* rowMenu_ = nullptr;
    QAction* returnAction_ = nullptr;
    std::int32_t menuYear_ = 0; // the row's that the menu was opened on
};

} // namespace olmara
