/*
 * Makes writes into a temporary folder fail on demand. The constructor readies the folder,
 * mounting a small tmpfs over it for a full disk; Set then switches the trouble on and off,
 * through AsNobody or Fill where needed. Unavailable() must be empty before Set(true), or Fill
 * would write to the real disk.
 */
#include "trouble.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace olmara::test {

namespace {

const QString kFiller = QStringLiteral("filler");

} // namespace

// Only the effective id changes, so the destructor can still take root back.
AsNobody::AsNobody() : root_(::geteuid() == 0) {
    if (root_ && ::seteuid(65534) != 0) {
        root_ = false;
    }
}

AsNobody::~AsNobody() {
    if (root_ && ::seteuid(0) != 0) {
        std::abort();
    }
}

Trouble::Trouble(QString how) : how_(std::move(how)) {
    QFile::setPermissions(dir_.path(), QFile::Permissions(0x7755));
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    // A write past the limit fails with EFBIG instead of ending the process, as in the game.
    sigxfsz_ = std::signal(SIGXFSZ, SIG_IGN);
    if (how_ != "full") {
        return;
    }
    if (::geteuid() != 0) {
        unavailable_ = "a full disk needs a file system of its own, which only root mounts";
    } else if (::mount("olmara-test", QFile::encodeName(dir_.path()).constData(), "tmpfs",
                       MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
        unavailable_ = QString("this machine mounts no file system here: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
    } else {
        mounted_ = true;
    }
}

Trouble::~Trouble() {
    // Restores root and the size limit first; unmounting needs root.
    Set(false);
    std::signal(SIGXFSZ, sigxfsz_);
    if (mounted_) {
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
}

QStringList Trouble::Entries() const {
    QStringList entries =
        QDir(dir_.path())
            .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
    entries.removeAll(kFiller);
    return entries;
}

void Trouble::Set(bool on) {
    // Without this the destructor's Set(false) would try to remove a folder never made.
    if (on == on_) {
        return;
    }
    on_ = on;
    if (how_ == "readonly") {
        // Root again before the change of mode, which nobody may not make on root's folder.
        nobody_.reset();
        QFile::setPermissions(dir_.path(),
                              on ? QFile::Permissions(0x5555) : QFile::Permissions(0x7755));
        if (on) {
            nobody_.emplace(); // root writes into a read-only folder all the same
        }
    } else if (how_ == "limit") {
        rlimit small = limit_;
        // Only the soft limit moves, so it can be raised again: a file stops growing at 1000
        // bytes.
        small.rlim_cur = on ? 1000 : limit_.rlim_cur;
        ::setrlimit(RLIMIT_FSIZE, &small);
    } else if (how_ == "full") {
        Fill(on);
    } else if (on) {
        // The colony file is lost here; switching off leaves its place empty.
        QFile::remove(File());
        QVERIFY(QDir().mkdir(File()));
    } else {
        QVERIFY(QDir().rmdir(File()));
    }
}

void Trouble::Fill(bool full) {
    const QByteArray name = QFile::encodeName(File(kFiller));
    if (!full) {
        ::unlink(name.constData());
        return;
    }
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray block(4096, 'x');
    // At most 16 blocks fit in 64 KiB, then write returns -1.
    while (::write(fd, block.constData(), block.size()) > 0) {
    }
    // Saved at once, as close may change errno.
    const int error = errno;
    ::close(fd);
    QCOMPARE(error, ENOSPC);
}

} // namespace olmara::test
