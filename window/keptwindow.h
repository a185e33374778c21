// "Сохранённые колонии": a window of its own beside the game that lists the colony's file and the
// colonies kept aside beside it, each with its year and its people as its file says, and asks for
// one of them to be opened in the game. It reads the files and decides nothing.
#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QTableWidget;

namespace olmara {

class GameFile;

class KeptWindow final : public QWidget {
    Q_OBJECT
public:
    // Without a file, it says that the game keeps nothing.
    KeptWindow(const GameFile* file, QWidget* game);

    // The files as they are now.
    void Fill();
    // The game's file alone, read again after a save.
    void FillInPlay();
    // Whether a colony can be opened now, as the game's menu can be chosen.
    void SetOpening(bool enabled);
    // What the last opening did; empty to say nothing.
    void Tell(const QString& notice);

    QTableWidget* Table() const { return table_; }
    QString Notice() const;

signals:
    void OpenRequested(const QString& path);

private:
    void FillRow(int row, const QString& path);

    const GameFile* file_;
    QLabel* heading_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* hint_ = nullptr;
    QLabel* notice_ = nullptr;
    bool opening_ = true;
};

// The colony a file holds, as a row of the list says it: "год 3, 12 жителей".
QString KeptYearAndPeople(std::int32_t year, std::int32_t people);

} // namespace olmara
