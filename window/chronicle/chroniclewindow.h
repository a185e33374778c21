// "Летопись колонии": a window of its own beside the game, with the chronicle's charts and table.
#pragma once

#include "chronicleview.h"

#include <QWidget>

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

private:
    void ChooseCsvFile();

    const colony::Chronicle& chronicle_;
    ChronicleCharts* charts_ = nullptr;
    ChronicleModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QPushButton* save_ = nullptr;
    PeopleTab* people_ = nullptr;
};

} // namespace olmara
