#include "ui/accessibility/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

#include "core/text/spoken_captions.h"

namespace zelto {

namespace {

constexpr const char* value_property = "zelto_accessible_value";
constexpr const char* panel_property = "zelto_accessible_panel";
constexpr const char* announcement_property = "zelto_accessible_announcement";

// The text interface, read only, over a text the object shows.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = shown();
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        return all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

protected:
    virtual QString shown() const = 0;
};

// A label read as a name and the value it shows, as text.
class ValueLabel : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit ValueLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

protected:
    QString shown() const override { return static_cast<QLabel*>(widget())->text(); }
};

// The announcement: a notification named by the words it says.
class AnnouncementInterface : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit AnnouncementInterface(Announcement* spot)
        : QAccessibleWidget(spot, QAccessible::Notification) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

protected:
    QString shown() const override { return static_cast<Announcement*>(widget())->words(); }
};

QAccessibleInterface* zelto_factory(const QString& class_name, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // A window of the program's own making is a frame named by its title, not
    // a filler that a screen reader passes over for the first frame inside.
    if (class_name == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(announcement_property).toBool())
        return new AnnouncementInterface(static_cast<Announcement*>(widget));
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(value_property).toBool()) return new ValueLabel(label);
    if (widget->property(panel_property).toBool())
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

// With a screen reader about, Qt may have made a plain interface for the
// object as it was made, before it was marked; it keeps it, so it is dropped
// when it is not of the role the factory gives.
void forget_interface(QObject* object, QAccessible::Role role) {
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made && made->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A text change: the bridge sends the removed and the inserted text.
void send_text_change(QObject* object, const QString& before, const QString& after) {
    QAccessibleTextUpdateEvent event(object, 0, before, after);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void install_accessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(zelto_factory);
}

void name_key(QAbstractButton* key, const QString& caption, Language language) {
    const QByteArray utf8 = caption.toUtf8();
    const std::string_view spoken =
        spoken_caption({utf8.constData(), size_t(utf8.size())}, language);
    QString name = QString::fromUtf8(spoken.data(), static_cast<qsizetype>(spoken.size()));
    const QString shown = QString(caption).remove('&').trimmed();
    if (name.isEmpty() && shown.isEmpty()) name = key->toolTip();
    // A caption drawn beside the key, not on it (an option's label).
    if (name.isEmpty() && caption != key->text()) name = shown;
    // An empty name leaves Qt to speak the key's own caption.
    if (key->accessibleName() != name) key->setAccessibleName(name);
}

void expose_value(QLabel* label, const QString& name) {
    label->setProperty(value_property, true);
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

void mark_panel(QWidget* container) {
    if (container->property(panel_property).toBool()) return;
    container->setProperty(panel_property, true);
    forget_interface(container, QAccessible::Grouping);
}

void make_readable(QLabel* label) {
    label->setFocusPolicy(Qt::TabFocus);
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setProperty(announcement_property, true);
    setObjectName("annuncio");
    setFixedSize(0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    forget_interface(this, QAccessible::Notification);
}

void Announcement::say(const QString& words) {
    const QString before = words_;
    words_ = words;
    if (!QAccessible::isActive()) return;
    // The words as text, for listeners of text changes; the name, so that a
    // reader's cached name is dropped; then the showing, which a screen reader
    // speaks for a notification wherever the focus is.
    send_text_change(this, before, words_);
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent showing(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
}

void ValueAnnouncer::watch(QLabel* label) {
    label->setProperty(value_property, true);
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ValueLabel*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    labels_.emplace_back(label);
    announced_.insert(label, label->text());
}

void ValueAnnouncer::announce() {
    for (const QPointer<QLabel>& label : labels_) {
        if (!label) continue;
        const QString shown = label->isVisible() ? label->text() : QString();
        QString& announced = announced_[label.data()];
        if (shown == announced) continue;
        const QString before = announced;
        announced = shown;
        if (shown.isEmpty()) continue;
        send_text_change(label.data(), before, shown);
    }
}

void order_tabs(QWidget* window) {
    std::vector<QWidget*> widgets;
    for (QWidget* child : window->findChildren<QWidget*>())
        if ((child->focusPolicy() & Qt::TabFocus) && !child->isWindow() &&
            child->window() == window)
            widgets.push_back(child);
    struct Placed {
        QWidget* widget;
        QPoint at;
        int row = 0;
    };
    std::vector<Placed> placed;
    for (QWidget* w : widgets)
        placed.push_back({w, w->mapTo(window, QPoint(0, 0))});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.at.y() < b.at.y(); });
    // A widget whose top is within half a line of its row's first one shares that row.
    const int tolerance = window->fontMetrics().height() / 2;
    int row_top = placed.empty() ? 0 : placed.front().at.y();
    int row = 0;
    for (Placed& p : placed) {
        if (p.at.y() - row_top > tolerance) {
            ++row;
            row_top = p.at.y();
        }
        p.row = row;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.row != b.row ? a.row < b.row : a.at.x() < b.at.x();
    });
    widgets.clear();
    for (const Placed& p : placed)
        widgets.push_back(p.widget);
    for (std::size_t i = 1; i < widgets.size(); ++i)
        QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace zelto
