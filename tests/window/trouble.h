// Folders where writing fails on purpose, for the tests of every file the window writes.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace olmara::test {

// Plays as a nobody for a while when run as root, to whom no permission bit says no.
class AsNobody {
public:
    AsNobody();
    ~AsNobody();
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

private:
    bool root_;
};

// A folder where writes fail while the trouble is on: the folder made read-only, a limit on the
// size of a file, a full disk, or a folder in the colony file's place. The full disk is a file
// system of 64 KiB of its own, which only root may mount, and not on every machine.
class Trouble {
public:
    explicit Trouble(QString how);
    ~Trouble();
    Trouble(const Trouble&) = delete;
    Trouble& operator=(const Trouble&) = delete;

    // Why this trouble cannot be made here; empty when it can.
    const QString& Unavailable() const { return unavailable_; }
    QString File(const QString& name = QStringLiteral("colony.olmara")) const {
        return dir_.path() + '/' + name;
    }
    // The folder's own entries, the filler of a full disk left out.
    QStringList Entries() const;

    void Set(bool on);

private:
    void Fill(bool full); // every byte left taken by one file, or given back

    QString how_;
    QTemporaryDir dir_;
    QString unavailable_;
    bool mounted_ = false;
    bool on_ = false;
    rlimit limit_{};
    void (*sigxfsz_)(int) = SIG_DFL;
    std::optional<AsNobody> nobody_;
};

} // namespace olmara::test
