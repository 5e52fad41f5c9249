#include "ui/app/app.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <cstdio>

#include "core/calc/companion_rows.h"
#include "core/calc/handlers.h"
#include "core/cashflow/flows_csv.h"
#include "core/commands/print_command.h"
#include "core/commands/state_commands.h"
#include "core/shell/language.h"
#include "core/shell/notes_text.h"
#include "core/shell/state_file.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "fileio/read_file.h"
#include "fileio/save_file.h"
#include "ui/app/exit_writes.h"
#include "ui/base/file_io.h"
#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/cashflow/calendar_view.h"
#include "ui/cashflow/plan_controller.h"
#include "ui/cashflow/preview_window.h"
#include "ui/cashflow/print_dialog.h"
#include "ui/colour/colour_dialog.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/history/tape_controller.h"
#include "ui/printing/print_support.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/file_dialog.h"
#include "ui/shell/help_window.h"
#include "ui/shell/keymap_window.h"
#include "ui/shell/notes_window.h"

namespace zelto {

namespace {

constexpr int default_position = 30;
// The sound module is loaded once the first frame is up and settled.
constexpr int sound_preload_delay_ms = 400;

Regional system_regional() {
    const QLocale locale = QLocale::system();
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

// A stored position in twips, or the designed place when it is not a number.
int position_twips(const char* key) {
    return stored_twips(stored_position(key, "30")).value_or(default_position);
}

// A stored flag: "-1", "0" or another number, "true" or "false".
std::optional<bool> stored_flag(const char* key) {
    const QString text = stored_position(key, "0");
    bool numeric = false;
    const int number = text.toInt(&numeric);
    if (numeric) return number != 0;
    if (text.compare("true", Qt::CaseInsensitive) == 0) return true;
    if (text.compare("false", Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}

// The complex window's stored place in twips.
int complex_position_twips(const char* key, const char* fallback) {
    return stored_twips(stored_position(key, fallback)).value_or(QString(fallback).toInt());
}

// Moves window to a place in twips, brought onto a screen when it would open
// mostly off every screen.
void place_window(QWidget& window, int left_twips, int top_twips) {
    const QRect wanted(QPoint(twips(left_twips), twips(top_twips)), window.size());
    window.move(brought_on_screen(wanted));
}

// The registers window keeps its designed inside: read as counting the title
// bar, its height would hide the button that switches the view.
constexpr int registers_width = 2685;
constexpr int registers_height = 1725;

std::vector<CompanionWindow::RowPlace> register_places() {
    std::vector<CompanionWindow::RowPlace> rows;
    for (int top : {80, 320, 560, 800, 1180})
        rows.push_back({top, Qt::darkGray});
    return rows;
}

std::vector<CompanionWindow::RowPlace> memory_places() {
    std::vector<CompanionWindow::RowPlace> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({120 + 240 * i, Qt::white});
    for (int top : {2600, 2840, 3080, 3320, 3560, 3880})
        rows.push_back({top, Qt::lightGray});
    return rows;
}

CivilDate today() {
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

// The preview's place, to which every redraw brings it back.
constexpr int preview_left = 285;
constexpr int preview_top = 435;

} // namespace

App::App() : App(system_regional()) {}

App::App(Regional regional)
    : QtPlatform(state_), calc_{state_, *this, std::move(regional)}, complex_session_{
                                                                         state_, complex_state_,
                                                                         *this, calc_.regional} {
    fileio::FileError settings_error;
    settings_origin_ = read_settings_file(state_, &settings_error);
    start_up(calc_);
    toolkit_texts_.follow(language_code(state_.settings.language));
    main_ = std::make_unique<MainWindow>(state_, calc_.regional, [this](Key key) { press(key); });
    connect(main_.get(), &MainWindow::closing, this, &App::on_main_closing);
    connect(main_.get(), &MainWindow::import_requested, this, &App::import_movements);
    connect(main_.get(), &MainWindow::export_requested, this, &App::export_movements);
    plan_ = std::make_unique<PlanController>(calc_, main_.get(), [this] { render(); });
    connect(main_.get(), &MainWindow::plan_requested, plan_.get(), &PlanController::show_plan);
    connect(main_.get(), &MainWindow::loan_requested, plan_.get(), &PlanController::open_loan);
    connect(main_.get(), &MainWindow::copy_register_requested, plan_.get(),
            &PlanController::copy_register);
    connect(main_.get(), &MainWindow::paste_rows_requested, plan_.get(),
            &PlanController::paste_rows);
    tape_ = std::make_unique<TapeController>(calc_, main_.get(), [this] { render(); });
    connect(main_.get(), &MainWindow::history_requested, this, [this](HistoryCommand command) {
        switch (command) {
        case HistoryCommand::undo: tape_->undo(); break;
        case HistoryCommand::redo: tape_->redo(); break;
        case HistoryCommand::show_tape: tape_->show_tape(); break;
        }
    });
    // Changed notes are not dropped at exit without a word.
    main_->may_close = [this] { return closed_ || close_notes(); };
    if (settings_error) report_unreadable(settings_path(), settings_error);
    QString store_aside;
    if (const auto store_error = check_store(&store_aside)) {
        report_unreadable(store_path(), store_error);
    } else if (!store_aside.isEmpty()) {
        message_box(
            std::string(zelto::text(text_id::settings_unreadable, state_.settings.language)) +
                "\n" + QDir::toNativeSeparators(store_aside).toStdString(),
            Buttons::ok);
    }
    resume_ = stored_flag("riprendi").value_or(false);
    main_->findChild<QAction*>("riprendi")->setChecked(resume_);
    connect(main_.get(), &MainWindow::resume_toggled, this, [this](bool on) {
        resume_ = on;
        store_position("riprendi", on ? "-1" : "0");
    });

    if (const auto folded = stored_flag("pic")) {
        state_.windows.main_compact = *folded;
    } else {
        message_box(std::string(zelto::text(text_id::load_error, state_.settings.language)) +
                        "form1",
                    Buttons::ok);
    }
    main_->render();
    place_window(*main_, position_twips("orrizzontale"), position_twips("verticale"));
}

App::~App() = default;

void App::show() {
    main_->show();
    main_->entra()->setFocus();
    tape_->open_file();
    // The resumed companions are placed from the main window's frame, which the
    // desktop draws only once the window is on the screen: as after a load.
    if (resume_) {
        if (main_->windowHandle()->isExposed())
            QTimer::singleShot(0, this, &App::resume_state);
        else
            main_->windowHandle()->installEventFilter(this);
    }
    // Sounds are not needed for the first frame: load them after it, and only
    // when the keys play the program's own sounds.
    if (state_.settings.sound_mode == SoundMode::own)
        QTimer::singleShot(sound_preload_delay_ms, this, [this] { sounds().preload(); });
}

void App::press(Key key) {
    // The rate search can take a moment: show the hourglass meanwhile.
    const bool busy = key == Key::run;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    tape_->press(key);
    if (busy) QApplication::restoreOverrideCursor();
    if (closed_) return;
    render();
    main_->entra()->setFocus();
}

void App::render() {
    // The language menu also switches Qt's own dialogs.
    toolkit_texts_.follow(language_code(state_.settings.language));
    main_->render();
    if (registers_ && registers_->isVisible())
        registers_->show_rows(register_rows(state_, calc_.regional));
    if (memories_ && memories_->isVisible()) update_memories();
    if (keymap_) keymap_->render();
    if (complex_ && complex_->isVisible()) complex_->render();
    if (plan_) plan_->render();
    if (tape_) tape_->render();
}

QWidget* App::main_widget() {
    return main_.get();
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    if (watched == main_->windowHandle() && event->type() == QEvent::Expose &&
        main_->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // After the expose has been handled: the frame is known by then.
        QTimer::singleShot(0, this, &App::resume_state);
    }
    return QObject::eventFilter(watched, event);
}

void App::above_own_windows(QWidget& dialog) const {
    if (state_.windows.always_on_top) dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

void App::update_memories() {
    memories_->show_rows(memory_rows(state_, calc_.regional));
    memories_->set_outer_height(memories_window_height(state_));
}

CompanionWindow* App::make_registers() {
    auto* window = new CompanionWindow("Form2", "Registri", registers_width, 600, register_places(),
                                       main_.get());
    window->setFixedHeight(twips(registers_height));
    auto* switch_view = new QPushButton(window);
    switch_view->setObjectName("cambia");
    switch_view->setGeometry(twips_rect(840, 1400, 1395, 210));
    switch_view->setFocusPolicy(Qt::NoFocus);
    connect(switch_view, &QPushButton::pressed, this, [this] { press(Key::switch_register_view); });
    connect(window, &CompanionWindow::activated, this,
            [this, window] { companion_activated(window); });
    connect(window, &CompanionWindow::closed, this, [this, window] {
        if (closed_) return; // the program is ending: the windows keep their marks
        companion_closed(state_, window == registers_ ? Companion::registers : Companion::memories);
    });
    return window;
}

CompanionWindow* App::make_memories() {
    auto* window =
        new CompanionWindow("Form18", "Memorie", 2595, 480, memory_places(), main_.get());
    connect(window, &CompanionWindow::activated, this,
            [this, window] { companion_activated(window); });
    connect(window, &CompanionWindow::closed, this, [this, window] {
        if (closed_) return; // the program is ending: the windows keep their marks
        companion_closed(state_, window == registers_ ? Companion::registers : Companion::memories);
    });
    return window;
}

void App::show_companion(Companion which, bool shown, int left, int top) {
    QWidget* window = nullptr;
    switch (which) {
    case Companion::registers:
        if (!registers_) registers_ = make_registers();
        window = registers_;
        break;
    case Companion::memories:
        if (!memories_) memories_ = make_memories();
        window = memories_;
        break;
    case Companion::keymap:
        if (!shown) {
            // The map may be closing from its own button: let that event finish first.
            if (keymap_) {
                keymap_->hide();
                keymap_->deleteLater();
            }
            keymap_ = nullptr;
            return;
        }
        if (!keymap_) {
            keymap_ = new KeymapWindow(
                state_, [this](Key key) { press(key); }, main_.get());
            connect(keymap_, &KeymapWindow::focus_returned, this, [this] {
                main_->activateWindow();
                main_->entra()->setFocus();
            });
        }
        keymap_->render();
        window = keymap_;
        break;
    }
    if (!shown) {
        window->hide();
        return;
    }
    if (window == memories_) update_memories();
    const QMargins frame = desktop_frame(*window);
    const QPoint origin = main_->frameGeometry().topLeft();
    QRect place(origin + QPoint(twips(left), twips(top)), window->size().grownBy(frame));
    // Opened together, the memories window stays clear of the registers window.
    if (window == memories_)
        place =
            companion_frames(origin, frame, QSize(twips(registers_width), twips(registers_height)),
                             window->size(), top)
                .memories;
    place_frame(*window, place, frame);
    // Opened while the windows stay on top, it stays on top with them.
    if (which != Companion::keymap) set_on_top(window, state_.windows.always_on_top);
    window->show();
    render();
    main_->activateWindow();
    main_->raise();
}

void App::set_on_top(QWidget* window, bool on_top) {
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on_top) return;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    if (visible) {
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
    }
}

void App::apply_always_on_top() {
    set_on_top(main_.get(), state_.windows.always_on_top);
    companions_follow_on_top();
}

// The open companions follow the setting at once rather than at their next
// activation, so that the mark of the menu item tells whether the windows
// stay on top. The keyboard map stays on top whatever the setting.
void App::companions_follow_on_top() {
    for (QWidget* window :
         std::initializer_list<QWidget*>{registers_, memories_, calendar_, preview_, notes_})
        if (window && window->isVisible()) set_on_top(window, state_.windows.always_on_top);
}

void App::set_topmost(TopWindow window, bool topmost) {
    if (window == TopWindow::main)
        set_on_top(main_.get(), topmost);
    else if (complex_)
        set_on_top(complex_, topmost);
}

void App::open_complex() {
    main_->entra()->setFocus();
    if (!complex_) {
        complex_ = new ComplexCalculatorWindow(complex_session_, main_.get());
        connect(complex_, &ComplexCalculatorWindow::changed, this, [this] { render(); });
        // Its keys, undo and redo go through the tape.
        complex_->run_key = [this](CplxSession& session, CplxKey key) {
            tape_->press_complex(session, key);
        };
        connect(complex_, &ComplexCalculatorWindow::history_requested, this,
                [this](HistoryCommand command) {
                    if (command == HistoryCommand::undo) tape_->undo_complex(complex_session_);
                    if (command == HistoryCommand::redo) tape_->redo_complex(complex_session_);
                    complex_->render();
                    complex_->show_focus();
                    render();
                });
        connect(complex_, &ComplexCalculatorWindow::closing, this, &App::store_complex_place);
        connect(complex_, &ComplexCalculatorWindow::activated, this, [this] {
            cplx_activate(complex_session_);
            complex_->render();
            complex_->show_focus();
            main_->render();
        });
    }
    if (!complex_state_.loaded) {
        const auto compact = stored_flag("picc_c");
        const auto minimized = stored_flag("piccom");
        if (!compact || !minimized)
            message_box(std::string(zelto::text(text_id::load_error, state_.settings.language)) +
                            " form31",
                        Buttons::ok);
        cplx_load(complex_session_, compact.value_or(false), minimized.value_or(false));
    }
    cplx_apply_language(complex_session_);
    complex_->render();
    place_window(*complex_, complex_position_twips("CC_orr", "0"),
                 complex_position_twips("CC_vert", "150"));
    complex_->show();
    complex_->raise();
    complex_->activateWindow();
    complex_->show_focus();
}

void App::store_complex_place() {
    const QPoint origin = complex_->frameGeometry().topLeft();
    store_position("CC_vert", QString::number(static_cast<float>(to_twips(origin.y()))));
    store_position("CC_orr", QString::number(static_cast<float>(to_twips(origin.x()))));
    store_position("picc_c", complex_state_.calc.compact_layout != 0 ? "-1" : "0");
    store_position("piccom", complex_state_.calc.minimized_size != 0 ? "-1" : "0");
    cplx_unload(complex_session_);
}

void App::companion_activated(QWidget* window) {
    const bool on_top = state_.windows.always_on_top;
    set_on_top(main_.get(), on_top);
    set_on_top(window, on_top);
    render();
    main_->activateWindow();
    main_->entra()->setFocus();
}

void App::show_about() {
    AboutDialog about(main_.get());
    about.move(main_->frameGeometry().topLeft());
    if (about.exec() == QDialog::Accepted) zelto::press(calc_, Key::about_ok);
    apply_always_on_top();
}

void App::open_help(HelpPages pages) {
    if (!help_) help_ = new HelpWindow(main_.get());
    help_->open(pages);
}

void App::close_program() {
    main_->close();
}

void App::terminate() {
    terminating_ = true;
    on_main_closing();
    // Every event loop ends, the modal boxes' own included.
    QCoreApplication::exit(0);
}

void App::report_exit_writes(const ExitWrites& failed) {
    if (failed.empty()) return;
    const std::string message = failed.message(state_.settings.language);
    if (terminating_)
        std::fprintf(stderr, "zelto: %s\n", message.c_str());
    else
        message_box(message, Buttons::ok);
}

void App::on_main_closing() {
    if (closed_) return;
    closed_ = true;
    ExitWrites failed;
    failed.note(settings_path(), store_exit_settings(state_, settings_origin_));
    const QPoint origin = main_->frameGeometry().topLeft();
    failed.note(
        store_path(),
        store_position("verticale", QString::number(static_cast<float>(to_twips(origin.y())))));
    failed.note(
        store_path(),
        store_position("orrizzontale", QString::number(static_cast<float>(to_twips(origin.x())))));
    failed.note(store_path(), store_position("pic", state_.windows.main_compact ? "-1" : "0"));
    if (resume_) failed.note(resume_path(), keep_state());
    report_exit_writes(failed);
    if (complex_ && complex_->isVisible()) complex_->close();
    for (QWidget* window : std::initializer_list<QWidget*>{registers_, memories_, keymap_, help_})
        if (window) window->close();
    if (calendar_) calendar_->close();
    if (preview_) preview_->close();
}

void App::pair_on_top(QWidget* window) {
    const bool on_top = state_.windows.always_on_top;
    set_on_top(main_.get(), on_top);
    set_on_top(window, on_top);
}

void App::show_print_dialog(PrintDialogEvents& events) {
    PrintDialogWindow dialog(events, main_.get());
    above_own_windows(dialog);
    dialog.exec();
}

void App::print_listing(const Listing& listing) {
    print_with_dialog(main_.get(), listing, [this](QDialog& dialog) { above_own_windows(dialog); });
}

void App::place_preview() {
    place_window(*preview_, preview_left, preview_top);
}

void App::show_preview() {
    if (!preview_) {
        preview_ = new PreviewWindow(
            state_, calc_.regional,
            [this](int value) {
                preview_scrolled(calc_, value);
                place_preview();
            },
            [this] {
                preview_close_clicked(calc_);
                preview_->close();
            },
            main_.get());
        connect(preview_, &PreviewWindow::plan_requested, plan_.get(), &PlanController::show_plan);
        connect(preview_, &PreviewWindow::closing, this, [this] {
            main_->show();
            main_->activateWindow();
        });
    }
    preview_->render();
    place_preview();
    preview_->show();
    pair_on_top(preview_);
    preview_->raise();
    preview_->activateWindow();
    preview_->setFocus();
}

void App::open_calendar() {
    if (!calendar_) {
        calendar_session_.emplace(
            CalendarSession{calc_, calendar_state_, date_names(QLocale::system()), today()});
        cal_load(*calendar_session_);
        calendar_ = new CalendarView(
            *calendar_session_, [this] { render(); }, main_.get());
        connect(calendar_, &CalendarView::activated, this, [this] { pair_on_top(calendar_); });
        connect(calendar_, &CalendarView::closing, this, &App::close_calendar);
        cal_activate(*calendar_session_);
        calendar_->render();
    }
    place_window(*calendar_, complex_position_twips("CA_orr", "0"),
                 complex_position_twips("CA_vert", "150"));
    calendar_->show();
    calendar_->raise();
    calendar_->activateWindow();
}

// Unloading stores the place; the next open loads today's month again.
void App::close_calendar() {
    const QPoint origin = calendar_->frameGeometry().topLeft();
    store_position("CA_vert", QString::number(static_cast<float>(to_twips(origin.y()))));
    store_position("CA_orr", QString::number(static_cast<float>(to_twips(origin.x()))));
    calendar_->deleteLater();
    calendar_ = nullptr;
    calendar_state_.loaded = false;
}

namespace {
constexpr qint64 largest_csv = 1 << 20; // far above 600 lines
} // namespace

void App::import_movements() {
    QFileDialog dialog(main_.get(), QString(), FileDialog::last_folder(),
                       "CSV (*.csv *.txt);;* (*)");
    dialog.setFileMode(QFileDialog::ExistingFile);
    show_columns_in(dialog, toolkit_texts_.locale());
    above_own_windows(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const FileBytes file = read_file(path, largest_csv);
    if (!file.ok()) {
        report_cannot_open(main_.get(), file.error);
        return;
    }
    FileDialog::remember_folder(path);
    import_flows(calc_, std::string_view(file.bytes.constData(),
                                         static_cast<std::size_t>(file.bytes.size())));
    render();
}

void App::export_movements() {
    QFileDialog dialog(main_.get(), QString(),
                       QDir(FileDialog::last_folder()).filePath("zelto.csv"), "CSV (*.csv)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".csv", so that the import lists
    // it; the question before a file is replaced is about that name.
    dialog.setDefaultSuffix("csv");
    show_columns_in(dialog, toolkit_texts_.locale());
    above_own_windows(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().constFirst();
    const std::string text = write_flows_csv(state_);
    if (const auto error =
            save_file(path, QByteArrayView(text.data(), static_cast<qsizetype>(text.size()))))
        report_cannot_open(main_.get(), error);
    else
        FileDialog::remember_folder(path);
}

float App::choose_colour(float chosen_colour) {
    ColourDialog chooser(chosen_colour, state_.settings.language, state_.windows.always_on_top,
                         main_.get());
    chooser.exec();
    return chooser.chosen_colour();
}

} // namespace zelto

namespace zelto {

namespace {
// A state file holds 47875 bytes; far larger files are not state files.
constexpr qint64 largest_state_file = 1 << 20;
// A notes file of one long line takes the pad about 0.65 s a MiB to lay out
// (bench/notes_load.cpp): half a MiB keeps opening one well under a second.
constexpr qint64 largest_notes_file = 512 << 10;

std::span<const std::uint8_t> bytes_of(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}
} // namespace

QString App::text(int id) const {
    return QString::fromStdString(std::string(zelto::text(id, state_.settings.language)));
}

// The load and save dialogs of the state file and the notes differ only in
// the extension.
FileDialogSetup App::load_setup(const QString& extension) const {
    return {text(text_id::load_caption),
            text(text_id::load_button),
            text(text_id::cancel_button),
            extension,
            false,
            {},
            toolkit_texts_.locale()};
}

FileDialogSetup App::save_setup(const QString& extension) const {
    return {text(text_id::save_caption),
            text(text_id::save_button),
            text(text_id::cancel_button),
            extension,
            true,
            text(text_id::file_exists) + "\n" + text(text_id::would_overwrite),
            toolkit_texts_.locale()};
}

void App::report_cannot_open(QWidget* over, const fileio::FileError& error) {
    message_box_over(over,
                     std::string(zelto::text(text_id::cannot_open_file, state_.settings.language)) +
                         "\n" + file_reason(error, state_.settings.language),
                     Buttons::ok);
}

void App::report_unreadable(const QString& path, const fileio::FileError& error) {
    message_box(std::string(zelto::text(text_id::cannot_open_file, state_.settings.language)) +
                    "\n" + QDir::toNativeSeparators(path).toStdString() + ": " +
                    file_reason(error, state_.settings.language),
                Buttons::ok);
}

void App::save_state_file(std::span<const std::uint8_t> bytes) {
    const FileDialogSetup setup = save_setup(".95d");
    FileDialog dialog(main_.get(), setup, [&](const QString& path) {
        const QByteArrayView view(reinterpret_cast<const char*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size()));
        const auto error = save_file(path, view);
        if (!error) return true;
        report_cannot_open(&dialog, error);
        return false;
    });
    above_own_windows(dialog);
    dialog.exec();
}

void App::load_state_file(const std::function<bool(std::span<const std::uint8_t>)>& take) {
    const FileDialogSetup setup = load_setup(".95d");
    FileDialog dialog(main_.get(), setup, [&](const QString& path) {
        const FileBytes file = read_file(path, largest_state_file);
        if (!file.ok()) {
            report_cannot_open(&dialog, file.error);
            return false;
        }
        return take(bytes_of(file.bytes));
    });
    above_own_windows(dialog);
    dialog.exec();
    // The setting may have come with the file; and a companion activated while
    // the dialog was open has put the main window back on top with the old one.
    apply_always_on_top();
}

Platform::ScreenPlace App::screen_place() {
    const QPoint origin = main_->frameGeometry().topLeft();
    const QRect screen = main_->screen()->geometry();
    return {to_twips(origin.x()), to_twips(origin.y()), to_twips(screen.width()),
            to_twips(screen.height())};
}

void App::show_notes(int left, int top) {
    if (!notes_) {
        notes_ = new NotesWindow(
            [this](NotesWindow::Command command) {
                switch (command) {
                case NotesWindow::Command::open: notes_open_file(calc_); break;
                case NotesWindow::Command::save: notes_save_file(calc_); break;
                case NotesWindow::Command::exit:
                    notes_exit(calc_);
                    main_->activateWindow();
                    main_->entra()->setFocus();
                    break;
                }
                render();
            },
            main_.get());
        connect(notes_, &NotesWindow::activated, this, [this] {
            set_on_top(main_.get(), state_.windows.always_on_top);
            set_on_top(notes_, state_.windows.always_on_top);
            notes_->set_language(state_.settings.language);
        });
    }
    notes_->set_language(state_.settings.language);
    notes_->move(twips(left), twips(top));
    notes_->show();
}

void App::hide_notes() {
    if (notes_) notes_->hide();
}

bool App::close_notes() {
    if (!notes_) return true;
    if (notes_->changed()) {
        QMessageBox box(notes_->isVisible() ? static_cast<QWidget*>(notes_) : main_.get());
        box.setWindowTitle(QString::fromStdString(state_.display.window_title));
        box.setText(text(text_id::notes_changed));
        auto* save = box.addButton(text(text_id::notes_save), QMessageBox::AcceptRole);
        auto* discard = box.addButton(text(text_id::notes_discard), QMessageBox::DestructiveRole);
        auto* cancel = box.addButton(text(text_id::notes_cancel), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == save) {
            if (!save_notes_dialog()) return false;
        } else if (box.clickedButton() != discard) {
            return false;
        }
    }
    notes_->hide();
    notes_->deleteLater();
    notes_ = nullptr;
    return true;
}

void App::open_notes_file() {
    if (!notes_) return;
    const FileDialogSetup setup = load_setup(".txt");
    FileDialog dialog(notes_, setup, [&](const QString& path) {
        const FileBytes file = read_file(path, largest_notes_file);
        if (!file.ok()) {
            report_cannot_open(&dialog, file.error);
            return false;
        }
        const std::string added = notes_text_from_file(
            std::string_view(file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())));
        notes_->append_file_text(QString::fromStdString(added));
        return true;
    });
    // The notes dialogs stay above every window, whatever the calculator's mode.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.exec();
}

void App::save_notes_file() {
    save_notes_dialog();
}

bool App::save_notes_dialog() {
    if (!notes_) return false;
    const FileDialogSetup setup = save_setup(".txt");
    FileDialog dialog(notes_, setup, [&](const QString& path) {
        const std::string bytes = notes_file_bytes(notes_->text().toStdString());
        const auto error =
            save_file(path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (!error) {
            notes_->mark_saved();
            return true;
        }
        report_cannot_open(&dialog, error);
        return false;
    });
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zelto

namespace zelto {

QString App::resume_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/riprendi.95d";
}

void App::resume_state() {
    const QString path = resume_path();
    if (!fileio::exists(path.toLocal8Bit().toStdString())) return;
    const FileBytes file = read_file(path, largest_state_file);
    if (file.ok() && read_state_file(bytes_of(file.bytes), state_).empty()) {
        restore_display(calc_);
        render();
        return;
    }
    // Moved aside, not deleted: the user may want it back.
    const QString aside = path + ".bad";
    fileio::move_aside(path.toLocal8Bit().toStdString(), aside.toLocal8Bit().toStdString());
    std::string message =
        std::string(zelto::text(text_id::resume_unreadable, state_.settings.language)) + "\n" +
        QDir::toNativeSeparators(aside).toStdString();
    if (!file.ok()) message += "\n" + file_reason(file.error, state_.settings.language);
    message_box(message, Buttons::ok);
}

fileio::FileError App::keep_state() {
    prepare_state_save(state_);
    const StateFileBytes file = write_state_file(state_);
    QDir().mkpath(QFileInfo(resume_path()).absolutePath());
    if (!file.ok()) return {};
    return save_file(resume_path(), QByteArrayView(reinterpret_cast<const char*>(file.bytes.data()),
                                                   static_cast<qsizetype>(file.bytes.size())));
}

} // namespace zelto
