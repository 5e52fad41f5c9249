#include "ui/shell/keymap_window.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtMath>

#include "core/shell/keymap_texts.h"
#include "ui/base/placement.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"

namespace zelto {

namespace {

// The map opens at its designed inside height; folding and unfolding set
// heights that count the title bar and borders.
constexpr int design_height = 6480;
constexpr int buttons_bottom = 40 + 255;
constexpr int boxes_bottom = 240 + 6135;

// Shows a map in a box, one entry a line: the key face, smaller only when the
// longest line would not fit between the frame and the scroll bar.
void show_map(QPlainTextEdit* box, std::string_view text) {
    QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    lines.replace("\r\n", "\n");
    box->setPlainText(lines);
    const int margins = 2 * (box->frameWidth() + qCeil(box->document()->documentMargin())) + 1;
    const int room = box->width() - box->verticalScrollBar()->sizeHint().width() - margins;
    QFont face = key_face();
    for (const QString& line : lines.split('\n'))
        face = fitted_font(face, line, {room, QFontMetrics(face).height()});
    box->setFont(face);
}

QPlainTextEdit* map_box(QWidget* parent, const char* name, std::string_view text, QRect place) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    show_map(box, text);
    return box;
}
} // namespace

KeymapWindow::KeymapWindow(const CalcState& state, std::function<void(Key)> on_key, QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      state_(state) {
    setObjectName("Form32");
    setWindowTitle("Tastiera");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    auto* exit = new QPushButton("EXIT", this);
    exit->setObjectName("Command1");
    exit->setGeometry(twips_rect(480, 40, 855, 255));
    exit->setFocusPolicy(Qt::NoFocus);
    connect(exit, &QPushButton::pressed, this, [on_key] { on_key(Key::close_keymap); });
    auto* fold = new QPushButton(this);
    fold->setObjectName("Command2");
    fold->setGeometry(twips_rect(1560, 40, 160, 195));
    fold->setFocusPolicy(Qt::NoFocus);
    connect(fold, &QPushButton::pressed, this, [on_key] { on_key(Key::fold_keymap); });
    english_ = map_box(this, "Text2", english_map_, twips_rect(120, 240, 1815, 6135));
    italian_ = map_box(this, "Text1", keymap_text_italian(), twips_rect(120, 340, 1815, 6015));
    for (auto* box : {english_, italian_}) {
        box->installEventFilter(this);
        box->viewport()->installEventFilter(this);
    }
    setFixedWidth(twips(2025));
}

void KeymapWindow::render() {
    switch (keymap_texts_shown(state_.settings.lang_code)) {
    case KeymapLanguage::italian:
        italian_shown_ = true;
        english_shown_ = false;
        break;
    case KeymapLanguage::english:
        english_shown_ = true;
        italian_shown_ = false;
        // The English map, or the language's own in its place.
        if (const auto map = keymap_text_shown(state_.settings.lang_code); map != english_map_) {
            english_map_ = map;
            show_map(english_, map);
        }
        break;
    default: break; // both stay as they are
    }
    const int outer = state_.display.keymap_height_twips;
    // Folded, only the buttons show: no strip of a line below them.
    const bool folded = outer > 0 && outer < design_height;
    italian_->setVisible(italian_shown_ && !folded);
    english_->setVisible(english_shown_ && !folded);
    int height = twips(design_height);
    if (outer > 0 && outer != design_height) {
        // Folded, the map keeps its buttons in view; unfolded, its lines too.
        const int needed = twips(outer < design_height ? buttons_bottom : boxes_bottom);
        height = inside_height(twips(outer), desktop_frame(*this), needed);
    }
    if (height != applied_height_) {
        applied_height_ = height;
        setFixedHeight(height);
    }
}

bool KeymapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        emit focus_returned();
        return event->type() == QEvent::MouseButtonPress;
    }
    return QWidget::eventFilter(watched, event);
}

void KeymapWindow::mousePressEvent(QMouseEvent*) {
    emit focus_returned();
}

} // namespace zelto
