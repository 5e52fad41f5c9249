#pragma once
// What assistive technology (a screen reader through the desktop's
// accessibility bus) learns of the windows. Names and descriptions come from
// what the windows already show: a key is named by its caption, or by the
// spoken name of a symbol caption, and described by its tooltip. Labels that
// show a value (the display, the register's labels, the complex stack) are
// named once and expose what they show as their value; after an event, each
// value that changed is announced once.

#include <QHash>
#include <QPointer>
#include <QString>

#include <vector>

#include "core/text/strings.h"

class QAbstractButton;
class QLabel;
class QWidget;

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

// Announces the values of labels that changed since the last announcement.
class ValueAnnouncer {
public:
    // Called as soon as the label is made.
    void watch(QLabel* label);
    // One event for each watched label whose shown text changed.
    void announce();

private:
    std::vector<QPointer<QLabel>> labels_;
    QHash<const QLabel*, QString> announced_;
};

// Chains the focus of a window's fields and buttons in reading order: by rows
// from the top, left to right within a row.
void order_tabs(QWidget* window);

} // namespace zelto
