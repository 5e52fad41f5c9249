/*
 * Paints the core's listings with a proportional font laid out on a grid of character columns. A
 * text's x is its 1-based column times the average character width of the line's base font.
 * print_listing_on cuts a listing into pages of a fixed number of lines and starts every page
 * after the first with a copy of the column-header lines.
 */
#include "ui/cashflow/listing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace zelto {

namespace {

constexpr qreal start_twips = 40;
constexpr qreal twips_per_inch = 1440;

QString qt_text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

qreal start_offset(const QPaintDevice& device) {
    // Uses the vertical DPI for both offsets. At 96 dpi, 40 twips is 40 * 96 / 1440 = 2.67 pixels.
    return start_twips * device.logicalDpiY() / twips_per_inch;
}

void paint_line(QPainter& painter, const ListingLine& line, qreal x0, qreal baseline) {
    const QFont base = painter.font();
    // Columns are measured with the base font, so bold or underlined texts do not shift later
    // columns.
    const qreal column = QFontMetricsF(base, painter.device()).averageCharWidth();
    for (const auto& t : line.texts) {
        QFont font = base;
        font.setBold(t.bold);
        font.setUnderline(t.underline);
        painter.setFont(font);
        painter.drawText(QPointF(x0 + (t.column - 1) * column, baseline), qt_text(t.text));
    }
    painter.setFont(base);
}

} // namespace

QFont listing_font() {
    QFont font;
    font.setFamilies({"Times New Roman", "Liberation Serif"});
    font.setPointSizeF(10);
    font.setStyleHint(QFont::Serif);
    return font;
}

qreal paint_lines(QPainter& painter, const Listing& lines, qreal top) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal x0 = start_offset(*painter.device());
    qreal y = top;
    for (const auto& line : lines) {
        paint_line(painter, line, x0, y + metrics.ascent());
        y += metrics.lineSpacing();
    }
    return y;
}

void print_listing_on(QPrinter& printer, const Listing& listing) {
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    painter.setFont(listing_font());
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal top = start_offset(printer);
    // The page height is in printer-resolution pixels, the same units as the metrics.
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
            page = header;
        }
        page.push_back(line);
    }
    // The last, partly filled page is painted after the loop.
    paint_lines(painter, page, top);
}

} // namespace zelto
