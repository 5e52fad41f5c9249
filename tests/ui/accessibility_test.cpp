// What a screen reader learns of the windows through Qt's accessibility: each
// main-window key's name, role and description and the display's value, in
// Italian and English; the one text change a key raises when it changes X, an
// error among them, and the words the announcement says; and the Tab order of
// the main and complex windows and of the print dialog.
#include <QtTest>

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// One recorded accessibility event: its type, the objectName of the object it came from, and a
// value. The value is the inserted text for a text update, the new value as a string for a value
// change, and empty for an alert or a show.
struct Raised {
    QAccessible::Event type;
    QString object;
    QString value;
};
// Filled by record for the whole run. init empties it, and the tests' helper lambdas empty it
// after each read, so every read sees only the events raised since the last one.
std::vector<Raised> raised;

// The update handler installed in initTestCase. Events other than these four types return here and
// are never stored.
void record(QAccessibleEvent* event) {
    if (event->type() != QAccessible::TextUpdated && event->type() != QAccessible::ValueChanged &&
        event->type() != QAccessible::Alert && event->type() != QAccessible::ObjectShow)
        return;
    QString value;
    // Each static_cast below is guarded by the type test just before it, so it only runs on the
    // matching event class.
    if (event->type() == QAccessible::TextUpdated)
        value = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    raised.push_back({event->type(), event->object()->objectName(), value});
}

// The tests use the result without a null check, so every widget passed here must exist.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The widgets Tab visits in a window, from its first one, as Qt picks them.
QList<QWidget*> tab_chain(QWidget* window) {
    QList<QWidget*> chain;
    // Qt's focus chain is circular, so the walk starts after the window and stops when it comes
    // back to it. A widget counts only if it takes Tab focus, is visible within the window, is
    // enabled and belongs to this top-level window rather than another one in the chain.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) && w->isEnabled() &&
            w->window() == window)
            chain << w;
    return chain;
}

// The visible buttons and fields of a window that Tab never reaches.
QStringList unreached(QWidget* window) {
    // Only push buttons, tool buttons, check boxes and line edits are checked here; labels reached
    // by Tab are tested by name elsewhere.
    const QList<QWidget*> chain = tab_chain(window);
    QStringList missed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w)) continue;
        if (w->isVisibleTo(window) && w->isEnabled() && !chain.contains(w))
            missed << w->objectName();
    }
    return missed;
}

// The access letters that two captions of one place share: the keys and menu
// titles of a window, or the items of one menu. Each clash as "letter: caption, caption".
QStringList clashes(const QString& place, const QStringList& captions) {
    // A QMap keeps the letters sorted, so the clashes come out in letter order and the failure
    // message is stable.
    QMap<QString, QStringList> by_letter;
    for (const QString& caption : captions) {
        // mnemonic gives Alt plus the letter after the '&' and an empty sequence when there is
        // none. For example, "i&ndietro" and "&note" both give Alt+N, and in window "Form1" they
        // become "Form1 Alt+N: i&ndietro, &note".
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        if (!letter.isEmpty()) by_letter[letter.toString()] << caption;
    }
    QStringList found;
    for (auto it = by_letter.cbegin(); it != by_letter.cend(); ++it)
        if (it.value().size() > 1) found << place + " " + it.key() + ": " + it.value().join(", ");
    return found;
}

// A window's visible buttons and its visible menu-bar titles share one set of letters, because Alt
// reaches both. Each menu's items are checked as a separate place named "window/menu".
QStringList window_clashes(QWidget* window, QMenuBar* bar) {
    QStringList captions;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window)) captions << button->text();
    for (QAction* title : bar->actions())
        if (title->isVisible()) captions << title->text();
    QStringList found = clashes(window->objectName(), captions);
    // findChildren searches recursively, so menus nested below the bar's own menus are checked
    // too. Separators are left out because they carry no caption.
    for (QMenu* menu : bar->findChildren<QMenu*>()) {
        QStringList items;
        for (QAction* item : menu->actions())
            if (item->isVisible() && !item->isSeparator()) items << item->text();
        found << clashes(window->objectName() + "/" + menu->objectName(), items);
    }
    return found;
}

} // namespace

// Each test starts a fresh program in init and destroys it in cleanup, so no window, language or
// stored setting carries over between tests.
class AccessibilityTest : public AppTest {
    Q_OBJECT

    QLabel* label(const char* name) { return app->main_window().findChild<QLabel*>(name); }
    // The language action is triggered by its object name, then the app renders, so the names and
    // captions read next belong to the new language.
    void choose_language(const char* action) {
        trigger(action);
        app->render();
    }

private slots:
    // Runs once per run. The platform's accessibility is switched on through Qt's private
    // integration API, and the handler stays installed until the run ends.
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
        // Emptied after the start, so events raised while the main window first appears never
        // count in a test.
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
        // Every push button of the main window must have the Button role, a non-blank name, a
        // tooltip that is also its description, and no value.
        for (QPushButton* key : window.findChildren<QPushButton*>()) {
            const QString what = key->objectName();
            QAccessibleInterface* iface = accessible(key);
            QCOMPARE(iface->role(), QAccessible::Button);
            const QString name = iface->text(QAccessible::Name);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what));
            // A symbol caption is never what is spoken.
            const QByteArray caption = key->text().toUtf8();
            // The caption is passed as UTF-8 bytes with their length. When the row's language has
            // a spoken form for it, the name must differ from the caption with its '&' removed, so
            // the symbol itself is not the name.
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
        // The text interface, read from 0 to characterCount, must give the whole display text, so
        // a reader moving through the text gets the same string as the value.
        QCOMPARE(display->textInterface()->text(0, display->textInterface()->characterCount()),
                 label("visualizzatore")->text());
        // The strip labels take their name from the tooltip and their value from what they show.
        for (const char* name : {"movimento", "fin_data", "fin_n", "controll"}) {
            QAccessibleInterface* iface = accessible(label(name));
            QCOMPARE(iface->text(QAccessible::Name), label(name)->toolTip());
            QCOMPARE(iface->text(QAccessible::Value), label(name)->text());
        }
    }

    void the_names_follow_a_language_switch() {
        // The key is looked up once before both switches, so the same widget must report a new
        // name after each language change.
        auto* key = app->main_window().findChild<QPushButton*>("potenza");
        choose_language("deu");
        QCOMPARE(accessible(key)->text(QAccessible::Name), QString("y hoch x"));
        QCOMPARE(accessible(label("visualizzatore"))->text(QAccessible::Name), QString("Anzeige"));
        choose_language("spa");
        QCOMPARE(accessible(key)->text(QAccessible::Name), QString("y elevado a x"));
        QCOMPARE(accessible(label("visualizzatore"))->text(QAccessible::Name), QString("Pantalla"));
    }

    void a_key_that_changes_x_raises_one_event_with_the_new_x() {
        // Keeps the display's events since the last call and empties raised, so each check counts
        // only what the last key caused.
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
        // A text change: Qt's bridge to the desktop's bus drops a value change
        // from an object without a numeric value.
        QCOMPARE(events[0].type, QAccessible::TextUpdated);
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        QVERIFY(events[0].value.contains('7'));

        press("entra"); // 7 entered is shown in the display's format
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        // Pressing enter again leaves X as it was, and no event may be raised for it.
        press("entra"); // the same X again: nothing new to say
        QCOMPARE(display_events().size(), size_t(0));

        press("Command1_2");
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QVERIFY(events[0].value.contains('2'));

        // An error is announced as its message.
        press("clx");
        // Called only to drop the events that clx raised.
        display_events();
        press("inverso");
        events = display_events();
        QCOMPARE(events.size(), size_t(1));
        QCOMPARE(events[0].value, label("visualizzatore")->text());
        // The pattern matches text made only of digits, dots, commas and spaces, including empty
        // text. An error value must therefore contain some other character, which is the sign of a
        // message.
        QVERIFY2(!events[0].value.contains(QRegularExpression("^[0-9., ]*$")),
                 qPrintable(events[0].value));
    }

    void the_announcement_says_the_result_or_the_refusal() {
        // Collects the words that "annuncio" inserted and whether it raised a show. Words without
        // a show come back as "(not shown)", and no words come back as an empty list either way.
        const auto said = [] {
            QStringList words;
            bool shown = false;
            for (const Raised& r : raised) {
                if (r.object != "annuncio") continue;
                if (r.type == QAccessible::TextUpdated) words << r.value;
                shown = shown || r.type == QAccessible::ObjectShow;
            }
            raised.clear();
            // Words that never showed would never be spoken.
            return shown || words.isEmpty() ? words : QStringList{"(not shown)"};
        };
        // Kept so the test can check at the end that an announcement does not take the focus.
        QWidget* focus = QApplication::focusWidget();
        for (const char* key : {"Command1_1", "Command1_2"})
            press(key);
        QCOMPARE(said(), QStringList{}); // the keys echo themselves
        press("entra");
        // With the Italian separators from start_fresh, the 12 that was entered is said as
        // "12,00".
        QCOMPARE(said(), QStringList{"12,00"});
        press("Command1_3");
        press("addizione");
        // 12 + 3 entered gives 15, said and shown as "15,00".
        QCOMPARE(said(), QStringList{"15,00"});
        QCOMPARE(label("visualizzatore")->text(), QString("15,00"));
        press("clx");
        said();
        press("inverso");
        QCOMPARE(said(), QStringList{label("visualizzatore")->text()});
        QCOMPARE(QApplication::focusWidget(), focus);
        QAccessibleInterface* spot = accessible(app->main_window().findChild<QWidget*>("annuncio"));
        QCOMPARE(spot->role(), QAccessible::Notification);
        // The notification widget's name holds the last thing said, which here is the error shown
        // on the display.
        QCOMPARE(spot->text(QAccessible::Name), label("visualizzatore")->text());
    }

    void the_keypad_is_a_panel_of_the_window() {
        MainWindow& window = app->main_window();
        QCOMPARE(accessible(&window)->role(), QAccessible::Window);
        QCOMPARE(accessible(&window)->text(QAccessible::Name), window.windowTitle());
        auto* key = window.findChild<QPushButton*>("Command1_7");
        // Every widget between key 7 and the window must be a Grouping. If the key's parent were
        // the window itself, the loop would check nothing.
        for (QWidget* up = key->parentWidget(); up != &window; up = up->parentWidget())
            QCOMPARE(accessible(up)->role(), QAccessible::Grouping);
    }

    void tab_reaches_the_display_and_the_strip_read_only() {
        MainWindow& window = app->main_window();
        const QList<QWidget*> chain = tab_chain(&window);
        for (const char* name : {"visualizzatore", "movimento", "fin_data", "fin_n"}) {
            QVERIFY2(chain.contains(label(name)), name);
            QVERIFY2(accessible(label(name))->state().readOnly, name);
        }
        // unreached is called a second time only to build the failure message.
        QVERIFY2(unreached(&window).isEmpty(), qPrintable(unreached(&window).join(", ")));
        // Typed on the display, a key still works, and the focus stays to read the result.
        label("visualizzatore")->setFocus();
        // The "4" and Return go to the focused display label, and the result 4,00 must be shown
        // without the focus leaving it.
        QTest::keyClicks(label("visualizzatore"), "4");
        QTest::keyClick(label("visualizzatore"), Qt::Key_Return);
        QCOMPARE(label("visualizzatore")->text(), QString("4,00"));
        QCOMPARE(QApplication::focusWidget(), label("visualizzatore"));
    }

    void f10_opens_the_menus_and_esc_closes_the_complex_calculator() {
        MainWindow& main = app->main_window();
        QTest::keyClick(main.entra(), Qt::Key_F10);
        // actions().value(0) gives null when the bar has no titles, so the comparison also fails
        // on an empty bar.
        QCOMPARE(main.menuBar()->activeAction(), main.menuBar()->actions().value(0));
        // The popup opens through the event loop, so QTRY waits for it. It is closed before the
        // next key so the key reaches the window.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
        // In the main window Esc stays the stack's Down key.
        QTest::keyClick(main.entra(), Qt::Key_Escape);
        QVERIFY(main.isVisible());

        press("complessi");
        ComplexCalculatorWindow* complex = app->complex_window();
        QVERIFY(complex && complex->isVisible());
        QTest::keyClick(complex->field(OperandField::vettore), Qt::Key_F10);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QApplication::activePopupWidget()->close();
        // Unlike the main window, the complex window hides on Esc.
        QTest::keyClick(complex->field(OperandField::vettore), Qt::Key_Escape);
        QVERIFY(!complex->isVisible());
    }

    void the_colour_fields_are_named_by_their_labels() {
        QStringList names;
        // The handler is set before the dialog opens. Its polling timer then runs inside the
        // dialog's exec, reads the line edits' names and rejects the dialog, so trigger returns.
        on_next_modal<QDialog>([&names](QDialog* dialog) {
            for (QLineEdit* field : dialog->findChildren<QLineEdit*>())
                names << accessible(field)->text(QAccessible::Name);
            dialog->reject();
        });
        trigger("sfo");
        QTRY_COMPARE(names.size(), 6);
        // Sorted so the check does not depend on the order of the dialog's children.
        names.sort();
        QCOMPARE(names,
                 (QStringList{"Blu", "Luminosità", "Rosso", "Saturazione", "Tonalità", "Verde"}));
    }

    void no_two_captions_share_an_access_letter() {
        QStringList found;
        for (const LanguageInfo& info : interface_languages) {
            choose_language(std::string(info.menu_item).c_str());
            MainWindow& main = app->main_window();
            found << window_clashes(&main, main.menuBar());
            press("complessi");
            ComplexCalculatorWindow* complex = app->complex_window();
            QVERIFY(complex);
            found << window_clashes(complex, complex->menuBar());
            // Closed so that pressing "complessi" in the next language shows the window in that
            // language.
            complex->close();
        }
        // Captions the calculator has always had, whose letters its keyboard map
        // names: Alt on a shared letter moves the focus between the two keys.
        for (const char* kept : {"Form1 Alt+N: i&ndietro, &note", "Form1 Alt+Z: de&z, &Zelto"})
            found.removeOne(kept);
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    }

    void tab_moves_through_the_complex_window_in_reading_order() {
        press("complessi");
        QWidget* window = app->complex_window();
        QVERIFY(window);
        const QList<QWidget*> chain = tab_chain(window);
        // A chain this long shows that the order checks below ran over the real window and not
        // over a near-empty one.
        QVERIFY2(chain.size() > 20, qPrintable(QString::number(chain.size())));
        for (qsizetype i = 1; i < chain.size(); ++i) {
            const QPoint before = chain[i - 1]->mapTo(window, QPoint());
            const QPoint after = chain[i]->mapTo(window, QPoint());
            // Two widgets count as one row when their tops differ by at most half the font height.
            // For example, with a height of 16, tops at y 100 and 106 are one row, so x must grow;
            // a widget at y 110 starts a new row, so y must grow.
            const bool same_row =
                std::abs(after.y() - before.y()) <= window->fontMetrics().height() / 2;
            QVERIFY2(same_row ? after.x() > before.x() : after.y() > before.y(),
                     qPrintable(chain[i - 1]->objectName() + " then " + chain[i]->objectName()));
        }
        // Every field and option is on the way, each with a name.
        for (const char* name :
             {"vettore", "angolo", "Option1", "Option2", "Check1", "entra", "stac0x", "stac0y"}) {
            QWidget* widget = window->findChild<QWidget*>(name);
            QVERIFY2(widget && (chain.contains(widget) || !widget->isVisibleTo(window)), name);
            QVERIFY2(!accessible(widget)->text(QAccessible::Name).isEmpty(), name);
        }
        QVERIFY2(unreached(window).isEmpty(), qPrintable(unreached(window).join(", ")));
        QAccessibleInterface* level = accessible(window->findChild<QLabel*>("stac0x"));
        // The level label's name is in Italian because the test runs in the default language.
        QCOMPARE(level->text(QAccessible::Name), QString("Livello 0, il modulo"));
        QCOMPARE(level->text(QAccessible::Value), window->findChild<QLabel*>("stac0x")->text());
    }

    void tab_moves_through_the_print_dialog_in_reading_order() {
        QStringList order;
        // The callback records the dialog's Tab order by object name, then rejects the dialog so
        // the press returns.
        on_next_modal<QDialog>([&order](QDialog* dialog) {
            for (QWidget* widget : tab_chain(dialog))
                order << widget->objectName();
            dialog->reject();
        });
        press("stampa");
        QTRY_VERIFY(!order.isEmpty());
        // The exact list also asserts that nothing else in the dialog takes Tab focus.
        QCOMPARE(order, (QStringList{"Intest", "ordina", "OK", "schermo", "annulla"}));
    }
};

// QTEST_MAIN builds the application object and runs the private slots, feeding each _data slot's
// rows to its test of the same name.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
