#include "gamefile.h"

#include "checkedfile.h"
#include "colony/verify.h"
#include "qtvalues.h"
#include "shown/translate.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace olmara {

namespace {

// regular is set even when reading failed: Load renames only ordinary files, not folders, pipes or
// devices.
struct RawRead {
    std::string bytes;
    QString problem; // empty: read whole
    bool regular = false;
};

// The whole file, read no further than its size allows; a pipe or a device is never opened
// for more than a look at what it is.
RawRead ReadWhole(const QString& path) {
    RawRead r;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.problem = Errno(errno);
        struct stat st {};
        r.regular = ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.problem = Errno(errno);
    } else if (S_ISDIR(st.st_mode)) {
        r.problem = Errno(EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        r.problem =
            FileText(QT_TRANSLATE_NOOP("files", "это не обычный файл, а канал или устройство"));
    } else if (st.st_size > colony::kMaxSaveBytes) {
        r.regular = true;
        r.problem = FileText(colony::kTooLargeReason.data());
    } else {
        r.regular = true;
        r.bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < r.bytes.size()) {
            const ssize_t n = ::read(fd, r.bytes.data() + got, r.bytes.size() - got);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                r.problem = Errno(errno);
                break;
            }
            if (n == 0) {
                break; // shorter than it said: the loader finds it truncated
            }
            got += static_cast<std::size_t>(n);
        }
        r.bytes.resize(got);
    }
    ::close(fd);
    return r;
}

// One name for one file: links followed to the file they lead to and every folder by its own
// name, so that each name of a colony's file locks and saves that one file. A file not there yet
// keeps its name in the nearest folder that is; what is not a file keeps the name it was given,
// to be told as it is and never written.
QString OneName(const QString& given) {
    const QString absolute = QDir::cleanPath(QFileInfo(given).absoluteFilePath());
    QFileInfo info(absolute);
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) {
        info.setFile(info.symLinkTarget());
    }
    if (info.exists()) {
        return info.isFile() ? info.canonicalFilePath() : absolute;
    }
    QString rest = info.fileName();
    QString folder = info.absolutePath();
    for (;;) {
        if (const QString real = QFileInfo(folder).canonicalFilePath(); !real.isEmpty()) {
            return QDir(real).filePath(rest);
        }
        const QFileInfo up(folder);
        if (up.absolutePath() == folder) {
            return absolute;
        }
        rest = up.fileName() + QLatin1Char('/') + rest;
        folder = up.absolutePath();
    }
}

// Whoever wrote a lock file whole, as QLockFile writes it: the pid, the program, the host's name,
// the machine's id and the boot's id, a line each.
struct LockOwner {
    bool known = false; // false: the file cannot be read as a lock
    QString host;
    bool elsewhere = false;
};

LockOwner ReadLockOwner(const QLockFile& lock) {
    LockOwner owner;
    qint64 pid = 0;
    QString app;
    owner.known = lock.getLockInfo(&pid, &owner.host, &app);
    if (!owner.known) {
        return owner;
    }
    // The machine's id decides over the host's name when both are written, as it does for
    // QLockFile itself.
    QByteArray machine;
    QFile file(lock.fileName());
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(4096).split('\n');
        machine = lines.size() > 3 ? lines[3] : QByteArray();
    }
    const QByteArray ours = QSysInfo::machineUniqueId();
    owner.elsewhere = !machine.isEmpty() && !ours.isEmpty()
                          ? machine != ours
                          : !owner.host.isEmpty() && owner.host != QSysInfo::machineHostName();
    return owner;
}

// A lock file no game wrote whole is removed, unless a program holds it: a game holds the native
// lock on its file from before its first byte to its end.
enum class Removal : std::uint8_t { Removed, Held, Failed };

Removal RemoveUnknownLock(const QString& name, QString& why) {
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = Errno(errno);
        return errno == ENOENT ? Removal::Removed : Removal::Failed;
    }
    Removal removal = Removal::Removed;
    struct stat held {};
    struct stat named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        removal = errno == EWOULDBLOCK ? Removal::Held : Removal::Failed;
        why = Errno(errno, true);
    } else if (::fstat(fd, &held) != 0 || ::stat(path.constData(), &named) != 0 ||
               held.st_ino != named.st_ino || held.st_dev != named.st_dev) {
        // Another game put its own lock in its place meanwhile: looked at again.
    } else if (::unlink(path.constData()) != 0) {
        removal = Removal::Failed;
        why = Errno(errno, true);
    }
    ::close(fd);
    return removal;
}

} // namespace

GameFile::GameFile(const QString& path) : path_(OneName(path)) {}

// Defined here because the header only declares QLockFile, and deleting lock_ needs the whole
// type. Deleting it also releases the lock.
GameFile::~GameFile() = default;

GameFile::LockResult GameFile::Lock() {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QString name = path_ + QStringLiteral(".lock");
    lock_ = std::make_unique<QLockFile>(name);
    // A game may run for days: a lock is stale only when its game is no longer running.
    lock_->setStaleLockTime(std::chrono::milliseconds(0));
    lockProblem_.clear();
    const QString held =
        FileText(QT_TRANSLATE_NOOP("files", "Колония в файле %1 уже открыта в другой игре."))
            .arg(path_);
    QString why = FileText(QT_TRANSLATE_NOOP("files", "он появляется снова"));
    bool removable = true;
    for (int attempt = 0; attempt < 3 && removable && lockProblem_.isEmpty(); ++attempt) {
        if (lock_->tryLock(std::chrono::milliseconds(0))) {
            return LockResult::Locked;
        }
        if (lock_->error() != QLockFile::LockFailedError) {
            lock_.reset();
            return LockResult::NoLock;
        }
        const LockOwner owner = ReadLockOwner(*lock_);
        if (owner.known && owner.elsewhere) {
            lockProblem_ =
                FileText(QT_TRANSLATE_NOOP("files",
                                           "Колония в файле %1 уже открыта в игре на компьютере "
                                           "%2. Закройте игру там; если там она не запущена, "
                                           "удалите файл замка %3 и запустите игру снова."))
                    .arg(path_,
                         owner.host.isEmpty() ? FileText(QT_TRANSLATE_NOOP("files", "(без имени)"))
                                              : owner.host,
                         name);
        } else if (owner.known) {
            lockProblem_ = held;
        } else {
            switch (RemoveUnknownLock(name, why)) {
            case Removal::Removed:
                break;
            case Removal::Held: // its game is writing it at this very moment
                lockProblem_ = held;
                break;
            case Removal::Failed:
                removable = false;
                break;
            }
        }
    }
    if (lockProblem_.isEmpty()) {
        lockProblem_ =
            FileText(QT_TRANSLATE_NOOP("files", "Файл замка %1 не похож на замок игры, а убрать "
                                                "его не удалось: %2. Удалите его и запустите "
                                                "игру снова."))
                .arg(name, why);
    }
    lock_.reset();
    return LockResult::HeldByAnother;
}

// Tries FILE.unreadable, then FILE.unreadable.1 up to .9999. The link check catches links that
// point nowhere, which exists() reports as missing. The first free name gets the one attempt;
// newName is meaningful only when true is returned.
bool GameFile::PutAside(QString& newName) {
    for (int n = 0; n < 10000; ++n) {
        newName = path_ + QStringLiteral(".unreadable") +
                  (n == 0 ? QString() : QStringLiteral(".") + QString::number(n));
        if (QFileInfo::exists(newName) || QFileInfo(newName).isSymLink()) {
            continue;
        }
        return QFile::rename(path_, newName);
    }
    return false;
}

ColonyFile ReadColonyFile(const QString& path) {
    ColonyFile file;
    RawRead raw = ReadWhole(path);
    file.regular = raw.regular;
    file.reason = raw.problem;
    if (!file.reason.isEmpty()) {
        return file;
    }
    colony::LoadResult loaded = colony::ReadSave(raw.bytes);
    raw.bytes.clear();
    raw.bytes.shrink_to_fit();
    if (!loaded.error) {
        file.game = std::move(loaded.game);
        return file;
    }
    file.where = FileText(QT_TRANSLATE_NOOP("files", ", строка %1")).arg(loaded.error->line);
    file.reason = QString::fromStdString(colony::LoadErrorShown(*loaded.error));
    return file;
}

VerifyReport VerifyColonyFile(const QString& path) {
    RawRead raw = ReadWhole(path);
    colony::Verified verified;
    if (raw.problem.isEmpty()) {
        verified = colony::VerifyKept(raw.bytes);
    } else {
        verified.error = colony::LoadError{0, raw.problem.toStdString()};
    }
    const colony::Words words = colony::Translating() ? &colony::Translated : nullptr;
    return {colony::VerifiedLine(verified, path.toStdString(), words),
            colony::VerifiedStatus(verified)};
}

QString UnreadableColony(const QString& path, const ColonyFile& read) {
    return FileText(QT_TRANSLATE_NOOP("files", "Не удалось прочитать колонию из файла %1%2: %3"))
        .arg(path, read.where, read.reason);
}

GameFile::Loaded GameFile::Load() {
    Loaded result;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return result; // made at the first save
    }
    ColonyFile read = ReadColonyFile(path_);
    if (read.game) {
        result.game = std::move(read.game);
        whole_ = true;
        return result;
    }
    QString fate = FileText(QT_TRANSLATE_NOOP("files", "Игра начинается без него."));
    if (read.regular) {
        QString newName;
        if (PutAside(newName)) {
            fate = FileText(QT_TRANSLATE_NOOP("files",
                                              "Файл переименован в %1, игра начинается без него."))
                       .arg(newName);
        } else {
            unreadableInPlace_ = true;
            fate =
                FileText(QT_TRANSLATE_NOOP("files", "Его не удалось переименовать, и он не будет "
                                                    "перезаписан; игра начинается без него."));
        }
    }
    result.error = UnreadableColony(path_, read) + QStringLiteral(". ") + fate;
    return result;
}

QString GameFile::Save(const Writer& write) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (unreadableInPlace_) {
        QString newName;
        unreadableInPlace_ = !PutAside(newName);
    }
    const QString problem = unreadableInPlace_
                                ? FileText(QT_TRANSLATE_NOOP(
                                      "files", "прежний нечитаемый файл не удалось переименовать"))
                                : WriteFile(path_, write);
    if (problem.isEmpty()) {
        failing_ = false;
        whole_ = true;
        return {};
    }
    const bool tell = !failing_;
    failing_ = true;
    if (!tell) {
        return {};
    }
    const QString fate =
        KeptWhole()
            ? FileText(
                  QT_TRANSLATE_NOOP("files", "Игра идёт дальше, последний сохранённый файл цел"))
            : FileText(QT_TRANSLATE_NOOP("files",
                                         "Игра идёт дальше, но сохранённого файла колонии нет"));
    return FileText(
               QT_TRANSLATE_NOOP(
                   "files",
                   "Не удалось сохранить колонию в файл %1: %2. %3; сохранение будет повторено."))
        .arg(path_, problem, fate);
}

bool GameFile::KeptWhole() const {
    return whole_ && QFileInfo(path_).isFile();
}

// A quote cannot stand inside single quotes, so each one closes them, adds an escaped quote and
// opens them again: it's becomes 'it'\''s'. An empty path becomes ''.
QString ShellQuoted(const QString& path) {
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+,:@%");
    const bool asItIs = !path.isEmpty() && std::all_of(path.begin(), path.end(), [](QChar c) {
        return plain.contains(c) || c.unicode() > 127;
    });
    if (asItIs) {
        return path;
    }
    QString quoted = path;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

namespace {

// The names of the colonies kept aside beside a file: FOLDER/BASE-N.SUFFIX.
struct AsideNaming {
    explicit AsideNaming(const QString& path) : info(path) {
        suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
        head = info.completeBaseName() + QLatin1Char('-');
    }
    QString Name(int n) const {
        return info.absolutePath() + QLatin1Char('/') + head + QString::number(n) + suffix;
    }
    // The number in a name of the folder, or 0 when it is no such name.
    int Number(const QString& fileName) const {
        if (!fileName.startsWith(head) || !fileName.endsWith(suffix) ||
            fileName.size() <= head.size() + suffix.size()) {
            return 0;
        }
        const QString digits =
            fileName.mid(head.size(), fileName.size() - head.size() - suffix.size());
        bool number = false;
        const int n = digits.toInt(&number);
        return number && n > 0 && digits == QString::number(n) ? n : 0;
    }

    QFileInfo info;
    QString head;
    QString suffix;
};

constexpr int kMostAside = 100000;

} // namespace

GameFile::Aside GameFile::KeepAside(const Writer& write) {
    Aside aside;
    const AsideNaming naming(path_);
    for (int n = 1; n < kMostAside; ++n) {
        const QString name = naming.Name(n);
        // Taken only when it is new: a file kept aside before is never written over, nor is
        // a link followed.
        const int fd = ::open(QFile::encodeName(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        if (fd < 0) {
            aside.problem = Errno(errno, true);
            return aside;
        }
        ::close(fd);
        aside.problem = WriteFile(name, write);
        if (!aside.problem.isEmpty()) {
            QFile::remove(name);
            return aside;
        }
        aside.path = name;
        return aside;
    }
    aside.problem = FileText(QT_TRANSLATE_NOOP("files", "нет свободного имени файла"));
    return aside;
}

QStringList GameFile::KeptAside() const {
    const AsideNaming naming(path_);
    std::vector<int> numbers;
    const QStringList names = naming.info.absoluteDir().entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& fileName : names) {
        if (const int n = naming.Number(fileName); n > 0 && n < kMostAside) {
            numbers.push_back(n);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    QStringList kept;
    for (const int n : numbers) {
        kept.append(naming.Name(n));
    }
    return kept;
}

} // namespace olmara
