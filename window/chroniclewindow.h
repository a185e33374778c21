// "Летопись колонии": a window of its own beside the game, with the chronicle's charts and table.
#pragma once

#include "colony/chronicle.h"

#include <QWidget>

class QPushButton;
class QTabWidget;
class QTableView;

namespace olmara {

class ChronicleCharts;
class ChronicleModel;

class ChronicleWindow final : public QWidget {
    Q_OBJECT
public:
    // Not modal: the game goes on while it is open. A parent keeps it as a window of its own
    // that closes with the parent.
    explicit ChronicleWindow(const colony::Chronicle& chronicle, QWidget* parent = nullptr);
    ~ChronicleWindow() override;

    // Beside the game's window, on the side with more room; before it is first shown.
    void PlaceBeside(const QWidget& game);

    void YearAdded(); // after a year turn
    void Reload();    // after the rows were replaced: a new colony, a colony brought back

    // Writes the table; a failure is told in a box. True when written.
    bool ExportCsv(const QString& path);

    ChronicleCharts* Charts() const { return charts_; }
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
};

} // namespace olmara
