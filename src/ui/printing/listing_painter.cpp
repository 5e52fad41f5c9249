#include "ui/printing/listing_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace zelto {

namespace {

constexpr qreal start_twips = 40;
constexpr qreal twips_per_inch = 1440;

QString qt_text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The width of a print column: the average character width as the original
// platform counts it, the lowercase letters and the space weighted by how often
// they occur in English text (the first definition of a TrueType font's average
// width). Newer fonts average over all their glyphs, which makes columns far
// wider than the printouts users know.
qreal column_width(const QFont& font, const QPaintDevice* device) {
    static constexpr std::pair<char, int> weights[] = {
        {'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
        {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35},  {'m', 20}, {'n', 56},
        {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56},  {'t', 71}, {'u', 31},
        {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},   {' ', 166}};
    const QFontMetricsF metrics(font, device);
    qreal sum = 0;
    for (const auto& [ch, weight] : weights)
        sum += weight * metrics.horizontalAdvance(QChar(ch));
    return sum / 1000;
}

void paint_line(QPainter& painter, const ListingLine& line, qreal x0, qreal baseline) {
    const QFont base = painter.font();
    const qreal column = column_width(base, painter.device());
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

qreal start_offset(const QPaintDevice& device) {
    return start_twips * device.logicalDpiY() / twips_per_inch;
}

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

} // namespace zelto
