#pragma once
// Paints a listing of the core: each text at its print column, a column the
// average character width of the font, lines one line spacing apart, from
// 40, 40 twips. The printer (ui/printing) and the preview window share it.

#include <QFont>

#include "core/text/listing.h"

class QPainter;
class QPaintDevice;

namespace zelto {

// "Times New Roman" 10 points, or the metric-compatible Liberation Serif.
QFont listing_font();

// Paints lines from the painter's origin; returns the y below the last line.
qreal paint_lines(QPainter& painter, const Listing& lines, qreal top);

// Where the first line and the first column start on device: 40 twips in.
qreal start_offset(const QPaintDevice& device);

} // namespace zelto
