#pragma once
// The program's modules (printing, the icon) are libraries loaded at their first
// use, so that the start-up does not pay for what it may never need. They are
// looked for beside the program (a build), in ../lib/zelto and in the
// installed plugin folder.

#include <QFunctionPointer>

#include <functional>

namespace zelto {

// The function symbol of module name ("zelto_print"), or nullptr when no
// module of that name is found or it lacks the symbol. The module stays loaded.
QFunctionPointer module_function(const char* name, const char* symbol);

// Calls use with the function symbol of module name and unloads the module
// after it, with the libraries only it needed: for work done once. False when
// the module or its symbol is not found, otherwise what use returned. Nothing
// use makes may keep code of the module (no object of a class of its own).
bool use_module_once(const char* name, const char* symbol,
                     const std::function<bool(QFunctionPointer)>& use);

} // namespace zelto
