#pragma once
// Finds the program's data files (sounds, help pages): installed beside the
// program, in the build tree, or at the installation prefix.

#include <QString>

namespace zelto {

// The path of a data file such as "sounds/tasto.wav", or an empty text.
QString data_file(const QString& relative);

} // namespace zelto
