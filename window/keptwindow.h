// "Сохранённые колонии": a window of its own beside the game that lists the colony's file and the
// colonies kept aside beside it, each with its year and its people as its file says, and asks for
// one of them to be opened in the game. It reads the files and decides nothing.
#pragma once

#include <QWidget>

#include <cstdint>
#include <string>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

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

    // The files listed, the game's first; each row's texts as the player reads them, "Открыть"
    // where a colony can be opened.
    int Rows() const;
    QStringList Row(int row) const;
    QPushButton* OpenButton(int row) const; // none where nothing can be opened
    bool Listed() const;                    // false: the game keeps nothing
    QString Heading() const;
    QString Hint() const;
    QString Notice() const;

signals:
    void OpenRequested(const QString& path);

private:
    void FillRow(int row, const QString& path);
    void ClearRow(int row);

    const GameFile* file_;
    QLabel* heading_ = nullptr;
    QScrollArea* list_ = nullptr;
    QGridLayout* grid_ = nullptr; // a row of headings, then a row for each file
    int rows_ = 0;
    QLabel* hint_ = nullptr;
    QLabel* notice_ = nullptr;
    bool opening_ = true;
};

// A text of the kept colonies' window and notices in the player's language.
QString KeptText(const char* source);
// The same with a count, %n: in Russian without its catalogue the rules' own words `russian` stand
// for the `counted` part of the source ("%n лет").
QString KeptCount(const char* source, int n, const char* counted, const std::string& russian);

// The colony a file holds, as a row of the list says it: "год 3, 12 жителей".
QString KeptYearAndPeople(std::int32_t year, std::int32_t people);

} // namespace olmara
