#pragma once
// What assistive technology (a screen reader through the desktop's
// accessibility bus) learns of the windows. Names and descriptions come from
// what the windows already show: a key is named by its caption, or by the
// spoken name of a symbol caption, and described by its tooltip. Labels that
// show a value (the display, the register's labels, the complex stack) are
// named once and expose what they show as read-only text; after an event, each
// text that changed is sent as a text change. What a key did is said through
// an Announcement, a notification that screen readers speak without the
// keyboard focus moving.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

#include "core/text/strings.h"

class QAbstractButton;
class QLabel;

namespace zelto {

// Makes the labels marked by expose_value() known to Qt's accessibility; once
// per program, before the first window is shown.
void install_accessibility();

// Names a key by its caption (drawn on it or beside it), or by the caption's
// spoken name in the language given; a key without a caption is named
// by its tooltip.
void name_key(QAbstractButton* key, const QString& caption, Language language);

// Gives a label that shows a value a name of its own; its text becomes its
// accessible value. The label must be watched by a ValueAnnouncer first.
void expose_value(QLabel* label, const QString& name);

// A container of a window's controls: a panel, never a frame that a screen
// reader would take for the window itself.
void mark_panel(QWidget* container);

// Lets a label that shows a value take the focus by Tab, read only, so that
// the keyboard reaches it and a screen reader reads it there.
void make_readable(QLabel* label);

// What the last key did, in words, as a notification of its window: each say()
// reaches assistive technology as the notification's text (a text change), its
// name, and its showing, which screen readers speak at once.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* parent);
    void say(const QString& words);
    const QString& words() const { return words_; }

private:
    QString words_;
};

// Announces the texts of labels that changed since the last announcement.
class ValueAnnouncer {
public:
    // Called as soon as the label is made.
    void watch(QLabel* label);
    // One text change for each watched label whose shown text changed.
    void announce();

private:
    std::vector<QPointer<QLabel>> labels_;
    QHash<const QLabel*, QString> announced_;
};

// Chains the focus of a window's fields and buttons in reading order: by rows
// from the top, left to right within a row.
void order_tabs(QWidget* window);

} // namespace zelto
