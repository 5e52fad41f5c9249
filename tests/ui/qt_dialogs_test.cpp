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
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTreeView>

#include <functional>
#include <memory>

#include "app_test.h"
#include "core/cashflow/flows_csv.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"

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
            app->files().open_notes_file();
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

    // The standard buttons of the import dialog, the first of Qt's dialogs opened.
    QStringList import_dialog_texts() {
        auto texts = std::make_shared<QStringList>();
        on_next_modal<QFileDialog>([texts](QFileDialog* dialog) {
            for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                texts->append(button->text().remove('&'));
            dialog->reject();
        });
        trigger("importa");
        texts->sort();
        return *texts;
    }

    // Qt's texts are loaded when a dialog of Qt's is first made, not at the
    // start; from then on the language menu switches them at once.
    void standard_buttons_follow_the_language_menu() {
        store_language("it");
        start();
        QCOMPARE(standard_texts(), QStringList({"Cancel", "Yes"})); // nothing of Qt's shown yet
        QCOMPARE(import_dialog_texts(), QStringList({"Annulla", "Apri"}));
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

    // The stored language holds from the first dialog; the program gone, Qt's
    // English is back.
    void standard_buttons_start_in_the_stored_language() {
        store_language("de");
        start();
        QCOMPARE(import_dialog_texts(), QStringList({"Abbrechen", "Öffnen"}));
        QCOMPARE(standard_texts(), QStringList({"Abbrechen", "Ja"}));
        app.reset();
        QCOMPARE(standard_texts(), QStringList({"Cancel", "Yes"}));
    }

    // A menu opened from the menu bar (its key names are Qt's), a context
    // menu asked for and a message box load them too.
    void menus_and_message_boxes_load_them() {
        store_language("it");
        for (int way = 0; way < 3; ++way) {
            start();
            QCOMPARE(standard_texts(), QStringList({"Cancel", "Yes"}));
            if (way == 0) {
                auto* bar = app->main_window().findChild<QMenuBar*>();
                QVERIFY(bar);
                QTest::mouseClick(bar, Qt::LeftButton, {},
                                  bar->actionGeometry(bar->actions().constFirst()).center());
                QVERIFY(QApplication::activePopupWidget());
                QApplication::activePopupWidget()->close();
            } else if (way == 1) {
                QLineEdit field;
                QContextMenuEvent ask(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
                QCoreApplication::sendEvent(&field, &ask);
                QVERIFY(QApplication::activePopupWidget());
                QApplication::activePopupWidget()->close();
            } else {
                auto texts = std::make_shared<QStringList>();
                on_next_modal<QMessageBox>([texts](QMessageBox* box) {
                    for (const QAbstractButton* button : box->buttons())
                        texts->append(button->text().remove('&'));
                    box->accept();
                });
                app->feedback().message_box("?", Buttons::yes_no);
                texts->sort();
                QCOMPARE(*texts, QStringList({"No", "Sì"}));
            }
            QCOMPARE(standard_texts(), QStringList({"Annulla", "Sì"}));
            stop();
        }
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

    // A name typed without an extension gets ".csv", so that the import lists
    // the file; amounts are written as a spreadsheet reads them.
    void an_export_named_without_extension_gets_csv() {
        start();
        load_movements(app->state(), {{1.012000, -100000}, {1.022000, 2500000}});
        choose_in("export", documents() + "/exp600");
        QVERIFY(!QFile::exists(documents() + "/exp600"));
        QFile file(documents() + "/exp600.csv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(),
                 QByteArray("date;amount\n01/01/2000;-100000\n01/02/2000;2500000\n"));
        // The import dialog lists it.
        auto listed = std::make_shared<bool>(false);
        on_next_modal<QFileDialog>([listed](QFileDialog* dialog) {
            auto* list = dialog->findChild<QTreeView*>("treeView");
            *listed = QTest::qWaitFor([&] {
                for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
                    if (list->model()->index(row, 0, list->rootIndex()).data() == "exp600.csv")
                        return true;
                return false;
            });
            dialog->reject();
        });
        trigger("importa");
        QVERIFY(*listed);
    }

    // Every file dialog opens wide enough for its name, size, type and date
    // columns, and writes sizes and dates in the interface language.
    void file_dialogs_show_their_columns_in_the_interface_language_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("it") << "ita"
                            << "it";
        QTest::newRow("en") << "eng"
                            << "en";
        QTest::newRow("de") << "deu"
                            << "de";
        QTest::newRow("es") << "spa"
                            << "es";
    }
    void file_dialogs_show_their_columns_in_the_interface_language() {
        QFETCH(QString, language);
        QFETCH(QString, code);
        start();
        trigger(qPrintable(language));
        const QLocale locale(code);
        const QDateTime modified(QDate(2026, 12, 14), QTime(17, 20, 31));
        for (const char* name : {"conto.95d", "conto.csv"}) {
            QFile file(QDir(documents()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(10752, 'x')); // 10.5 KiB
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        for (const QString which : {"save", "load", "import", "export"}) {
            auto problems = std::make_shared<QStringList>();
            *problems << "no dialog";
            on_next_modal<QFileDialog>([problems, locale, modified, which](QFileDialog* dialog) {
                problems->clear();
                auto* list = dialog->findChild<QTreeView*>("treeView");
                const auto row_of = [list](const QString& file) {
                    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
                        const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
                        if (index.data().toString() == file) return row;
                    }
                    return -1;
                };
                const QString file =
                    which == "import" || which == "export" ? "conto.csv" : "conto.95d";
                if (!QTest::qWaitFor([&] { return row_of(file) >= 0; })) {
                    *problems << which + ": " + file + " not listed";
                    dialog->reject();
                    return;
                }
                QTest::qWait(50); // the columns take their widths
                const int row = row_of(file);
                const QFontMetrics metrics(list->font());
                const QHeaderView* header = list->header();
                const struct {
                    int column;
                    QString wanted;
                } columns[] = {
                    {1, locale.formattedDataSize(10752)},
                    {3, locale.toString(modified, QLocale::ShortFormat)},
                };
                for (const auto& c : columns) {
                    const QString shown =
                        list->model()->index(row, c.column, list->rootIndex()).data().toString();
                    if (shown != c.wanted)
                        *problems << QString("%1: column %2 shows \"%3\", not \"%4\"")
                                         .arg(which)
                                         .arg(c.column)
                                         .arg(shown, c.wanted);
                }
                for (int column = 0; column < 4; ++column) {
                    const QString text = column == 0 ? file
                                                     : list->model()
                                                           ->index(row, column, list->rootIndex())
                                                           .data()
                                                           .toString();
                    const QString title =
                        list->model()->headerData(column, Qt::Horizontal).toString();
                    const int needed =
                        std::max(metrics.horizontalAdvance(text), metrics.horizontalAdvance(title));
                    // The view's margin on each side of an entry.
                    const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin,
                                                                       nullptr, list) +
                                            1);
                    if (header->sectionSize(column) < needed + margin)
                        *problems << QString("%1: column %2 (\"%3\", \"%4\") %5 px for %6")
                                         .arg(which)
                                         .arg(column)
                                         .arg(title, text)
                                         .arg(header->sectionSize(column))
                                         .arg(needed);
                }
                // Every column within the list's view, none scrolled out of it.
                if (header->length() > list->viewport()->width())
                    *problems << QString("%1: columns %2 px in %3")
                                     .arg(which)
                                     .arg(header->length())
                                     .arg(list->viewport()->width());
                dialog->reject();
            });
            open_dialog(which);
            QVERIFY2(problems->isEmpty(), qPrintable(problems->join('\n')));
        }
    }
};

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
