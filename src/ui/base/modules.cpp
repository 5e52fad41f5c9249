/*
 * Locates a module library by trying each folder in turn and resolving the wanted symbol there; a
 * folder whose library lacks it is unloaded before the next is tried. module_function lets its
 * QLibrary go out of scope with the library still loaded, while use_module_once unloads it once
 * the callback returns.
 */
#include "ui/base/modules.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QString>

namespace zelto {

namespace {

// Finds the module in its folders; the library is loaded when it returns true.
bool find_module(QLibrary& module, const char* name, const char* symbol,
                 QFunctionPointer& function) {
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& dir : {app, app + "/../lib/zelto", QStringLiteral(ZELTO_PLUGIN_DIR)}) {
        module.setFileName(dir + "/" + name);
        // A null resolve counts as failure, so the first folder holding both library and symbol
        // wins.
        if ((function = module.resolve(symbol))) return true;
        module.unload();
    }
    return false;
}

} // namespace

QFunctionPointer module_function(const char* name, const char* symbol) {
    QLibrary module;
    QFunctionPointer function = nullptr;
    find_module(module, name, symbol, function);
    return function;
}

bool use_module_once(const char* name, const char* symbol,
                     const std::function<bool(QFunctionPointer)>& use) {
    QLibrary module;
    QFunctionPointer function = nullptr;
    if (!find_module(module, name, symbol, function)) return false;
    const bool result = use(function);
    module.unload();
    return result;
}

} // namespace zelto
