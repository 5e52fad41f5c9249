#include "ui/app/splash.h"

#include <QLabel>

#include "ui/base/twips.h"

namespace zelto {

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("Form35");
    setEnabled(false);
    setGeometry(twips_rect(1410, 2460, 3570, 1620));
    // Colours by palette: a style sheet would bring Qt's style-sheet engine
    // into memory for the whole run, for one frame.
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    setPalette(blue);
    setAutoFillBackground(true);
    QFont font("Sans Serif");
    font.setPointSize(27);
    font.setBold(true);
    const std::pair<QPoint, const char*> names[] = {{{360, 360}, "#FF0000"},
                                                    {{280, 480}, "#000080"}};
    for (const auto& [at, colour] : names) {
        auto* label = new QLabel("Zelto", this);
        label->setGeometry(twips_rect(at.x(), at.y(), 2895, 975));
        label->setFont(font);
        QPalette text = label->palette();
        text.setColor(QPalette::WindowText, QColor(colour));
        text.setColor(QPalette::Window, Qt::transparent);
        label->setPalette(text);
    }
}

} // namespace zelto
