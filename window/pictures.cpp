#include "pictures.h"

#include "checkedfile.h"
#include "qtvalues.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

namespace olmara {

QString PicturesFolder(const QString& binaryDir) {
    const QString here = QStringLiteral("Image");
    if (QFileInfo(here).isDir()) {
        return here;
    }
    const QString beside = QDir::cleanPath(binaryDir + QStringLiteral("/Image"));
    if (QFileInfo(beside).isDir()) {
        return beside;
    }
    return QDir::cleanPath(binaryDir + QStringLiteral("/" OLMARA_PICTURES_FROM_BINARY));
}

QString PicturesFolder() {
    return PicturesFolder(QCoreApplication::applicationDirPath());
}

namespace {

// The file header, the largest info header (BITMAPV5HEADER) and the three colour masks that
// follow a BITMAPINFOHEADER.
constexpr qint64 kHeaderBytes = 14 + 124 + 12;

std::uint32_t U16(const QByteArray& b, int at) {
    return static_cast<std::uint8_t>(b[at]) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}
std::uint32_t U32(const QByteArray& b, int at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

// What Qt's reader lets through although no picture can be made of it: pixel rows that end
// before the file does (Qt keeps the rows it never read, whatever the memory held), compressed
// rows of no stated size, and colour masks that are all zero (every pixel black). Everything
// else in the header is Qt's to judge.
QString HeaderProblem(const QByteArray& head, qint64 fileSize) {
    if (head.size() < 30 || head[0] != 'B' || head[1] != 'M') {
        return {};
    }
    const std::uint32_t infoSize = U32(head, 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    if (infoSize == 12) { // the old OS/2 header: unsigned 16-bit sizes, never compressed
        width = U16(head, 18);
        height = U16(head, 20);
        bits = U16(head, 24);
    } else if (infoSize >= 40 && head.size() >= 54) {
        width = static_cast<std::int32_t>(U32(head, 18));
        height = std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(U32(head, 22))));
        bits = U16(head, 28);
        compression = U32(head, 30);
        imageSize = U32(head, 34);
    } else {
        return {};
    }
    // Sizes run to 2^31 and depths to 2^16: compared by division, never multiplied out.
    const std::int64_t available = fileSize - U32(head, 10);
    constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;
    bool cut = available < 0;
    if ((compression == kRgb || compression == kBitFields) && width > 0 && bits <= 32) {
        const std::int64_t rowBytes = (width * bits + 31) / 32 * 4;
        cut = cut || (rowBytes > 0 && height > available / rowBytes);
    } else if (compression == kRle8 || compression == kRle4) {
        // Compressed rows can be checked only against the size the header gives them.
        if (imageSize == 0) {
            return FileText(QT_TRANSLATE_NOOP("files", "не указан размер сжатых строк картинки"));
        }
        cut = cut || imageSize > available;
    }
    if (cut) {
        return FileText(QT_TRANSLATE_NOOP("files", "файл обрезан, в нём не все строки картинки"));
    }
    if (compression == kBitFields && head.size() >= 66 &&
        (U32(head, 54) | U32(head, 58) | U32(head, 62)) == 0) {
        return FileText(QT_TRANSLATE_NOOP("files", "все маски цветов нулевые"));
    }
    return {};
}

QString Unreadable() {
    return FileText(QT_TRANSLATE_NOOP("files", "файл не читается"));
}

QString ReaderProblem(const QImageReader& reader) {
    switch (reader.error()) {
    case QImageReader::DeviceError:
        return Unreadable();
    case QImageReader::UnsupportedFormatError:
    case QImageReader::InvalidDataError:
        return FileText(QT_TRANSLATE_NOOP("files", "это не картинка BMP"));
    default:
        return reader.errorString();
    }
}

// The picture in the file, or why there is none.
QImage Read(const QString& path, QString& problem) {
    const QFileInfo info(path);
    if (!info.exists()) {
        problem = FileText(QT_TRANSLATE_NOOP("files", "файла нет"));
        return {};
    }
    if (info.isDir()) {
        problem = FileText(QT_TRANSLATE_NOOP("files", "на месте файла папка"));
        return {};
    }
    // A pipe or a device would keep the game waiting at its opening or reading for ever.
    if (!info.isFile()) {
        problem = FileText(QT_TRANSLATE_NOOP("files", "это не обычный файл"));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = Unreadable();
        return {};
    }
    problem = HeaderProblem(file.peek(kHeaderBytes), file.size());
    if (!problem.isEmpty()) {
        return {};
    }
    // The name says BMP, so only a BMP will do, whatever else the file might hold. The reader's
    // allocation limit refuses a header that asks for a huge picture before it is allocated.
    QImageReader reader(&file, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        problem = ReaderProblem(reader);
    }
    return picture;
}

QString Describe(const PictureFailure& failure) {
    return FileText(QT_TRANSLATE_NOOP("files", "%1 в папке %2: %3"))
        .arg(failure.file, failure.folder, failure.problem);
}

} // namespace

QString FailureMessage(const QList<PictureFailure>& failures) {
    if (failures.size() == 1) {
        return FileText(QT_TRANSLATE_NOOP("files", "Не удалось прочитать картинку %1."))
            .arg(Describe(failures[0]));
    }
    QStringList files;
    QStringList lines;
    bool alike = true;
    for (const PictureFailure& failure : failures) {
        files.append(failure.file);
        lines.append(Describe(failure));
        alike =
            alike && failure.folder == failures[0].folder && failure.problem == failures[0].problem;
    }
    // The same reason in the same folder, as when the folder is not there, is told once.
    if (alike) {
        return FileText(
                   QT_TRANSLATE_NOOP("files", "Не удалось прочитать картинки %1 в папке %2: %3."))
            .arg(files.join(QStringLiteral(", ")), failures[0].folder, failures[0].problem);
    }
    return FileText(QT_TRANSLATE_NOOP("files", "Не удалось прочитать картинки:\n%1."))
        .arg(lines.join(QStringLiteral(";\n")));
}

QImage ReadPicture(std::string_view file, PictureFailure& failure) {
    const QString folder = PicturesFolder();
    const QString name = FromView(file);
    QString problem;
    const QImage picture = Read(folder + '/' + name, problem);
    if (picture.isNull()) {
        // A relative folder is named as the player sees it, from the working folder.
        const bool here = QDir::isRelativePath(folder);
        failure.file = here ? folder + '/' + name : name;
        failure.folder = here ? QDir::currentPath() : folder;
        failure.problem = problem;
        if (!here && !QFileInfo(folder).isDir()) {
            // Told where else the pictures were looked for: the working folder, and the
            // program's own when that is another.
            const QString current = QDir::currentPath();
            const QString program = QDir(QCoreApplication::applicationDirPath()).absolutePath();
            failure.problem =
                QDir(current) == QDir(program)
                    ? FileText(QT_TRANSLATE_NOOP("files",
                                                 "этой папки нет, и в папке %1 нет папки Image"))
                          .arg(current)
                    : FileText(QT_TRANSLATE_NOOP("files", "этой папки нет, и нет папки Image ни в "
                                                          "папке %1, ни в папке программы %2"))
                          .arg(current, program);
        }
        QImage blank(kPictureSide, kPictureSide, QImage::Format_RGB32);
        blank.fill(Qt::white);
        return blank;
    }
    failure = {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage ReadPicture(std::string_view file, const ErrorReport& report) {
    PictureFailure failure;
    QImage picture = ReadPicture(file, failure);
    if (!failure.file.isEmpty() && report) {
        report(FailureMessage({failure}));
    }
    return picture;
}

} // namespace olmara
