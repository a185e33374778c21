/*
 * Replaces a file by way of a temporary one and puts any failure into words for the player.
 * WriteFile() first turns away targets it must not replace, then lets the caller's writer push
 * pieces through a DescriptorSink, syncs them, and only then commits over the old file. Errno()
 * turns a system error into a translated reason. An empty string means success.
 */
#include "checkedfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <unistd.h>

namespace olmara {

QString FileText(const char* source) {
    return QCoreApplication::translate("files", source);
}

// The table holds untranslated sources, which FileText looks up at the call, so the language in
// force then is used. A code missing from it is shown by its number.
QString Errno(int error, bool writing) {
    struct Reason {
        int error;
        const char* text;
    };
    static constexpr std::array<Reason, 15> kReasons{{
        {ENOSPC, QT_TRANSLATE_NOOP("files", "на диске нет места")},
        {EDQUOT, QT_TRANSLATE_NOOP("files", "исчерпана дисковая квота")},
        {EFBIG, QT_TRANSLATE_NOOP("files", "файл больше разрешённого размера")},
        {EROFS, QT_TRANSLATE_NOOP("files", "диск открыт только для чтения")},
        {EIO, QT_TRANSLATE_NOOP("files", "ошибка ввода-вывода на диске")},
        {ENOENT, QT_TRANSLATE_NOOP("files", "файла или папки нет")},
        {ENOTDIR, QT_TRANSLATE_NOOP("files", "часть пути не папка")},
        {EISDIR, QT_TRANSLATE_NOOP("files", "на месте файла папка")},
        {ELOOP, QT_TRANSLATE_NOOP("files", "символьные ссылки ведут по кругу")},
        {ENAMETOOLONG, QT_TRANSLATE_NOOP("files", "слишком длинное имя файла")},
        {EMFILE, QT_TRANSLATE_NOOP("files", "открыто слишком много файлов")},
        {ENFILE, QT_TRANSLATE_NOOP("files", "открыто слишком много файлов")},
        {ENOMEM, QT_TRANSLATE_NOOP("files", "не хватает памяти")},
        {ETXTBSY, QT_TRANSLATE_NOOP("files", "файл занят")},
        {EBUSY, QT_TRANSLATE_NOOP("files", "файл занят")},
    }};
    // These two depend on the direction, so they stay out of the table. Writing blames the folder,
    // since that is where the temporary file is created; the old file's own permission is tested
    // in WriteFile().
    if (error == EACCES || error == EPERM) {
        return writing ? FileText(QT_TRANSLATE_NOOP("files", "нет прав на запись в папку"))
                       : FileText(QT_TRANSLATE_NOOP("files", "нет прав на чтение файла"));
    }
    const auto* reason = std::find_if(kReasons.begin(), kReasons.end(),
                                      [error](const Reason& r) { return r.error == error; });
    return reason != kReasons.end()
               ? FileText(reason->text)
               : FileText(QT_TRANSLATE_NOOP("files", "системная ошибка номер %1")).arg(error);
}

namespace {

// Pieces gathered and written through the descriptor, so that every failed write() is seen with
// its errno. QFileDevice's own buffer is flushed inside QSaveFile::commit(), and Qt 6.4 renames
// the file over the old one even when that flush fails.
class DescriptorSink {
public:
    explicit DescriptorSink(int fd) : fd_(fd) { buffer_.reserve(kChunk); }
    // Order is kept by flushing before anything that would overflow the buffer: with 60000 bytes
    // held, a piece of 10000 passes 65536, so the 60000 go out first and the piece is then
    // buffered. A piece of a whole chunk or more skips the buffer, which is empty by then.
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
    // write() may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // call (EINTR) is simply repeated. Any other error sticks in error_, and every later call then
    // fails without writing, so nothing lands after a gap.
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
        return old.isDir() ? Errno(EISDIR)
                           : FileText(QT_TRANSLATE_NOOP("files", "на месте файла не обычный файл"));
    }
    if (old.exists() && !old.isWritable()) {
        return FileText(QT_TRANSLATE_NOOP("files", "нет прав на запись в файл"));
    }
    QSaveFile file(name);
    // Cleared so that a stale code is not reported when open() fails without a system error.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return errno != 0 ? Errno(errno, true)
                          : FileText(QT_TRANSLATE_NOOP("files", "временный файл не создаётся"));
    }
    DescriptorSink sink(file.handle());
    const colony::SaveWritten whole =
        write([&sink](std::string_view piece) { return sink.Put(piece); });
    // The writer's own refusal comes before any disk error, and its text is a source in the
    // "files" context.
    if (!whole.refusal.empty()) {
        file.cancelWriting();
        return FileText(whole.refusal.c_str());
    }
    // An incomplete result is not flushed, as it will be thrown away. Error() is read after the
    // flush, which may itself be the write that fails.
    const bool written = whole.whole && sink.Flush();
    int error = sink.Error();
    // A file system that cannot sync (EINVAL) has nothing more to tell.
    if (written && ::fsync(file.handle()) != 0 && errno != EINVAL) {
        error = errno;
    }
    // The writer can stop short with no system error behind it; the general message covers that
    // case.
    if (!written || error != 0) {
        file.cancelWriting(); // the temporary file goes with `file`
        return error != 0 ? Errno(error, true)
                          : FileText(QT_TRANSLATE_NOOP("files", "запись не удалась"));
    }
    // Everything has already gone through the descriptor, so QSaveFile's own buffer is empty here
    // and commit() has only to put the file in place.
    if (!file.commit()) {
        return FileText(
            QT_TRANSLATE_NOOP("files", "новый файл не удалось поставить на место прежнего"));
    }
    return {};
}

} // namespace olmara
