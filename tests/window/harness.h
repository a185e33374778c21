// Drives the real window offscreen: a folder of pictures of our own, menus chosen the way a
// player reaches them, presses and clicks sent as mouse events, pixels read from the screen.
#pragma once

#include "gamefile.h"
#include "mainwindow.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <memory>
#include <optional>
#include <string_view>

class QAction;
class QMessageBox;
class QPushButton;

namespace olmara::test {

// A file's bytes, or a marker that it could not be read.
QByteArray Bytes(const QString& path);
// The file written anew with `bytes`.
void Write(const QString& path, const QByteArray& bytes);

// Every picture file, each filled with a colour of its own so a pixel tells which one it is.
QColor PictureColour(const QString& file);
QStringList PictureFiles();

// A working directory with Image/ holding the pictures, or an empty one; the current directory
// while it lives.
class PictureFolder {
public:
    explicit PictureFolder(bool withPictures = true);
    ~PictureFolder();
    QString ImageDir() const;
    // Replaces one picture: missing, a text file, a PNG under the BMP name, or of another size.
    void Remove(const QString& file);
    void WriteBytes(const QString& file, const QByteArray& bytes);
    void WritePng(const QString& file);
    void WriteSized(const QString& file, int side);

private:
    QTemporaryDir dir_;
    QString previous_;
};

class Game {
public:
    // Without pictures the working folder is empty: no Image/ there.
    explicit Game(std::uint64_t seed = 1, bool writePictures = true);
    ~Game();
    PictureFolder& Folder() { return *folder_; }
    // Plays with --game FILE from the next Open on; the file is locked while the window lives.
    void KeepIn(const QString& file);
    // The window is made here, so pictures can be changed first.
    TForm1& Open();
    // Closes the window as its close box does, and lets go of it and of its file.
    void Close();
    TForm1& Form() { return *form_; }
    const colony::Colony& Rules() const { return form_->Game().Rules(); }
    QStringList errors;

    template <typename T> T* Find(const char* name) const {
        return form_->findChild<T*>(QString::fromLatin1(name));
    }
    QString Text(const char* label) const;
    // A menu item as a player reaches it: false when its menu (or the command) is disabled.
    bool Choose(const char* menu, const char* item = nullptr);
    bool MenuEnabled(const char* menu) const;
    bool ButtonEnabled(const char* button) const;
    // The turn button and the three menus, which the panels disable and enable together: all
    // enabled, or all disabled.
    bool PlayEnabled() const;
    bool PlayDisabled() const;
    // Clicks a button with the mouse; a disabled one takes no click.
    void Click(const char* button);
    void Press(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // Presses the middle of a cell.
    void PressCell(int col, int row, Qt::MouseButton button = Qt::LeftButton);
    void NewColony();
    // Builds by menu and a press on the cell; true when the building stands there.
    bool Build(const char* item, int col, int row);
    QImage MapPixels() const;
    QStringList LogLines() const;

private:
    std::unique_ptr<PictureFolder> folder_;
    std::uint64_t seed_;
    QString gameFile_;
    std::unique_ptr<GameFile> file_;
    std::unique_ptr<TForm1> form_;
};

// Writes past a small size fail with EFBIG while it lives, root's writes too.
class SizeLimit {
public:
    SizeLimit();
    ~SizeLimit();
    SizeLimit(const SizeLimit&) = delete;
    SizeLimit& operator=(const SizeLimit&) = delete;

private:
    void (*sigxfsz_)(int);
    rlimit limit_{};
};

// The colony of the tests that play it twice, by the mouse: founded, a lodge and a house built, a
// worker put on, three years passed, the census opened and closed.
void PlaySmallColony(Game& game);

// Puts at `file`, in place of what is there, the kept colony `good` damaged as `how` names it:
// "empty", "truncated", "changed" (a byte), "format" (another format), "later" (a later version),
// "rule" or "counter" (a broken rule), "huge" (past the largest size), "folder", "fifo", "device"
// or "loop" (links in a loop); any other leaves it sound. The bytes meant for a plain file go to
// `bytes` too. A failed step fails the test.
void PutDamaged(const QString& file, const QByteArray& good, const QString& how,
                QByteArray* bytes = nullptr);

// The boxes that tell where a colony was kept aside, still open.
QList<QMessageBox*> AsideNotices(Game& game);

// The window's scenes whose every text must fit: at start-up, a colony of a lodge and a house a
// year on, the lodge's dialog after a worker was put on, the house's dialog, the census, and the
// log after a year that buried and bore, a demolition and a shortage.
QStringList FitScenes();
// The opened window of the game brought to the scene.
void ShowScene(Game& game, const QString& scene);
// Whether the text holds a Cyrillic letter.
bool Cyrillic(const QString& text);
// Every shown text of the window that is too wide for its control, as "name: why", measured at the
// control's own font; with `stillRussian`, also every text that is Russian, but those of the
// controls it names.
QStringList Faults(QWidget& window, const std::optional<QStringList>& stillRussian = std::nullopt);
// A language of the game's catalogue in `folder`, installed as --language installs it, for as long
// as this lives; then no catalogue at all, as every test begins.
class Language {
public:
    Language(std::string_view language, const QString& folder);
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;
    // What could not be installed, or an empty text.
    const QString& Missing() const { return missing_; }

private:
    QString missing_;
};

// The top-left pixel of a cell's ground.
inline QPoint CellCorner(int col, int row) {
    return {colony::CellOrigin(col), colony::CellOrigin(row)};
}

} // namespace olmara::test
