#pragma once
// The icon module's entry: draws the program's icon from its SVG file, so
// that Qt's SVG library is loaded only while it draws.

#include <QList>

class QIcon;
class QString;

namespace zelto {

// Draws svg at each of sizes (pixels, square) into icon; false when the file
// is not a picture.
using DrawIcon = bool (*)(const QString& svg, const QList<int>& sizes, QIcon& icon);
inline constexpr const char* draw_icon_symbol = "zelto_draw_icon";

} // namespace zelto
