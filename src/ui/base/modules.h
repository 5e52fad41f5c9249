#pragma once
// The program's modules (sounds, printing) are libraries loaded at their first
// use, so that the start-up does not pay for what it may never need. They are
// looked for beside the program (a build), in ../lib/zelto and in the
// installed plugin folder.

#include <QFunctionPointer>

namespace zelto {

// The function symbol of module name ("zelto_sound"), or nullptr when no
// module of that name is found or it lacks the symbol. The module stays loaded.
QFunctionPointer module_function(const char* name, const char* symbol);

} // namespace zelto
