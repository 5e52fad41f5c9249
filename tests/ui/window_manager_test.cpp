// What a window manager reads from the program's windows: which ones belong
// above the main window, which ones can be maximised, which ones stay above
// the windows that are on top; and where resumed companions land once the
// main window has its frame.
#include <QtTest>

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include "app_test.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/cashflow/preview_window.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/keymap_window.h"
#include "ui/shell/notes_window.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

// X11 window managers keep a window above another only when it is transient
// for it, which Qt tells them for these kinds of window.
bool kept_above(const QWidget& window, const QWidget& owner) {
    const Qt::WindowType type = window.windowType();
    const bool transient_kind = type == Qt::Tool || type == Qt::Dialog;
    return transient_kind && window.windowHandle() &&
           window.windowHandle()->transientParent() == owner.windowHandle();
}

// A window manager draws a maximise box unless the flags leave it out.
bool offers_maximise(const QWidget& window) {
    const Qt::WindowFlags flags = window.windowFlags();
    return !flags.testFlag(Qt::CustomizeWindowHint) || flags.testFlag(Qt::WindowMaximizeButtonHint);
}

QString name_of(const QWidget* window) {
    return window ? window->objectName() : QString("<none>");
}

} // namespace

class WindowManagerTest : public AppTest {
    Q_OBJECT

    QTemporaryDir dir;

    MainWindow& main() { return app->main_window(); }

    // The modal dialog opened by act: its object name, whether it stays on top
    // and whether it offers a maximise box; then it is closed.
    struct Modal {
        QString name;
        bool on_top = false;
        bool maximise = false;
    };
    Modal next_modal(const std::function<void()>& act) {
        auto seen = std::make_shared<Modal>();
        seen->name = "<no dialog>";
        on_next_modal<QDialog>([seen](QDialog* dialog) {
            seen->name = dialog->objectName().isEmpty() ? dialog->metaObject()->className()
                                                        : dialog->objectName();
            seen->on_top = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            seen->maximise = offers_maximise(*dialog);
            dialog->reject();
        });
        act();
        return *seen;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        QCoreApplication::setOrganizationName("Zelto");
        QCoreApplication::setApplicationName("Zelto");
    }
    void init() {
        waiting = std::make_unique<QObject>();
        start_fresh();
        store_position("cartella", dir.path());
    }
    void cleanup() {
        waiting.reset();
        app.reset();
    }

    // The calendar and the preview, like the other companions, stay above the
    // main window while open, without being above other programs.
    void companions_stay_above_the_main_window() {
        trigger("cal");
        app->register_views().show_preview();
        trigger("tasti");
        app->press(Key::registers_window);
        app->press(Key::memories_window);
        const QList<QWidget*> companions = {app->calendar_window(), app->preview_window(),
                                            app->keymap_window(), app->registers_window(),
                                            app->memories_window()};
        for (QWidget* window : companions) {
            QVERIFY2(window && window->isVisible(), qPrintable(name_of(window)));
            QVERIFY2(kept_above(*window, main()), qPrintable(name_of(window)));
        }
        // The keyboard map alone stays on top of everything, as it always has.
        for (QWidget* window : {companions[0], companions[1], companions[3], companions[4]})
            QVERIFY2(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                     qPrintable(name_of(window)));
    }

    // The arrows move by day across the month's end, Page Down by month, and
    // Return puts the day into the display; Tab enters the grid at one day.
    void the_calendar_days_work_from_the_keyboard() {
        trigger("cal");
        CalendarView* calendar = app->calendar_window();
        QVERIFY(calendar && calendar->isVisible());
        QList<QLabel*> tabbed;
        for (QLabel* cell : calendar->findChildren<QLabel*>())
            if (cell->objectName().startsWith("giorno_ca") && (cell->focusPolicy() & Qt::TabFocus))
                tabbed << cell;
        QCOMPARE(tabbed.size(), 1);
        const QDate today = QDate::currentDate();
        QCOMPARE(tabbed[0]->text().toInt(), today.day());
        calendar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        tabbed[0]->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabbed[0]));
        const auto focused_day = [] { return qobject_cast<QLabel*>(QApplication::focusWidget()); };
        for (int i = 0; i < today.daysInMonth(); ++i)
            QTest::keyClick(focused_day(), Qt::Key_Right);
        QCOMPARE(focused_day()->text().toInt(), today.addDays(today.daysInMonth()).day());
        const QDate later = today.addDays(today.daysInMonth()).addMonths(1);
        QTest::keyClick(focused_day(), Qt::Key_PageDown);
        QCOMPARE(focused_day()->text().toInt(), later.day());
        QTest::keyClick(focused_day(), Qt::Key_Return);
        const QString shown = main().findChild<QLabel*>("visualizzatore")->text();
        QVERIFY2(shown.contains(QString::number(later.year())), qPrintable(shown));
        QVERIFY2(shown.startsWith(QString("%1/%2")
                                      .arg(later.day(), 2, 10, QChar('0'))
                                      .arg(later.month(), 2, 10, QChar('0'))),
                 qPrintable(shown));
    }

    void esc_closes_the_calendar_and_the_preview() {
        trigger("cal");
        QPointer<CalendarView> calendar = app->calendar_window();
        QVERIFY(calendar && calendar->isVisible());
        // Also from the month box, where the typing goes.
        QTest::keyClick(calendar->findChild<QWidget*>("mese1"), Qt::Key_Escape);
        QTRY_VERIFY(calendar.isNull() || !calendar->isVisible());
        QVERIFY(app->calendar_window() == nullptr);

        app->register_views().show_preview();
        PreviewWindow* preview = app->preview_window();
        QVERIFY(preview && preview->isVisible());
        QTest::keyClick(preview, Qt::Key_Escape);
        QVERIFY(!preview->isVisible());
        QVERIFY(main().isVisible());
    }

    // Fixed-size windows offer no maximise box: it would do nothing.
    void fixed_size_windows_offer_no_maximise() {
        trigger("cal");
        app->register_views().show_preview();
        trigger("tasti");
        app->press(Key::registers_window);
        app->press(Key::memories_window);
        for (QWidget* window :
             QList<QWidget*>{&main(), app->registers_window(), app->memories_window(),
                             app->preview_window(), app->keymap_window(), app->calendar_window()}) {
            QVERIFY2(window->minimumSize() == window->maximumSize(), qPrintable(name_of(window)));
            QVERIFY2(!offers_maximise(*window), qPrintable(name_of(window)));
        }
        for (const Modal& dialog : {next_modal([this] { trigger("info"); }),
                                    next_modal([this] { app->press(Key::print); })}) {
            QVERIFY2(!dialog.name.startsWith('<'), qPrintable(dialog.name));
            QVERIFY2(!dialog.maximise, qPrintable(dialog.name));
        }
    }

    // While the windows stay on top, every modal dialog opens above them, the
    // registers window included; otherwise the program's dialogs stay as they
    // are.
    void modal_dialogs_open_above_windows_that_stay_on_top() {
        app->press(Key::registers_window);
        const auto open_all = [this] {
            QList<Modal> seen;
            seen << next_modal([this] { app->press(Key::save); })
                 << next_modal([this] { app->press(Key::load); })
                 << next_modal([this] { trigger("importa"); })
                 << next_modal([this] { trigger("esporta"); })
                 << next_modal([this] { app->press(Key::print); });
            auto box = std::make_shared<Modal>();
            on_next_modal<QMessageBox>([box](QMessageBox* message) {
                box->name = "message";
                box->on_top = message->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                message->accept();
            });
            app->feedback().message_box("?", Buttons::ok);
            seen << *box;
            return seen;
        };
        trigger("piano");
        QVERIFY(app->state().windows.always_on_top);
        for (const Modal& dialog : open_all())
            QVERIFY2(dialog.on_top, qPrintable(dialog.name));
        trigger("piano");
        QVERIFY(!app->state().windows.always_on_top);
        for (const Modal& dialog : open_all())
            QVERIFY2(!dialog.on_top, qPrintable(dialog.name));
    }

    // Resumed at start-up, the companions are placed once the main window is
    // on the screen, when the desktop has framed it, and land where a load of
    // the same state puts them.
    void resumed_companions_land_where_a_load_puts_them() {
        trigger("riprendi");
        app->press(Key::registers_window);
        app->press(Key::memories_window);
        app->press(Key::notes);
        QVERIFY(app->notes_window() && app->memories_window()->isVisible());
        main().close();

        app = std::make_unique<App>(italian_separators());
        app->show();
        // Nothing is placed before the main window has its frame.
        QVERIFY(app->registers_window() == nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(&main()));
        QTRY_VERIFY(app->registers_window() && app->registers_window()->isVisible());
        QVERIFY(app->memories_window() && app->memories_window()->isVisible());
        QVERIFY(app->notes_window() && app->notes_window()->isVisible());
        const QPoint origin = main().frameGeometry().topLeft();
        const QList<QWidget*> resumed = {app->registers_window(), app->memories_window(),
                                         app->notes_window()};
        QList<QRect> after_resume;
        for (QWidget* window : resumed)
            after_resume << window->frameGeometry().translated(-origin);

        // The same state loaded by hand.
        const QString kept = QDir(dir.path() + "/data/Zelto/Zelto").filePath("riprendi.95d");
        QVERIFY(QFile::exists(kept));
        for (QWidget* window : resumed)
            window->hide();
        on_next_modal<FileDialog>([kept](FileDialog* dialog) {
            if (!dialog->choose(kept)) dialog->reject();
        });
        app->press(Key::load);
        for (int i = 0; i < resumed.size(); ++i) {
            QVERIFY2(resumed[i]->isVisible(), qPrintable(name_of(resumed[i])));
            QCOMPARE(resumed[i]->frameGeometry().translated(-origin), after_resume[i]);
        }
        // No title bar above the screen's top, where it could not be dragged.
        for (QWidget* window : resumed)
            QVERIFY2(window->frameGeometry().top() >= main().screen()->geometry().top(),
                     qPrintable(name_of(window)));
    }
};

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
