#include "ui/base/modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

namespace zelto {

QFunctionPointer module_function(const char* name, const char* symbol) {
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& dir : {app, app + "/../lib/zelto", QStringLiteral(ZELTO_PLUGIN_DIR)}) {
        QLibrary module(dir + "/" + name);
        if (const QFunctionPointer function = module.resolve(symbol)) return function;
    }
    return nullptr;
}

} // namespace zelto
