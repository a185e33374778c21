#include "checkedfile.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace olmara {

QString Errno(int error, bool writing) {
    struct Reason {
        int error;
        const char* text;
    };
    static constexpr std::array<Reason, 15> kReasons{{
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "исчерпана дисковая квота"},
        {EFBIG, "файл больше разрешённого размера"},
        {EROFS, "диск открыт только для чтения"},
        {EIO, "ошибка ввода-вывода на диске"},
        {ENOENT, "файла или папки нет"},
        {ENOTDIR, "часть пути не папка"},
        {EISDIR, "на месте файла папка"},
        {ELOOP, "символьные ссылки ведут по кругу"},
        {ENAMETOOLONG, "слишком длинное имя файла"},
        {EMFILE, "открыто слишком много файлов"},
        {ENFILE, "открыто слишком много файлов"},
        {ENOMEM, "не хватает памяти"},
        {ETXTBSY, "файл занят"},
        {EBUSY, "файл занят"},
    }};
    if (error == EACCES || error == EPERM) {
        return writing ? QStringLiteral("нет прав на запись в папку")
                       : QStringLiteral("нет прав на чтение файла");
    }
    const auto* reason = std::find_if(kReasons.begin(), kReasons.end(),
                                      [error](const Reason& r) { return r.error == error; });
    return reason != kReasons.end() ? QString::fromUtf8(reason->text)
                                    : QStringLiteral("системная ошибка номер %1").arg(error);
}

namespace {

// Pieces gathered and written through the descriptor, so that every failed write() is seen with
// its errno. QFileDevice's own buffer is flushed inside QSaveFile::commit(), and Qt 6.4 renames
// the file over the old one even when that flush fails.
class DescriptorSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) { buffer_.reserve(kChunk); }
    bool Put(std::string_view piece) {
        if (buffer_.size() + piece.size() > kChunk && !Flush()) {
            return false;
        }
        if (piece.size() >= kChunk) {
            return WriteAll(piece);
        }
        buffer_.append(piece);
        return true;
    }
    bool Flush() {
        const bool written = WriteAll(buffer_);
        buffer_.clear();
        return written;
    }
    int Error() const { return error_; }

private:
    bool WriteAll(std::string_view bytes) {
        while (!bytes.empty() && error_ == 0) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0) {
                error_ = errno == EINTR ? 0 : errno;
            } else {
                bytes.remove_prefix(static_cast<std::size_t>(n));
            }
        }
        return error_ == 0;
    }

    static constexpr std::size_t kChunk = std::size_t{64} << 10;
    int fd_;
    std::string buffer_;
    int error_ = 0;
};

} // namespace

QString WriteFile(const QString& name, const FileWriter& write) {
    const QFileInfo old(name);
    if (old.isSymLink() && !old.exists()) {
        return Errno(ELOOP); // a link not followed to its end: never written over
    }
    if (old.exists() && !old.isFile()) {
        return old.isDir() ? Errno(EISDIR) : QStringLiteral("на месте файла не обычный файл");
    }
    if (old.exists() && !old.isWritable()) {
        return QStringLiteral("нет прав на запись в файл");
    }
    QSaveFile file(name);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return errno != 0 ? Errno(errno, true) : QStringLiteral("временный файл не создаётся");
    }
    DescriptorSink sink(file.handle());
    const colony::SaveWritten whole =
        write([&sink](std::string_view piece) { return sink.Put(piece); });
    if (!whole.refusal.empty()) {
        file.cancelWriting();
        return QString::fromStdString(whole.refusal);
    }
    const bool written = whole.whole && sink.Flush();
    int error = sink.Error();
    // A file system that cannot sync (EINVAL) has nothing more to tell.
    if (written && ::fsync(file.handle()) != 0 && errno != EINVAL) {
        error = errno;
    }
    if (!written || error != 0) {
        file.cancelWriting(); // the temporary file goes with `file`
        return error != 0 ? Errno(error, true) : QStringLiteral("запись не удалась");
    }
    if (!file.commit()) {
        return QStringLiteral("новый файл не удалось поставить на место прежнего");
    }
    return {};
}

} // namespace olmara
