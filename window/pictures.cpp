#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace olmara {

QString PicturePath(std::string_view file) {
    return QStringLiteral("Image/") +
           QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

namespace {

QString Reason(const QString& path, const QImageReader& reader) {
    if (!QFileInfo::exists(path)) {
        return QStringLiteral("файла нет");
    }
    switch (reader.error()) {
    case QImageReader::FileNotFoundError:
        return QStringLiteral("файла нет");
    case QImageReader::DeviceError:
        return QStringLiteral("файл не читается");
    case QImageReader::UnsupportedFormatError:
    case QImageReader::InvalidDataError:
        return QStringLiteral("это не картинка BMP");
    default:
        return reader.errorString();
    }
}

} // namespace

QImage ReadPicture(std::string_view file, const ErrorReport& report) {
    const QString path = PicturePath(file);
    // The name says BMP, so only a BMP will do, whatever else the file might hold.
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        if (report) {
            report(QStringLiteral("Не удалось прочитать картинку %1 в папке %2: %3.")
                       .arg(path, QDir::currentPath(), Reason(path, reader)));
        }
        picture = QImage(kPictureSide, kPictureSide, QImage::Format_RGB32);
        picture.fill(Qt::white);
        return picture;
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace olmara
