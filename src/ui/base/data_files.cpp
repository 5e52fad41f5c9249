/*
 * Tries three folders in turn, two relative to the executable and one set at build time, and
 * returns the first hit's canonical path, with links resolved.
 */
#include "ui/base/data_files.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zelto {

QString data_file(const QString& relative) {
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& dir :
         {app + "/../share/zelto", app + "/../../share/zelto", QStringLiteral(ZELTO_DATA_DIR)}) {
        const QString path = dir + "/" + relative;
        if (QFileInfo::exists(path)) return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

} // namespace zelto
