// What a screen reader learns of the windows through Qt's accessibility: each
// main-window key's name, role and description and the display's value, in
// Italian and English; the one event a key raises when it changes X, an error
// among them; and the Tab order of the complex window and the print dialog.
#include <QtTest>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/text/spoken_captions.h"
#include "ui/calc/main_window.h"
#include "ui/complex/complex_calculator_window.h"

#include "app_test.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

struct Raised {
    QAccessible::Event type;
    QString object;
    QString value;
};
std::vector<Raised> raised;

void record(QAccessibleEvent* event) {
    if (event->type() != QAccessible::ValueChanged && event->type() != QAccessible::Alert) return;
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    raised.push_back({event->type(), event->object()->objectName(), value});
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The widgets Tab visits in a window, from its first one, as Qt picks them.
QList<QWidget*> tab_chain(QWidget* window) {
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            w->window() == window)
            chain << w;
    return chain;
}

} // namespace

class AccessibilityTest : public AppTest {
    Q_OBJECT

    QLabel* label(const char* name) { return app->main_window().findChild<QLabel*>(name); }
    void choose_language(const char* action) {
        trigger(action);
        app->render();
    }

private slots:
    void initTestCase() {
        // As a screen reader on the bus would: events are raised only then.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(record);
    }
    void init() {
        start_fresh();
        raised.clear();
    }
    void cleanup() { app.reset(); }

    void keys_are_named_by_caption_or_spoken_name_and_described_by_tooltip_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QStringList>("expected"); // object name, then its accessible name
        QTest::newRow("Italian") << "ita" << 0
                                 << QStringList{"potenza",    "y elevato alla x",
                                                "inverso",    "reciproco",
                                                "radice",     "radice quadrata",
                                                "x_y",        "scambia x e y",
                                                "CancUno",    "cancella l'ultimo carattere",
                                                "PercTot",    "percentuale sul totale",
                                                "DiffPerc",   "variazione percentuale",
                                                "CancT",      "cancella i movimenti",
                                                "Command1_7", "7"};
        QTest::newRow("English") << "eng" << 200
                                 << QStringList{"potenza",    "y to the power x",
                                                "inverso",    "reciprocal",
                                                "radice",     "square root",
                                                "x_y",        "swap x and y",
                                                "CancUno",    "delete last character",
                                                "PercTot",    "percent of total",
                                                "DiffPerc",   "percent change",
                                                "CancT",      "clear the movements",
                                                "Command1_7", "7"};
    }
    void keys_are_named_by_caption_or_spoken_name_and_described_by_tooltip() {
        QFETCH(QString, language);
        QFETCH(int, offset);
        QFETCH(QStringList, expected);
        choose_language(language.toLatin1().constData());
        MainWindow& window = app->main_window();
        for (qsizetype i = 0; i < expected.size(); i += 2) {
            auto* key = window.findChild<QPushButton*>(expected[i]);
            QVERIFY2(key, qPrintable(expected[i]));
            QCOMPARE(accessible(key)->text(QAccessible::Name), expected[i + 1]);
        }
        for (QPushButton* key : window.findChildren<QPushButton*>()) {
            const QString what = key->objectName();
            QAccessibleInterface* iface = accessible(key);
            QCOMPARE(iface->role(), QAccessible::Button);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
            // A symbol caption is never what is spoken.
            const QByteArray caption = key->text().toUtf8();
            if (!spoken_caption({caption.constData(), size_t(caption.size())},
                                static_cast<Language>(offset / 200))
                     .empty())
                QVERIFY2(name != QString(key->text()).remove('&'), qPrintable(what));
            QCOMPARE(iface->text(QAccessible::Description), key->toolTip());
            QVERIFY2(!key->toolTip().isEmpty(), qPrintable(what));
            QVERIFY(iface->text(QAccessible::Value).isEmpty());
        }
        QAccessibleInterface* display = accessible(label("visualizzatore"));
        QCOMPARE(display->role(), QAccessible::StaticText);
        QCOMPARE(display->text(QAccessible::Name), QString("Display")); // the same word in both
        QCOMPARE(display->text(QAccessible::Value), label("visualizzatore")->text());
        QVERIFY(!display->text(QAccessible::Value).isEmpty());
        QCOMPARE(display->textInterface()->text(0, display->textInterface()->characterCount()),
                 label("visualizzatore")->text());
        for (const char* name : {"movimento", "fin_data", "fin_n", "controll"}) {
            QAccessibleInterface* iface = accessible(label(name));
            QCOMPARE(iface->text(QAccessible::Name), label(name)->toolTip());
            QCOMPARE(iface->text(QAccessible::Value), label(name)->text());
        }
    }

    void the_names_follow_a_language_switch() {
        auto* key = app->main_window().findChild<QPushButton*>("potenza");
        choose_language("deu");
        QCOMPARE(accessible(key)->text(QAccessible::Name), QString("y hoch x"));
        QCOMPARE(accessible(label("visualizzatore"))->text(QAccessible::Name), QString("Anzeige"));
        choose_language("spa");
        QCOMPARE(accessible(key)->text(QAccessible::Name), QString("y elevado a x"));
        QCOMPARE(accessible(label("visualizzatore"))->text(QAccessible::Name), QString("Pantalla"));
    }

    void a_key_that_changes_x_raises_one_event_with_the_new_x() {
        const auto display_events = [] {
            std::vector<Raised> events;
            for (const Raised& r : raised)
                if (r.object == "visualizzatore") events.push_back(r);
            raised.clear();
            return events;
        };
        press("Command1_7");
        auto events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].type, QAccessible::ValueChanged);
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        QVERIFY(events[0].value.contains('7'));

        press("entra"); // 7 entered is shown in the display's format
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        press("entra"); // the same X again: nothing new to say
        QCOMPARE(display_events().size(), size_t(0));

        press("Command1_2");
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QVERIFY(events[0].value.contains('2'));

        // An error is announced as its message.
        press("clx");
        display_events();
        press("inverso");
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        QVERIFY2(!events[0].value.contains(QRegularExpression("^[0-9., ]*$")),
                 qPrintable(events[0].value));
    }

    void tab_moves_through_the_complex_window_in_reading_order() {
        press("complessi");
        QWidget* window = app->complex_window();
        QVERIFY(window);
        const QList<QWidget*> chain = tab_chain(window);
        QVERIFY2(chain.size() > 20, qPrintable(QString::number(chain.size())));
        for (qsizetype i = 1; i < chain.size(); ++i) {
            const QPoint before = chain[i - 1]->mapTo(window, QPoint());
            const QPoint after = chain[i]->mapTo(window, QPoint());
            const bool same_row =
                std::abs(after.y() - before.y()) <= window->fontMetrics().height() / 2;
            QVERIFY2(same_row ? after.x() > before.x() : after.y() > before.y(),
                     qPrintable(chain[i - 1]->objectName() + " then " + chain[i]->objectName()));
        }
        // Every field and option is on the way, each with a name.
        for (const char* name : {"vettore", "angolo", "Option1", "Option2", "Check1", "entra"}) {
            QWidget* widget = window->findChild<QWidget*>(name);
            QVERIFY2(widget && (chain.contains(widget) || !widget->isVisibleTo(window)), name);
            QVERIFY2(!accessible(widget)->text(QAccessible::Name).isEmpty(), name);
        }
        QAccessibleInterface* level = accessible(window->findChild<QLabel*>("stac0x"));
        QCOMPARE(level->text(QAccessible::Name), QString("Livello 0, il modulo"));
        QCOMPARE(level->text(QAccessible::Value), window->findChild<QLabel*>("stac0x")->text());
    }

    void tab_moves_through_the_print_dialog_in_reading_order() {
        QStringList order;
        on_next_modal<QDialog>([&order](QDialog* dialog) {
            for (QWidget* widget : tab_chain(dialog))
                order << widget->objectName();
            dialog->reject();
        });
        press("stampa");
        QTRY_VERIFY(!order.isEmpty());
        QCOMPARE(order, (QStringList{"Intest", "ordina", "OK", "schermo", "annulla"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
