#pragma once
// Paints a listing of the core: each text at its print column, a column the
// average character width of the font, lines one line spacing apart, from
// 40, 40 twips. The printer and the preview window share it.

#include <QFont>

#include "core/text/listing.h"

class QPainter;
class QPrinter;

namespace zelto {

// "Times New Roman" 10 points, or the metric-compatible Liberation Serif.
QFont listing_font();

// Paints lines from the painter's origin; returns the y below the last line.
qreal paint_lines(QPainter& painter, const Listing& lines, qreal top);

// Prints the listing on printer, page after page: a page that is full goes
// on on the next, which begins with the column header again.
void print_listing_on(QPrinter& printer, const Listing& listing);

} // namespace zelto
