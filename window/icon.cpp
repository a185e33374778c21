/*
 * Builds one QIcon from each file in the embedded resource folder :/icons.
 */
#include "icon.h"

#include <QDir>

namespace olmara {

QIcon WindowIcon() {
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        icon.addFile(file.filePath());
    }
    return icon;
}

} // namespace olmara
