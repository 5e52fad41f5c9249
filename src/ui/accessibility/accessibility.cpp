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

// A label read as a name and the value it shows, also as text.
class ValueLabel : public QAccessibleWidget, public QAccessibleTextInterface {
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

    // The text interface, read only, over the shown value.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QString shown() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* value_label_factory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(value_property).toBool()) return new ValueLabel(label);
    return nullptr;
}

} // namespace

void install_accessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(value_label_factory);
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

void ValueAnnouncer::watch(QLabel* label) {
    label->setProperty(value_property, true);
    // With a screen reader about, Qt may have made the plain label's interface
    // as the label was made; it keeps it, so it is dropped for ours.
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
        announced = shown;
        if (shown.isEmpty()) continue;
        QAccessibleValueChangeEvent event(label.data(), shown);
        QAccessible::updateAccessibility(&event);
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
