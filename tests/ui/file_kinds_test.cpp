// Every file the window reads or saves, pointed at what is not a plain file.
// A reader returns at once with the reason and the program goes on (the
// window appears when it is a file of the start-up); a save follows a link to
// its target, refuses what is not a regular file and leaves it alone, and
// keeps the mode of what it replaces. A full disk at exit is told, naming the
// files, and the old files stay.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#include "app_test.h"
#include "tests/support/file_kinds.h"
#include "ui/app/app.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/notes_window.h"
#include "ui/sound/pulse_sounds.h"

using namespace zelto;
using namespace zelto::testing;
namespace ts = zelto::testing_support;
using ts::Kind;

namespace {

const QString cannot_open = "Impossibile aprire il file!";

// The Italian reason each kind is refused with.
QString reason(Kind kind) {
    switch (kind) {
    case Kind::folder: return "è una cartella";
    case Kind::link_loop: return "troppi collegamenti simbolici (un ciclo)";
    case Kind::sparse: return "è più grande di quanto il programma legge";
    default: return "non è un file normale (un dispositivo, una pipe o un socket)";
    }
}

constexpr Kind unreadable[] = {Kind::fifo,   Kind::link_to_device, Kind::folder,
                               Kind::device, Kind::link_loop,      Kind::sparse};

// Answers every message box while it lives, Yes where there is one, else OK,
// and keeps their texts.
class Boxes {
public:
    Boxes() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->property("answered").toBool()) return;
            box->setProperty("answered", true);
            texts.push_back(box->text());
            QWidget* over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
            owners.push_back(over ? over->metaObject()->className() : "none");
            on_top.push_back(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            if (auto* yes = box->button(QMessageBox::Yes))
                yes->click();
            else if (auto* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->accept();
        });
        timer_.start();
    }
    QStringList texts;
    QStringList owners; // the class of the window each box was above
    QList<bool> on_top; // whether each stayed above every window
    QTimer timer_;
};

// The extension the dialog of which adds to a name without it.
std::string extension(const QString& which) {
    if (which.startsWith("state")) return ".95d";
    if (which.startsWith("notes")) return ".txt";
    return ".csv";
}

QString local(const std::string& path) {
    return QString::fromStdString(path);
}

} // namespace

class FileKindsTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    std::unique_ptr<App> app;
    std::unique_ptr<ts::TempFolder> files;

    QString resume_path() const { return home.filePath("data/Zelto/Zelto/riprendi.95d"); }

    void start() {
        app = std::make_unique<App>(italian_separators());
        app->show();
        QVERIFY(QTest::qWaitForWindowExposed(&app->main_window()));
    }

    // Chooses path in the next dialog of the program's own, or in Qt's.
    void choose_in_next_dialog(const std::string& path) {
        on_next_modal<QFileDialog>([path = local(path)](QFileDialog* dialog) {
            if (auto* ours = qobject_cast<FileDialog*>(dialog)) {
                if (!ours->choose(path)) dialog->reject();
                return;
            }
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            if (dialog->isVisible()) dialog->reject();
        });
    }

    void open_dialog(const QString& which) {
        if (which == "state load") app->press(Key::load);
        if (which == "state save") app->press(Key::save);
        if (which == "notes open" || which == "notes save") {
            if (!app->notes_window()) app->press(Key::notes);
            QVERIFY(app->notes_window());
            app->notes_window()->append_file_text("a note");
            if (which == "notes open") app->files().open_notes_file();
            if (which == "notes save") app->files().save_notes_file();
        }
        if (which == "CSV import") app->main_window().findChild<QAction*>("importa")->trigger();
        if (which == "CSV export") app->main_window().findChild<QAction*>("esporta")->trigger();
    }

    // Leaves the program without the question about changed notes.
    void quit() {
        if (app && app->notes_window()) app->notes_window()->mark_saved();
        if (app) app->main_window().close();
        app.reset();
    }

private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
        QCoreApplication::setOrganizationName("Zelto");
        QCoreApplication::setApplicationName("Zelto");
    }

    void init() {
        waiting = std::make_unique<QObject>();
        QDir(home.filePath("config")).removeRecursively();
        QDir(home.filePath("data")).removeRecursively();
        QDir().mkpath(windows_directory());
        QDir().mkpath(QFileInfo(resume_path()).absolutePath());
        files = std::make_unique<ts::TempFolder>();
    }

    void cleanup() {
        waiting.reset();
        quit();
        files.reset();
    }

    void every_dialog_reader_refuses_what_is_not_a_plain_file() {
        start();
        for (const QString which : {"state load", "notes open", "CSV import"}) {
            for (const Kind kind : unreadable) {
                // Qt's open dialog takes neither a folder nor a path to nothing.
                if (which == "CSV import" && (kind == Kind::folder || kind == Kind::link_loop))
                    continue;
                const QString name = which + " " + ts::kind_name(kind);
                const std::string path =
                    ts::make_kind(*files, name.toStdString() + extension(which), kind);
                if (path.empty()) {
                    QVERIFY2(ts::needs_root(kind), qPrintable(name));
                    continue;
                }
                Boxes boxes;
                choose_in_next_dialog(path);
                open_dialog(which);
                QCOMPARE(boxes.texts.join("|") + " (" + name + ")",
                         cannot_open + "\n" + reason(kind) + " (" + name + ")");
                // Above the dialog that caused it; Qt's own dialog has closed by then.
                if (which != "CSV import")
                    QCOMPARE(boxes.owners.value(0), QString("zelto::FileDialog"));
                if (which == "notes open") QVERIFY(boxes.on_top.value(0));
                if (app->notes_window()) app->notes_window()->mark_saved();
            }
        }
    }

    // A notes file opens well under a second up to its limit, and a larger
    // one is refused with the reason.
    void a_notes_file_beyond_its_limit_is_refused() {
        start();
        for (const auto& [size, refused] : {std::pair{512 << 10, false}, {(512 << 10) + 1, true}}) {
            const std::string path = files->file("notes-" + std::to_string(size) + ".txt");
            ts::write_text(path, std::string(static_cast<std::size_t>(size), 'x'));
            Boxes boxes;
            choose_in_next_dialog(path);
            open_dialog("notes open");
            QCOMPARE(boxes.texts.join("|"),
                     refused ? cannot_open + "\n" + reason(Kind::sparse) : QString());
            app->notes_window()->mark_saved();
        }
    }

    void every_dialog_writer_follows_links_and_refuses_what_is_no_file() {
        start();
        const struct {
            Kind kind;
            bool saved;
        } cases[] = {
            {Kind::link_to_file, true}, {Kind::link_to_device, false}, {Kind::device, false},
            {Kind::fifo, false},        {Kind::folder, false},         {Kind::private_file, true},
            {Kind::long_name, true},
        };
        for (const QString which : {"state save", "notes save", "CSV export"}) {
            for (const auto& c : cases) {
                // Qt's save dialog opens a folder instead of saving over it.
                if (which == "CSV export" && c.kind == Kind::folder) continue;
                const QString name = which + " " + ts::kind_name(c.kind);
                const std::string path =
                    ts::make_kind(*files, name.toStdString() + extension(which), c.kind);
                if (path.empty()) {
                    QVERIFY2(ts::needs_root(c.kind), qPrintable(name));
                    continue;
                }
                const std::string before = ts::what_is(path);
                const unsigned mode = ts::mode_of(path);
                Boxes boxes;
                choose_in_next_dialog(path);
                open_dialog(which);
                QCOMPARE(QString::fromStdString(ts::what_is(path)) + " (" + name + ")",
                         QString::fromStdString(before) + " (" + name + ")");
                const QString refused = boxes.texts.filter(cannot_open).join("|");
                if (c.saved) {
                    QVERIFY2(refused.isEmpty(), qPrintable(name + ": " + refused));
                    QVERIFY2(ts::contents(path) != "old", qPrintable(name));
                    QCOMPARE(ts::mode_of(path), mode);
                } else {
                    QCOMPARE(refused + " (" + name + ")",
                             cannot_open + "\n" + reason(c.kind) + " (" + name + ")");
                }
                if (app->notes_window()) app->notes_window()->mark_saved();
            }
        }
        QCOMPARE(ts::temporaries_in(files->path), 0);
    }

    // The settings file, the store of places and the resume file are read at
    // start-up: the window appears with a message naming the file and why.
    void every_start_up_reader_lets_the_window_appear_and_says_why() {
        const struct {
            const char* name;
            QString path;
        } readers[] = {
            {"settings file", settings_path()},
            {"Zelto.conf", store_path()},
            {"resume file", resume_path()},
        };
        for (const auto& r : readers) {
            for (const Kind kind : unreadable) {
                init();
                const QString name = QString(r.name) + " " + ts::kind_name(kind);
                if (QString(r.name) == "resume file")
                    ts::write_text(store_path().toStdString(), "[posizione]\nriprendi=-1\n");
                const std::string path = ts::make_kind_at(r.path.toStdString(), kind);
                if (path.empty()) {
                    QVERIFY2(ts::needs_root(kind), qPrintable(name));
                    continue;
                }
                const std::string before = ts::what_is(path);
                Boxes boxes;
                start();
                // The resume waits for the window to be on the screen.
                if (QString(r.name) == "resume file") QTRY_VERIFY(!boxes.texts.isEmpty());
                const QString told = boxes.texts.join("|");
                quit();
                if (QString(r.name) == "settings file" && kind == Kind::sparse) {
                    // Read as far as its layout goes, and written back no further.
                    QVERIFY2(told.isEmpty(), qPrintable(name + ": " + told));
                    QCOMPARE(QFileInfo(r.path).size(), qint64(680));
                } else if (QString(r.name) == "Zelto.conf" && kind == Kind::sparse) {
                    QVERIFY2(told.startsWith("Le posizioni salvate non si possono leggere"),
                             qPrintable(told));
                    QVERIFY2(told.endsWith(r.path + ".bad"), qPrintable(told));
                    QVERIFY(QFileInfo(r.path + ".bad").size() > 1000000);
                } else if (QString(r.name) == "resume file") {
                    QVERIFY2(told.startsWith("Lo stato salvato non si può leggere"),
                             qPrintable(told));
                    QVERIFY2(told.endsWith(r.path + ".bad\n" + reason(kind)), qPrintable(told));
                } else {
                    // Told at the start, and the exit that cannot write it either.
                    QVERIFY2(told.startsWith(cannot_open + "\n" + r.path + ": " + reason(kind)),
                             qPrintable(told));
                    QCOMPARE(QString::fromStdString(ts::what_is(path)),
                             QString::fromStdString(before));
                }
                cleanup();
            }
        }
    }

    // The exit's writers: the settings file and the store of places, and the
    // resume file with resume on.
    void every_exit_writer_follows_links_and_refuses_what_is_no_file() {
        const struct {
            const char* name;
            QString path;
        } writers[] = {
            {"settings file", settings_path()},
            {"Zelto.conf", store_path()},
            {"resume file", resume_path()},
        };
        const struct {
            Kind kind;
            bool saved;
        } cases[] = {
            {Kind::link_to_file, true}, {Kind::link_to_device, false}, {Kind::device, false},
            {Kind::fifo, false},        {Kind::folder, false},         {Kind::private_file, true},
        };
        for (const auto& w : writers) {
            for (const auto& c : cases) {
                init();
                const QString name = QString(w.name) + " " + ts::kind_name(c.kind);
                const std::string path = ts::make_kind_at(w.path.toStdString(), c.kind, "");
                if (path.empty()) {
                    QVERIFY2(ts::needs_root(c.kind), qPrintable(name));
                    continue;
                }
                const std::string before = ts::what_is(path);
                const unsigned mode = ts::mode_of(path);
                Boxes boxes;
                start();
                // The resume file is made only now: a damaged one at the start
                // would be moved aside.
                if (QString(w.name) == "resume file") {
                    app->main_window().findChild<QAction*>("riprendi")->trigger();
                }
                quit();
                QCOMPARE(QString::fromStdString(ts::what_is(path)) + " (" + name + ")",
                         QString::fromStdString(before) + " (" + name + ")");
                const QString at_exit = boxes.texts.filter("All'uscita").join("|");
                if (c.saved) {
                    QVERIFY2(at_exit.isEmpty(), qPrintable(name + ": " + at_exit));
                    QVERIFY2(!ts::contents(path).empty(), qPrintable(name));
                    QCOMPARE(ts::mode_of(path), mode);
                } else {
                    QCOMPARE(at_exit + " (" + name + ")",
                             "All'uscita questi file non sono stati scritti:\n" + w.path + ": " +
                                 reason(c.kind) + " (" + name + ")");
                }
                cleanup();
            }
        }
    }

    // A full disk at exit with resume on: one message names the files, and the
    // resume file and the settings of the last run are as they were.
    void a_full_disk_at_exit_is_told_and_the_old_files_stay() {
        const ts::OwnFileSystem small(home.path().toStdString(), "256k");
        if (!small.mounted) QSKIP("no file system of our own to fill");
        init();
        start();
        app->main_window().findChild<QAction*>("riprendi")->trigger();
        app->press(Key::digit_7);
        quit();
        const std::string settings = ts::contents(settings_path().toStdString());
        const std::string resume = ts::contents(resume_path().toStdString());
        QVERIFY(!settings.empty() && !resume.empty());
        // The disk filled up to its last byte.
        {
            QFile filler(home.filePath("filler"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size() && filler.flush()) {
            }
        }
        Boxes boxes;
        start();
        app->press(Key::menu_italian);
        app->press(Key::digit_9);
        quit();
        // The menu's write of the language is told as it fails, and the exit's.
        const QString menu = boxes.texts.filter(cannot_open).join("|");
        QCOMPARE(menu, cannot_open + "\n" + settings_path() + ": il disco è pieno");
        const QString told = boxes.texts.filter("All'uscita").join("|");
        QVERIFY2(told.contains(settings_path() + ": il disco è pieno"), qPrintable(told));
        QVERIFY2(told.contains(resume_path() + ": il disco è pieno"), qPrintable(told));
        QCOMPARE(ts::contents(settings_path().toStdString()), settings);
        QCOMPARE(ts::contents(resume_path().toStdString()), resume);
        waiting.reset();
        QFile::remove(home.filePath("filler"));
    }

    // A key sound that is no file: the sound player returns at once.
    void every_key_sound_that_is_no_file_is_refused_at_once() {
        qputenv("PULSE_SERVER", ("unix:" + files->file("no-server")).c_str());
        qputenv("PULSE_COOKIE", files->file("cookie").c_str());
        auto sounds = std::make_unique<PulseSounds>();
        for (const Kind kind : unreadable) {
            const std::string path =
                ts::make_kind(*files, std::string("numero-") + ts::kind_name(kind) + ".wav", kind);
            if (path.empty()) {
                QVERIFY(ts::needs_root(kind));
                continue;
            }
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the sound .* cannot be read: "));
            sounds->load(0, local(path));
        }
    }
};

QTEST_MAIN(FileKindsTest)
#include "file_kinds_test.moc"
