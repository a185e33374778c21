// The file a game is kept in: its lock, the one reading at start-up and every save. Saves go
// through a temporary file in the same folder that is flushed and renamed over the old one, so a
// crash at any moment leaves the old file or the new one, whole.
#pragma once

#include "checkedfile.h"
#include "colony/savegame.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

namespace olmara {

class GameFile {
public:
    // The file by its one name, links followed and every folder by its own name: each name of
    // one file locks and saves that file.
    explicit GameFile(const QString& path);
    ~GameFile();
    GameFile(const GameFile&) = delete;
    GameFile& operator=(const GameFile&) = delete;

    const QString& Path() const { return path_; }

    enum class LockResult : std::uint8_t {
        Locked,
        HeldByAnother, // another game plays on this file, or may: LockProblem() says which
        NoLock,        // the lock cannot be made here (a read-only folder): play on without it
    };
    // The lock FILE.lock beside the file, the folder made first when it is missing. A lock left
    // by a game that is no longer running is taken over, and so is one no game wrote whole; one
    // written on another computer is not.
    LockResult Lock();
    // Why the lock was not taken, for an error box.
    const QString& LockProblem() const { return lockProblem_; }

    struct Loaded {
        std::optional<colony::LoadedGame> game; // nothing: start as if no file had been given
        QString error;                          // for an error box, empty when all went well
    };
    // Reads the file when there is one. A file that cannot be read whole and sound is put aside
    // as FILE.unreadable (numbered when that exists) and never written over.
    Loaded Load();

    // Writes the game through `write`. Returns the text for an error box when the save failed
    // and the last save did not: one box until a save succeeds again. A save the writer refuses
    // is told with its reason.
    using Writer = FileWriter;
    QString Save(const Writer& write);
    bool LastSaveFailed() const { return failing_; }
    // Whether the file holds a colony this game read or wrote whole.
    bool KeptWhole() const;

    // A colony about to be replaced, written through `write` into the first free numbered file
    // beside this one: colony-1.olmara, colony-2.olmara and so on for colony.olmara.
    struct Aside {
        QString path;    // where it went; empty when it could not be kept
        QString problem; // why not, for an error box
    };
    Aside KeepAside(const Writer& write);
    // The files KeepAside has made beside this one, or any of their names that is there, in the
    // order of their numbers.
    QStringList KeptAside() const;

private:
    bool PutAside(QString& newName); // the unreadable file, renamed beside itself

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString lockProblem_;
    bool failing_ = false;
    bool whole_ = false;
    bool unreadableInPlace_ = false; // could not be put aside yet: no save may replace it
};

// A colony's file read whole and sound, or why it was not.
struct ColonyFile {
    std::optional<colony::LoadedGame> game; // nothing: see `reason`
    QString where;                          // ", строка N" when the text is at fault
    QString reason;                         // in the player's words
    bool regular = false;                   // a file, not a folder, pipe or device
};
ColonyFile ReadColonyFile(const QString& path);
// "Не удалось прочитать колонию из файла …: why", for a box that goes on to say what came of it.
QString UnreadableColony(const QString& path, const ColonyFile& read);

// What `olmara --verify` says of a colony's file: one line in the player's language, and the exit
// status (colony::VerifiedStatus).
struct VerifyReport {
    std::string line;
    int status = 2;
};
VerifyReport VerifyColonyFile(const QString& path);

// A path as a shell takes it: as it is when it holds nothing a shell reads, else in single quotes.
QString ShellQuoted(const QString& path);

} // namespace olmara
