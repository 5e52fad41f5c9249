// Qt's own dialogs in the program's setting: their standard buttons speak the
// interface language, from the start and after the language menu, and every
// file dialog starts in the user's documents (the home folder without them),
// then in the folder last used by any of them.
#include <QtTest>

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "app_test.h"
#include "ui/app/app.h"
#include "ui/calc/main_window.h"
#include "ui/shell/settings_store.h"

using namespace zelto;
using namespace zelto::testing;

namespace {

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// The texts Qt gives the Cancel and Yes buttons now, without their mnemonics.
QStringList standard_texts() {
    const QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    return {box.button(QDialogButtonBox::Cancel)->text().remove('&'),
            box.button(QDialogButtonBox::Yes)->text().remove('&')};
}

} // namespace

class QtDialogsTest : public AppTest {
    Q_OBJECT

    QTemporaryDir home;

    QString documents() const { return home.filePath("Documents"); }

    static void store_language(const char* code) {
        CalcState stored;
        stored.settings.lang_code = code;
        store_setting_record(SettingRecord::language, stored);
    }

    // Opens one of the program's file dialogs.
    void open_dialog(const QString& which) {
        if (which == "save") app->press(Key::save);
        if (which == "load") app->press(Key::load);
        if (which == "notes") {
            app->press(Key::notes);
            app->open_notes_file();
        }
        if (which == "import") trigger("importa");
        if (which == "export") trigger("esporta");
    }

    // The folder the dialog of which starts in; the dialog is cancelled.
    QString start_folder(const QString& which) {
        auto folder = std::make_shared<QString>("<no dialog>");
        on_next_modal<QFileDialog>([folder](QFileDialog* dialog) {
            *folder = canonical(dialog->directory().absolutePath());
            dialog->reject();
        });
        open_dialog(which);
        return *folder;
    }

    // Chooses path in the dialog of which.
    void choose_in(const QString& which, const QString& path) {
        on_next_modal<QFileDialog>([path](QFileDialog* dialog) {
            // Typed into the name field, as a user does, and accepted.
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();
        });
        open_dialog(which);
    }

    void check_all_start_in(const QString& folder) {
        // The CSV dialogs first: Qt's own dialogs go back to the folder last
        // visited in this run, which would hide where they start.
        for (const QString which : {"import", "export", "save", "load", "notes"})
            QCOMPARE(start_folder(which) + " (" + which + ")",
                     canonical(folder) + " (" + which + ")");
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // A user of our own: no user-dirs file, so the documents are ~/Documents.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(".local/share").toUtf8());
        QCoreApplication::setOrganizationName("Zelto");
        QCoreApplication::setApplicationName("Zelto");
    }

    void init() {
        forget_stored_state();
        QVERIFY(QDir().mkpath(documents()));
    }

    void cleanup() {
        stop();
        QDir(documents()).removeRecursively();
        QDir(home.filePath("elsewhere")).removeRecursively();
    }

    void standard_buttons_follow_the_language_menu() {
        store_language("it");
        start();
        QCOMPARE(standard_texts(), QStringList({"Annulla", "Sì"}));
        const struct {
            const char* item;
            QStringList texts;
        } cases[] = {
            {"deu", {"Abbrechen", "Ja"}}, {"eng", {"Cancel", "Yes"}}, {"spa", {"Cancelar", "Sí"}},
            {"deu", {"Abbrechen", "Ja"}}, {"ita", {"Annulla", "Sì"}},
        };
        for (const auto& c : cases) {
            trigger(c.item);
            QCOMPARE(standard_texts(), c.texts);
        }
    }

    // The stored language holds from the start; the program gone, Qt's English is back.
    void standard_buttons_start_in_the_stored_language() {
        store_language("de");
        start();
        QCOMPARE(standard_texts(), QStringList({"Abbrechen", "Ja"}));
        app.reset();
        QCOMPARE(standard_texts(), QStringList({"Cancel", "Yes"}));
    }

    void a_new_user_starts_in_the_documents_folder() {
        start();
        check_all_start_in(documents());
    }

    void without_documents_the_home_folder() {
        QVERIFY(QDir(documents()).removeRecursively());
        start();
        check_all_start_in(home.path());
    }

    // Whichever dialog was used last, every dialog follows it.
    void then_the_folder_last_used() {
        start();
        const QString elsewhere = home.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere + "/csv"));
        choose_in("save", elsewhere + "/conto.95d");
        QVERIFY(QFile::exists(elsewhere + "/conto.95d"));
        check_all_start_in(elsewhere);

        choose_in("export", elsewhere + "/csv/flussi.csv");
        QVERIFY(QFile::exists(elsewhere + "/csv/flussi.csv"));
        check_all_start_in(elsewhere + "/csv");

        // The next run too.
        start();
        check_all_start_in(elsewhere + "/csv");
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
