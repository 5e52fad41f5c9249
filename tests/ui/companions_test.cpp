// The smaller windows: keyboard map, About, help, and the commands that are
// not there yet.
#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>

#include "app_test.h"
#include "core/text/languages.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/shell/keymap_window.h"

using namespace zelto;
using namespace zelto::testing;

// Each test starts with start_fresh() and ends with stop(). Windows are reached through menu item
// names given to trigger() and through keys typed into the main window's entra field.
class CompanionsTest : public AppTest {
    Q_OBJECT

private slots:
    void init() { start_fresh(); }
    void cleanup() { stop(); }

    // After deu and tasti, the map shows Text2, whose text starts with "MINIMIZE", hides Text1 and
    // checks tasti. Typing Q folds it to 700 / 15 = 46 pixels, give or take 1, and Command1
    // destroys it and clears the check.
    void keyboard_map_follows_the_language_and_closes_with_exit() {
        trigger("deu");
        trigger("tasti");
        auto* map = app->keymap_window();
        QVERIFY(map && map->isVisible());
        QVERIFY(map->findChild<QPlainTextEdit*>("Text2")->isVisible());
        QVERIFY(!map->findChild<QPlainTextEdit*>("Text1")->isVisible());
        QVERIFY(map->findChild<QPlainTextEdit*>("Text2")->toPlainText().startsWith("MINIMIZE\n"));
        QVERIFY(app->main_window().findChild<QAction*>("tasti")->isChecked());
        QTest::keyClicks(app->main_window().entra(), "Q");                // folds the map
        QVERIFY(std::abs(map->frameGeometry().height() - 700 / 15) <= 1); // title bar included
        QTest::mouseClick(map->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(app->keymap_window() == nullptr);
        QVERIFY(!app->main_window().findChild<QAction*>("tasti")->isChecked());
    }

    void about_shows_the_version_line() {
        auto text = std::make_shared<QString>();
        // The About dialog is modal, so its label is read and ok is clicked inside the callback.
        // The text is shared so the test can check it after trigger() returns.
        on_next_modal<QDialog>([text](QDialog* dialog) {
            *text = dialog->findChild<QLabel*>("Label2")->text();
            dialog->findChild<QPushButton*>("ok")->click();
        });
        trigger("info");
        QVERIFY(text->startsWith("Versione  "));
        QVERIFY(text->endsWith(" (32 Bit)"));
    }

    void help_opens_the_page_of_the_language() {
        trigger("spa");
        // F1 in entra opens the help browser. Under spa its path ends in /help/en/, and after ita
        // plus gui it ends in /help/it/.
        QTest::keyClick(app->main_window().entra(), Qt::Key_F1);
        auto* help = app->main_window().findChild<QTextBrowser*>("help");
        QVERIFY(help && help->isVisible());
        QVERIFY(help->source().path().endsWith("/help/en/index.html"));
        trigger("ita");
        trigger("gui");
        QVERIFY(help->source().path().endsWith("/help/it/index.html"));
        // Every language opens the pages its row of the list names, and they exist.
        for (const LanguageInfo& info : interface_languages) {
            trigger(info.menu_item.data());
            trigger("gui");
            // help_folder is a sized view with no guaranteed terminator, so it is converted using
            // its length. The final check requires the page to exist on disk.
            const QString folder = QString::fromUtf8(
                info.help_folder.data(), static_cast<qsizetype>(info.help_folder.size()));
            QVERIFY2(help->source().path().endsWith("/help/" + folder + "/index.html"),
                     info.menu_item.data());
            QVERIFY2(QFileInfo(help->source().toLocalFile()).isFile(), info.menu_item.data());
        }
        trigger("fra");
        trigger("gui");
        QCOMPARE(help->windowTitle(), QString("Zelto - Aide"));
        QVERIFY(help->toPlainText().contains("calculatrice scientifique"));
    }

    // Closed from its title bar, a companion opens again with the first press of its key.
    void a_companion_closed_by_its_frame_opens_again() {
        auto* entra = app->main_window().entra();
        for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F5}) {
            QTest::keyClick(entra, key);
            const char* name = key == Qt::Key_F4 ? "Form2" : "Form18";
            // The companion is first looked for among the app's children, then among the top-level
            // widgets by object name, in case it has no parent inside the app.
            auto* window = app->findChild<QWidget*>(name);
            if (!window) {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->objectName() == name) window = top;
            }
            QVERIFY2(window && window->isVisible(), name);
            // The same pointer is tested again after the second key press, so the window must
            // survive close() and only be hidden.
            window->close();
            QVERIFY(!window->isVisible());
            QTest::keyClick(entra, key);
            QVERIFY2(window->isVisible(), name);
        }
    }

    void alt_with_the_marked_letter_presses_the_key() {
        auto& window = app->main_window();
        window.activateWindow();
        // The main window must be active for the Alt shortcut to reach it. Then "2", Alt+D on
        // decimali and "4" must show "2,0000".
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClicks(window.entra(), "2");
        QSignalSpy clicked(window.findChild<QPushButton*>("decimali"), &QPushButton::clicked);
        QTest::keyClick(&window, Qt::Key_D, Qt::AltModifier); // "&dec"
        QTRY_COMPARE(clicked.count(), 1);                     // the click is animated
        QTest::keyClicks(window.entra(), "4");
        QCOMPARE(window.findChild<QLabel*>("visualizzatore")->text(), QString("2,0000"));
    }
};

QTEST_MAIN(CompanionsTest)
#include "companions_test.moc"
