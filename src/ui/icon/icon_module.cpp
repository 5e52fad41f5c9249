// The icon module: draws the program's icon from its SVG file into pixmaps at
// the sizes a desktop asks for. It is loaded once at the start and unloaded
// right after, so Qt's SVG library does not stay in memory for one picture.
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "ui/icon/draw_icon.h"

extern "C" Q_DECL_EXPORT bool zelto_draw_icon(const QString& svg, const QList<int>& sizes,
                                              QIcon& icon) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return false;
    QIcon drawn;
    for (const int size : sizes) {
        // Drawn on an image, whose painter goes with it, not on the pixmap kept.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        drawn.addPixmap(QPixmap::fromImage(image));
    }
    icon = drawn;
    return true;
}

// Checked by the loader against the type it calls.
static_assert(std::is_same_v<decltype(&zelto_draw_icon), zelto::DrawIcon>);
