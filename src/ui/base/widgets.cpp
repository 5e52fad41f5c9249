/*
 * Helpers that both calculator windows build their widgets with: placing widgets from layout
 * places given in twips, palette changes that do nothing when the colour is already set, menu
 * actions wired to callbacks, and the history shortcuts. set_key_caption brings together
 * drawn_text, caption_room and fitted_font to shrink a key's caption only as far as needed. It
 * records what it last fitted for in a "fitted_for" property on the key, so a render that changes
 * nothing measures no text.
 */
#include "ui/base/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QColor>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "ui/base/twips.h"

namespace zelto {

void place(QWidget* widget, const layout::Place& p) {
    // An empty name leaves the widget's current object name as it is.
    if (!p.name.empty())
        widget->setObjectName(
            QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())));
    // Each value is divided by 15 and truncated: a width of 1995 twips gives 133 pixels, and 20
    // twips gives 1.
    widget->setGeometry(twips_rect(p.left, p.top, p.width, p.height));
}

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    // Returning here skips setPalette, so a render with the same state sends the widget no palette
    // change.
    if (palette.color(role) == colour) return;
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QAction* add_named_action(QWidget* menu, std::string_view name, bool checkable,
                          std::function<void()> on_triggered, const QString& caption) {
    // The menu is the action's parent, so the action is deleted with the menu.
    auto* action = new QAction(caption, menu);
    menu->addAction(action);
    action->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    action->setCheckable(checkable);
    // The action is also the connection's context, so the callback is dropped when the action is
    // deleted.
    QObject::connect(action, &QAction::triggered, action, std::move(on_triggered));
    return action;
}

void set_history_shortcuts(QAction* action, HistoryCommand command) {
    QList<QKeySequence> keys;
    // Every entry for the command adds a key. When there is none, the list stays empty and the
    // action ends up with no shortcut.
    for (const auto& shortcut : history_shortcuts)
        if (shortcut.command == command)
            keys << QKeySequence(QString::fromLatin1(shortcut.keys.data(),
                                                     static_cast<qsizetype>(shortcut.keys.size())));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
}

QFont key_face(qreal point_size) {
    QFont face;
    face.setFamilies({"Liberation Sans Narrow", "Nimbus Sans Narrow", "DejaVu Sans Condensed"});
    face.setPointSizeF(point_size);
    return face;
}

QString drawn_text(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // On "&" the next character is taken instead, so "Ca&ncel" gives "Cancel" and "A&&B" gives
        // "A&B". A lone "&" at the very end has no next character and is kept.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

QFont fitted_font(QFont face, const QString& text, QSize room) {
    constexpr qreal step = 0.25;
    constexpr qreal smallest = 1.0;
    const auto fits = [&](const QFont& font) {
        const QFontMetrics metrics(font);
        const QStringList lines = text.split('\n');
        // The lines are stacked at the font's full height: 3 lines at 13 px need 39 px of room.
        if (metrics.height() * lines.size() > room.height()) return false;
        for (const QString& line : lines)
            if (metrics.horizontalAdvance(line) > room.width()) return false;
        return true;
    };
    // This steps down 0.25 points at a time: 8.25, 8.0, 7.75 and so on. It stops before going
    // below 1 point and returns that size even when the text still does not fit.
    while (!fits(face) && face.pointSizeF() - step >= smallest)
        face.setPointSizeF(face.pointSizeF() - step);
    return face;
}

QSize caption_room(const QAbstractButton* key) {
    QStyleOptionButton option;
    // The option takes the key's rectangle, state and font, so the style reports the key's
    // contents area as it is now.
    option.initFrom(key);
    return key->style()->subElementRect(QStyle::SE_PushButtonContents, &option, key).size();
}

void set_key_caption(QAbstractButton* key, const QString& caption, QFont face) {
    // Fitting measures text: skip it when neither caption nor face changed.
    face.setBold(key->font().bold());
    // The tab keeps the caption apart from the face's description in the cached text.
    const QString fitted_for = caption + '\t' + face.toString();
    if (key->text() == caption && key->property("fitted_for").toString() == fitted_for) return;
    key->setText(caption);
    // The fit measures the text without its "&" marks, because those are not drawn.
    key->setFont(fitted_font(face, drawn_text(caption), caption_room(key)));
    key->setProperty("fitted_for", fitted_for);
}

} // namespace zelto
