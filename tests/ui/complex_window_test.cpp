// The complex-number window driven as a user drives it: opened with C/V,
// numbers typed into its fields, keys clicked, sizes and captions.
#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include <complex>

#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"
#include "ui/calc/main_window.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/complex/complex_layout.h"

#include "app_test.h"
#include "menu_outline.h"

using namespace zelto;
using namespace zelto::testing;

// Each test starts with start_fresh() and ends with stop(). window() and calc() ask the app on
// every call, so they follow the current window and complex stack across closing and reopening.
class ComplexWindowTest : public AppTest {
    Q_OBJECT

    ComplexCalculatorWindow* window() const { return app->complex_window(); }
    const ComplexCalc& calc() const { return app->complex_state().calc; }

    // Opens the window through the main window's complessi button and waits until it is the active
    // window, so the keys and clicks that follow reach it.
    void open() {
        QTest::mouseClick(app->main_window().findChild<QPushButton*>("complessi"), Qt::LeftButton);
        QVERIFY(window() && window()->isVisible());
        // The click on C/V may have activated the main window after the new one.
        window()->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == window());
    }
    void click(const char* name) {
        auto* button = window()->findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        // Requiring a visible button keeps a test from pressing a key that altro has swapped out
        // of view.
        QVERIFY2(button->isVisible(), name);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void choose(const char* option) {
        auto* button = window()->findChild<QRadioButton*>(option);
        QVERIFY2(button, option);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QLineEdit* field(const char* name) const { return window()->findChild<QLineEdit*>(name); }
    // Clicks into a field, types the text over its selection and stays there.
    void type(const char* name, const QString& text) {
        QLineEdit* edit = field(name);
        QVERIFY2(edit && edit->isVisible(), name);
        // Focusing with the tab reason and then calling selectAll leaves the whole text selected,
        // so the keystrokes replace it.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Tab leaves the field for the next control.
    void leave(const char* name) { QTest::keyClick(field(name), Qt::Key_Tab); }
    // Returns the caption of a named QLabel, such as the stack labels stac0x to stac7x and stac0y
    // to stac7y.
    QString label(const QString& name) const { return window()->findChild<QLabel*>(name)->text(); }

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    // A fresh window starts in polar entry (Option1). It shows vettore and angolo with the focus
    // in vettore, hides reale, and leaves all eight labels stac0x to stac7x empty.
    void c_v_opens_an_empty_polar_window() {
        open();
        QCOMPARE(window()->windowTitle(), QString("Calcolo con numeri complessi"));
        QVERIFY(window()->findChild<QRadioButton*>("Option1")->isChecked());
        QVERIFY(field("vettore")->isVisible() && field("angolo")->isVisible());
        QVERIFY(!field("reale")->isVisible() && label("ics").isEmpty());
        QVERIFY(field("vettore")->hasFocus());
        for (int i = 0; i < 8; ++i)
            QVERIFY(label(QString("stac%1x").arg(i)).isEmpty());
    }

    void typing_lifts_once_and_leaving_a_field_commits() {
        open();
        // Entering 2, entra, 3 and then somma leaves 5 at level 0, shown as "5,00".
        type("vettore", "2");
        click("entra");
        type("vettore", "3");
        click("somma");
        QCOMPARE(calc().cplx_modulus[0], 5.0);
        QCOMPARE(label("stac0x"), QString("5,00"));
        // The result is armed: the first keystroke pushes it, the next ones do not.
        QVERIFY(field("vettore")->hasFocus());
        // Typing 7 pushes the 5 to level 1 and shows "7" unformatted. The 5 typed next makes the
        // entry "75", which is committed as 75 only when Tab leaves the field.
        type("vettore", "7");
        QCOMPARE(calc().cplx_modulus[1], 5.0);
        QCOMPARE(label("stac0x"), QString("7"));
        QTest::keyClicks(field("vettore"), "5");
        QCOMPARE(calc().cplx_modulus[1], 5.0);
        QCOMPARE(calc().cplx_modulus[2], 0.0); // a second lift would have copied the 5
        QCOMPARE(calc().cplx_modulus[0], 5.0); // not taken over yet
        leave("vettore");
        QCOMPARE(calc().cplx_modulus[0], 75.0);
        QCOMPARE(label("stac0x"), QString("75,00"));
    }

    // A number wider than its field shows its first digits, in the field with
    // the focus (its text selected) and in the others: the cursor stays at 0.
    void a_long_number_shows_its_beginning() {
        // The decimals are set on the app state before open(). After entra, the cursor check runs
        // on both fields.
        app->state().calc.decimals = 4;
        open();
        type("vettore", "1234.5678");
        type("angolo", "180.2445");
        click("entra");
        for (const char* name : {"vettore", "angolo"}) {
            QLineEdit* edit = field(name);
            // The cursor at 0 keeps the first characters in view, however narrow the font.
            QVERIFY2(!edit->text().isEmpty(), name);
            QCOMPARE(edit->cursorPosition(), 0);
        }
        QVERIFY(field("vettore")->hasFocus());
        QCOMPARE(field("vettore")->selectedText(), field("vettore")->text());
    }

    void cartesian_entry_and_the_user_s_products() {
        open();
        // Option2 switches to cartesian entry: reale gets the focus, and vettore hides while its
        // label vet stays. Typing 3 and 4 stores the polar form, modulus 5 and angle atan2(4, 3)
        // in degrees, about 53.13, with π taken as 4·atan(1).
        choose("Option2");
        QVERIFY(field("reale")->hasFocus());
        QVERIFY(!field("vettore")->isVisible() && window()->findChild<QLabel*>("vet")->isVisible());
        type("reale", "3");
        leave("reale");
        type("immaginario", "4");
        leave("immaginario");
        QCOMPARE(calc().cplx_modulus[0], 5.0);
        QCOMPARE(calc().cplx_angle[0], std::atan2(4.0, 3.0) * 180 / (4 * std::atan(1.0)));
        click("entra");
        type("reale", "1");
        type("immaginario", "-2");
        click("moltiplicazione");
        // (3 + 4i)(1 - 2i) = 11 - 2i
        QCOMPARE(label("stac0x"), QString("11,00"));
        QCOMPARE(label("stac0y"), QString("-2,00"));
        QCOMPARE(field("reale")->text(), QString("11,00"));

        type("reale", "1");
        type("immaginario", "1");
        click("Command1_0");
        // sin(1 + i) = sin 1 cosh 1 + i cos 1 sinh 1 ≈ 1.2985 + 0.6350i, shown rounded as "1,30"
        // and "0,63". The stored modulus and angle must convert back to it within 1e-13.
        const std::complex<double> sine = std::sin(std::complex<double>(1, 1));
        QCOMPARE(label("stac0x"), QString("1,30"));
        QCOMPARE(label("stac0y"), QString("0,63"));
        const double r = 4 * std::atan(1.0) / 180;
        QVERIFY(std::abs(calc().cplx_modulus[0] * std::cos(calc().cplx_angle[0] * r) -
                         sine.real()) < 1e-13);
        QVERIFY(std::abs(calc().cplx_modulus[0] * std::sin(calc().cplx_angle[0] * r) -
                         sine.imag()) < 1e-13);
    }

    void degrees_minutes_seconds_follow_the_angle() {
        open();
        type("angolo", "30.51");
        leave("angolo");
        // 30.51 degrees is 30° plus 0.51 · 60 = 30.6 minutes, that is 30' plus 0.6 · 60 = 36".
        // Check1 replaces angolo with the gradi, primi and secondi boxes showing those parts.
        QTest::mouseClick(window()->findChild<QCheckBox*>("Check1"), Qt::LeftButton);
        QVERIFY(!field("angolo")->isVisible());
        QCOMPARE(field("gradi")->text(), QString("30"));
        QCOMPARE(field("primi")->text(), QString("30"));
        QCOMPARE(field("secondi")->text(), QString("36"));
        // Typing 45, 30 and 0 commits 45 + 30 / 60 = 45.5 degrees once Tab leaves secondi.
        type("gradi", "45");
        type("primi", "30");
        type("secondi", "0");
        leave("secondi");
        QCOMPARE(calc().cplx_angle[0], 45.5);
        QCOMPARE(label("stac0y"), QString("45,50"));
        QCOMPARE(field("secondi")->text(), QString("0"));
    }

    void a_refusal_shows_its_message_and_keeps_the_stack() {
        open();
        // Entering 5, entra, 0 and then divisione raises "Divisione per zero". The box is read and
        // accepted in the modal callback, and the stack keeps 5 at level 1 and 0 at level 0.
        type("vettore", "5");
        click("entra");
        type("vettore", "0");
        auto shown = std::make_shared<QString>();
        on_next_modal<QMessageBox>([shown](QMessageBox* box) {
            *shown = box->text();
            box->accept();
        });
        click("divisione");
        QCOMPARE(*shown, QString("Divisione per zero"));
        QCOMPARE(calc().cplx_modulus[1], 5.0);
        QCOMPARE(calc().cplx_modulus[0], 0.0);
    }

    // After entra the real part keeps the focus with its text selected; the
    // first click into it, wherever it lands, selects the text again, so that
    // typing replaces it; the second click places the cursor.
    void a_first_click_into_a_field_selects_its_whole_text() {
        open();
        choose("Option2");
        type("reale", "3");
        leave("reale");
        type("immaginario", "4");
        leave("immaginario");
        click("entra");
        // The user's click comes after the window has settled with the real
        // part focused and selected.
        QVERIFY(field("reale")->hasFocus());
        QTest::qWait(20);
        // Clicks 3 pixels from the left edge and waits with QTRY until the whole text is selected,
        // so the next keystrokes replace it: "3" becomes "1".
        const auto click_in_front = [this](const char* name) {
            QLineEdit* edit = field(name);
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
            QTRY_COMPARE(edit->selectedText(), edit->text());
        };
        click_in_front("reale");
        QTest::keyClicks(field("reale"), "1");
        QCOMPARE(field("reale")->text(), QString("1"));
        click_in_front("immaginario");
        QTest::keyClicks(field("immaginario"), "-2");
        click("moltiplicazione");
        // (3 + 4i)(1 - 2i) = 11 - 2i
        QCOMPARE(label("stac0x"), QString("11,00"));
        QCOMPARE(label("stac0y"), QString("-2,00"));

        QLineEdit* real = field("reale");
        click_in_front("reale");
        // A second click near the right edge clears the selection and puts the cursor at the end
        // of the text. processEvents lets that click finish before the checks.
        QTest::mouseClick(real, Qt::LeftButton, {}, QPoint(real->width() - 3, real->height() / 2));
        QCoreApplication::processEvents();
        QVERIFY(!real->hasSelectedText());
        QCOMPARE(real->cursorPosition(), real->text().size());
    }

    // The message of a refusal opens over the complex window, whose key caused
    // it, and the focus goes back there: the main window stays behind.
    void a_message_of_the_complex_window_opens_over_it() {
        open();
        type("vettore", "0");
        // A 50 ms timer reads the parent of the open modal box and accepts the box. The parent is
        // kept in a QPointer, which reads null if that widget is deleted before the checks.
        auto owner = std::make_shared<QPointer<QWidget>>();
        QTimer::singleShot(50, [owner] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                *owner = box->parentWidget();
                box->accept();
            }
        });
        click("inverso");
        QVERIFY(!owner->isNull());
        // The owner must belong to the complex window, and after the box closes the focus must
        // come back to that window.
        QCOMPARE((*owner)->window(), static_cast<QWidget*>(window()));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window()));
    }

    void more_swaps_the_function_columns() {
        open();
        // Command1_0 and Command1_16 share one geometry. Each altro click swaps which of the two
        // is visible, while Command1_2 stays shown.
        auto* sine = window()->findChild<QPushButton*>("Command1_0");
        auto* secant = window()->findChild<QPushButton*>("Command1_16");
        QVERIFY(sine->isVisible() && !secant->isVisible());
        QCOMPARE(secant->geometry(), sine->geometry());
        click("altro");
        QVERIFY(!sine->isVisible() && secant->isVisible());
        QVERIFY(window()->findChild<QPushButton*>("Command1_2")->isVisible());
        click("altro");
        QVERIFY(sine->isVisible() && !secant->isVisible());
    }

    void compact_and_minimized_sizes_and_their_flags() {
        open();
        // piccolo toggles the compact size: 3960 twips and more than 150 pixels shorter, then back
        // to 7330. ingombro shrinks the window to the menu bar's height, 630 twips, and then back
        // to 7365.
        const int bar = window()->menuBar()->height();
        const int full = window()->height();
        QTest::mouseClick(window()->findChild<QPushButton*>("piccolo"), Qt::LeftButton);
        QCOMPARE(app->complex_state().height_twips, 3960);
        QVERIFY(window()->height() < full - 150);
        QVERIFY(window()->findChild<QLineEdit*>("vettore")->isVisible());
        QTest::mouseClick(window()->findChild<QPushButton*>("piccolo"), Qt::LeftButton);
        QCOMPARE(app->complex_state().height_twips, 7330);
        QCOMPARE(window()->height(), full + 1); // the frame one pixel lower than designed
        window()->findChild<QAction*>("ingombro")->trigger();
        QCOMPARE(app->complex_state().height_twips, 630);
        QCOMPARE(window()->height(), bar);
        window()->findChild<QAction*>("ingombro")->trigger();
        QCOMPARE(app->complex_state().height_twips, 7365);

        // Closed compact, it opens compact again.
        QTest::mouseClick(window()->findChild<QPushButton*>("piccolo"), Qt::LeftButton);
        // Closing while compact through esci stores picc_c x as "-1", piccom x as "0" and a
        // non-empty CC_vert. open() then restores 3960 twips and a frame top of 0.
        click("esci");
        QVERIFY(!window()->isVisible());
        QCOMPARE(stored_position("picc_c", "x"), QString("-1"));
        QCOMPARE(stored_position("piccom", "x"), QString("0"));
        QVERIFY(!stored_position("CC_vert", "").isEmpty());
        open();
        QCOMPARE(app->complex_state().height_twips, 3960);
        QCOMPARE(app->complex_state().frame_top_twips, 0);
    }

    void every_control_stands_where_the_layout_puts_it() {
        open();
        namespace cl = complex_layout;
        // Compares a widget's pixel geometry with twips_rect of its place. Names arrive as
        // string_view and are converted using their length, since a view carries no terminator.
        const auto expect_at = [this](std::string_view name, const layout::Place& p) {
            const QString object_name =
                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
            const auto* widget = window()->findChild<QWidget*>(object_name);
            QVERIFY2(widget, qPrintable(object_name));
            QCOMPARE(widget->geometry(), twips_rect(p.left, p.top, p.width, p.height));
        };
        for (const auto& p : cl::keys)
            expect_at(p.name, p);
        // All 24 function keys are named through cplx_key_info(function_key(k)) and placed by
        // function_place(k), so the keys hidden at open are checked as well.
        for (int k = 0; k < 24; ++k)
            expect_at(cplx_key_info(function_key(k)).object_name, cl::function_place(k));
        for (const auto& p : cl::fields)
            expect_at(p.name, p);
        for (const auto& p : cl::twins)
            expect_at(p.name, p);
        for (const auto& p : cl::marks)
            expect_at(p.name, p);
        for (const auto& p :
             {cl::option_frame, cl::polar_option, cl::cartesian_option, cl::dms_check})
            expect_at(p.name, p);
        expect_at("Frame2", {"", 0, 0, cplx_size::width, cl::stack_height});
        // Each stack level i puts its number label Label(10 - i) with stac{i}x and stac{i}y on one
        // row at level_top(i): level 0 uses Label10 and level 3 uses Label7.
        for (int i = 0; i < ComplexCalc::levels; ++i) {
            const int top = cl::level_top(i);
            const std::string number = "Label" + std::to_string(10 - i);
            expect_at(number, {"", cl::number_left, top, cl::number_width, cl::label_height});
            const std::string x = "stac" + std::to_string(i) + "x";
            expect_at(x, {"", cl::modulus_left, top, cl::label_width, cl::label_height});
            const std::string y = "stac" + std::to_string(i) + "y";
            expect_at(y, {"", cl::angle_left, top, cl::label_width, cl::label_height});
        }
    }

    void menus_hold_their_commands_with_their_check_marks() {
        open();
        // The outlines are compared as whole strings, so any added, dropped or reordered item, or
        // a changed mark, fails the test.
        QCOMPARE(menu_outline(window()->menuBar()), QString("piano> ingombro suono>"));
        QCOMPARE(menu_outline(window()->findChild<QMenu*>("piano")), QString("primo*"));
        QCOMPARE(menu_outline(window()->findChild<QMenu*>("suono")), QString("suo1* suo* suo2*"));
    }

    void captions_follow_the_language() {
        trigger("eng");
        open();
        const std::pair<const char*, const char*> captions[] = {
            {"ultimo", "Last"}, {"Command1_12", "haSi"}, {"Command1_0", "sin"},
            {"copia1", "copy"}, {"incolla1", "paste"},   {"entra", "&enter"},
            {"esci", "e&xit"},  {"altro", "more..."},    {"ric", "Rcl"}};
        // Captions are compared literally, & mnemonic markers included, so each English text after
        // eng must match character for character.
        for (const auto& [name, caption] : captions)
            QCOMPARE(window()->findChild<QPushButton*>(name)->text(), QString(caption));
        QCOMPARE(window()->findChild<QAction*>("suo2")->text(), QString("Sound off"));
        QCOMPARE(window()->findChild<QAction*>("ingombro")->text(), QString("&Minimize"));
        QCOMPARE(window()->findChild<QPushButton*>("x_y")->text(), QString("x-y"));
    }

    void operation_keys_typed_in_a_field_do_the_operation() {
        open();
        type("vettore", "2");
        // Return in the field acts as entra. Letters and blanks are refused, and "+" adds 2 + 3 =
        // 5 at once while level 1 drops to 0.
        QTest::keyClick(field("vettore"), Qt::Key_Return); // Enter presses entra
        type("vettore", "3");
        QTest::keyClicks(field("vettore"), "x a%");
        QCOMPARE(field("vettore")->text(), QString("3")); // letters and blanks refused
        QTest::keyClicks(field("vettore"), "+");
        QCOMPARE(calc().cplx_modulus[0], 5.0);
        QCOMPARE(calc().cplx_modulus[1], 0.0); // the stack dropped
        QCOMPARE(field("vettore")->text(), QString("5,00"));
        QCOMPARE(label("stac0x"), QString("5,00"));
        // After the operation the field is selected: "-" starts a negative number.
        QTest::keyClicks(field("vettore"), "-4*");
        QCOMPARE(calc().cplx_modulus[0], 20.0); // 5 x -4
        QCOMPARE(calc().cplx_angle[0], 180.0);
        QCOMPARE(calc().cplx_modulus[1], 0.0);
    }

    void a_paste_into_a_field_takes_only_a_number() {
        open();
        type("vettore", "7");
        // "12abc" is refused whole, so the field keeps "7". " 1.234,5\n" is accepted and shown as
        // "1234.5", which Tab then commits as 1234.5.
        QApplication::clipboard()->setText("12abc");
        QTest::keyClick(field("vettore"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("vettore")->text(), QString("7"));
        QApplication::clipboard()->setText(" 1.234,5\n");
        field("vettore")->selectAll();
        QTest::keyClick(field("vettore"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("vettore")->text(), QString("1234.5"));
        leave("vettore");
        QCOMPARE(calc().cplx_modulus[0], 1234.5);
        // The paste item of the field's own menu follows the same rule.
        for (const auto& [clip, shown] : {std::pair{"x", "1234.5"}, std::pair{"-7,5", "-7.5"}}) {
            QApplication::clipboard()->setText(clip);
            field("vettore")->setFocus();
            field("vettore")->selectAll();
            // The field's menu is opened by emitting its customContextMenuRequested signal, and
            // the popup callback triggers the paste item and closes the menu. Pasting "x" leaves
            // "1234.5" in place, while "-7,5" gives "-7.5".
            on_next_popup<QMenu>([](QMenu* menu) {
                // Qt's own texts follow the interface language: the item is found by its shortcut.
                const QString paste =
                    '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
                for (QAction* action : menu->actions())
                    if (action->text().endsWith(paste)) action->trigger();
                menu->close();
            });
            emit field("vettore")->customContextMenuRequested(QPoint(4, 4));
            QCOMPARE(field("vettore")->text(), QString(shown));
        }
    }

    void option_buttons_and_the_degrees_box_have_labels_and_tooltips() {
        open();
        for (const char* name : {"Option1_label", "Option2_label", "Check1_label"}) {
            auto* l = window()->findChild<QLabel*>(name);
            QVERIFY2(l && l->isVisible() && !l->text().isEmpty(), name);
        }
        QCOMPARE(label("Option2_label"), QString("cart."));
        QVERIFY(window()->findChild<QRadioButton*>("Option1")->toolTip().startsWith("Inserimento"));
        // Every push button of the window must carry a tooltip, and the object name identifies any
        // button that fails.
        for (auto* key : window()->findChildren<QPushButton*>())
            QVERIFY2(!key->toolTip().isEmpty(), qPrintable(key->objectName()));
        QCOMPARE(window()->findChild<QPushButton*>("somma")->toolTip(),
                 QString("Somma: Y + X; lo stack scende\nTastiera: +"));
        // The language is chosen on the main window; coming back picks it up.
        app->main_window().activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &app->main_window());
        trigger("deu");
        window()->activateWindow();
        QTRY_COMPARE(
            window()->findChild<QPushButton*>("esci")->toolTip(),
            QString("Schlie\u00dft den Rechner f\u00fcr komplexe Zahlen\nTastatur: Alt+X"));
        QCOMPARE(label("Check1_label"), QString("GMS"));
    }
};

QTEST_MAIN(ComplexWindowTest)
#include "complex_window_test.moc"
