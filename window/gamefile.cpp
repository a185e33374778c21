#include "gamefile.h"

#include "qtvalues.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace olmara {

namespace {

QString Errno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на чтение файла");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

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
        r.problem = QStringLiteral("на месте файла папка");
    } else if (!S_ISREG(st.st_mode)) {
        r.problem = QStringLiteral("это не обычный файл, а канал или устройство");
    } else if (st.st_size > colony::kMaxSaveBytes) {
        r.regular = true;
        r.problem = FromView(colony::kTooLargeReason);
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

} // namespace

GameFile::GameFile(QString path) : path_(QFileInfo(path).absoluteFilePath()) {}

GameFile::~GameFile() = default;

GameFile::LockResult GameFile::Lock() {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    // A game may run for days: a lock is stale only when its game is no longer running.
    lock_->setStaleLockTime(std::chrono::milliseconds(0));
    if (lock_->tryLock(std::chrono::milliseconds(0))) {
        return LockResult::Locked;
    }
    const QLockFile::LockError error = lock_->error();
    lock_.reset();
    return error == QLockFile::LockFailedError ? LockResult::HeldByAnother : LockResult::NoLock;
}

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

GameFile::Loaded GameFile::Load() {
    Loaded result;
    const QFileInfo info(path_);
    if (!info.exists() && !info.isSymLink()) {
        return result; // made at the first save
    }
    RawRead raw = ReadWhole(path_);
    QString where;
    QString reason = raw.problem;
    if (reason.isEmpty()) {
        colony::LoadResult loaded = colony::ReadSave(raw.bytes);
        raw.bytes.clear();
        raw.bytes.shrink_to_fit();
        if (!loaded.error) {
            result.game = std::move(loaded.game);
            return result;
        }
        where = QStringLiteral(", строка %1").arg(loaded.error->line);
        reason = QString::fromStdString(colony::LoadErrorReason(*loaded.error));
    }
    QString fate = QStringLiteral("Игра начинается без него.");
    if (raw.regular) {
        QString newName;
        if (PutAside(newName)) {
            fate = QStringLiteral("Файл переименован в %1, игра начинается без него.").arg(newName);
        } else {
            unreadableInPlace_ = true;
            fate = QStringLiteral("Его не удалось переименовать, и он не будет перезаписан; "
                                  "игра начинается без него.");
        }
    }
    result.error = QStringLiteral("Не удалось прочитать колонию из файла %1%2: %3. %4")
                       .arg(path_, where, reason, fate);
    return result;
}

QString GameFile::Save(const Writer& write) {
    QString problem;
    QString newName;
    bool failed = false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (unreadableInPlace_) {
        unreadableInPlace_ = !PutAside(newName);
    }
    const QFileInfo info(path_);
    if (unreadableInPlace_) {
        problem = QStringLiteral("прежний нечитаемый файл не удалось переименовать");
    } else if (info.exists() && !info.isFile()) {
        problem = info.isDir() ? QStringLiteral("на месте файла папка")
                               : QStringLiteral("на месте файла не обычный файл");
    } else {
        QSaveFile file(path_);
        if (!file.open(QIODevice::WriteOnly)) {
            failed = true;
            problem = file.errorString();
        } else {
            const colony::SaveWritten written = write([&file](std::string_view piece) {
                return file.write(piece.data(), static_cast<qint64>(piece.size())) ==
                       static_cast<qint64>(piece.size());
            });
            if (!written.whole) {
                failed = true;
                problem = written.refusal.empty() ? file.errorString()
                                                  : QString::fromStdString(written.refusal);
                file.cancelWriting();
            } else if (!file.commit()) {
                failed = true;
                problem = file.errorString();
            }
        }
    }
    if (problem.isEmpty() && failed) {
        problem = QStringLiteral("запись не удалась");
    }
    if (problem.isEmpty()) {
        failing_ = false;
        return {};
    }
    const bool tell = !failing_;
    failing_ = true;
    if (!tell) {
        return {};
    }
    return QStringLiteral("Не удалось сохранить колонию в файл %1: %2. Игра идёт дальше, "
                          "последний сохранённый файл цел; сохранение будет повторено.")
        .arg(path_, problem);
}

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

GameFile::Aside GameFile::KeepAside(const Writer& write) {
    Aside aside;
    const QFileInfo info(path_);
    const QString stem = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 1; n < 100000 && aside.path.isEmpty(); ++n) {
        const QString name = stem + QLatin1Char('-') + QString::number(n) + suffix;
        // Taken only when it is new: a file kept aside before is never written over.
        QFile reserved(name);
        if (QFileInfo(name).isSymLink() ||
            !reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) {
                aside.problem = reserved.errorString();
                return aside;
            }
            continue;
        }
        reserved.close();
        QSaveFile file(name);
        colony::SaveWritten written;
        if (file.open(QIODevice::WriteOnly)) {
            written = write([&file](std::string_view piece) {
                return file.write(piece.data(), static_cast<qint64>(piece.size())) ==
                       static_cast<qint64>(piece.size());
            });
        }
        if (!written.whole || !file.commit()) {
            aside.problem = written.refusal.empty() ? file.errorString()
                                                    : QString::fromStdString(written.refusal);
            file.cancelWriting();
            QFile::remove(name);
            return aside;
        }
        aside.path = name;
    }
    if (aside.path.isEmpty() && aside.problem.isEmpty()) {
        aside.problem = QStringLiteral("нет свободного имени файла");
    }
    return aside;
}

} // namespace olmara
