/*
 * Splits a listing into printer pages of as many lines as fit below the top offset. Each page is
 * painted with paint_lines, and every page after the first repeats the column-header lines at its
 * head.
 */
#include "ui/printing/listing_printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

#include "ui/printing/listing_painter.h"

namespace zelto {

void print_listing_on(QPrinter& printer, const Listing& listing) {
    QPainter painter(&printer);
    // An inactive painter prints nothing and reports nothing.
    if (!painter.isActive()) return;
    painter.setFont(listing_font());
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal top = start_offset(printer);
    const qreal page_height = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    Listing header;
    for (const auto& line : listing)
        if (line.part == ListingPart::column_header) header.push_back(line);
    // Each page holds at least one line past the header, however small.
    const auto per_page =
        std::max<qsizetype>(static_cast<qsizetype>((page_height - top) / metrics.lineSpacing()),
                            static_cast<qsizetype>(header.size()) + 1);

    Listing page;
    for (const auto& line : listing) {
        if (static_cast<qsizetype>(page.size()) == per_page) {
            paint_lines(painter, page, top);
            printer.newPage();
            // With a 2-line header and 50 lines a page, each later page carries 48 new lines.
            page = header;
        }
        page.push_back(line);
    }
    paint_lines(painter, page, top);
}

} // namespace zelto
