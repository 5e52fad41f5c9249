#include "ui/app/app.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>

#include <cmath>
#include <cstdio>

#include "core/commands/file_menu.h"
#include "core/history/announcement.h"
#include "core/shell/language.h"
#include "ui/app/exit_writes.h"
#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/calc/main_window.h"
#include "ui/complex/complex_calculator_window.h"
#include "ui/history/tape_controller.h"
#include "ui/shell/notes_window.h"

namespace zelto {

namespace {

Regional system_regional() {
    const QLocale locale = QLocale::system();
    return {locale.groupSeparator().toStdString(), locale.decimalPoint().toStdString()};
}

} // namespace

App::App() : App(system_regional()) {}

// The controllers are built first, each after those it is handed, and the
// core's context last, binding the built controllers to their roles. The
// shell's reference to that context is only kept until the body below.
App::App(Regional regional)
    : desktop_(state_, [this] { return main_.widget(); }),
      main_(
          shell(), [this]() -> QWidget* { return complex_.window(); },
          [this] {
              auto windows = views_.companions();
              windows.push_back(files_.notes_window());
              return windows;
          }),
      complex_(shell(), main_), views_(shell(), main_),
      files_(shell(), main_, toolkit_texts_), calc_{state_,
                                                    Platform(desktop_, desktop_, desktop_, main_,
                                                             main_, complex_, views_, files_,
                                                             files_),
                                                    std::move(regional)} {
    fileio::FileError settings_error;
    settings_origin_ = read_settings_file(state_, &settings_error);
    start_up(calc_);
    toolkit_texts_.follow(language_code(state_.settings.language));
    main_.build(calc_.regional);
    views_.build();
    auto& main = main_.window();
    qApp->installEventFilter(new ScreenFit(main, this));
    connect(&main, &MainWindow::closing, this, &App::on_main_closing);
    // The tape and undo: every key of the main and the complex window goes through it.
    tape_ = std::make_unique<TapeController>(calc_, &main, [this] { render(); });
    connect(&main, &MainWindow::history_requested, this, [this](HistoryCommand command) {
        switch (command) {
        case HistoryCommand::undo: tape_->undo(); break;
        case HistoryCommand::redo: tape_->redo(); break;
        case HistoryCommand::show_tape: tape_->show_tape(); break;
        }
    });
    complex_.run_key = [this](CplxSession& session, CplxKey key) {
        return tape_->press_complex(session, key);
    };
    complex_.take_back = [this](CplxSession& session, HistoryCommand command) {
        if (command == HistoryCommand::undo) tape_->undo_complex(session);
        if (command == HistoryCommand::redo) tape_->redo_complex(session);
    };
    // Changed notes are not dropped at exit without a word.
    main.may_close = [this] { return closed_ || files_.close_notes(); };
    // Before the store is read for the resume wish and the main window's place.
    files_.check_own_files(settings_error);
    main.findChild<QAction*>("riprendi")->setChecked(files_.resume_wanted());
    main_.take_stored_place();
    take_stored_payments_per_year();
    // The menus' tips name keys as Qt does, in the language it is given.
    toolkit_texts_.on_first_load([this] { render(); });
}

App::~App() = default;

// The time-value solver's payments a year are kept from one run to the next in
// the store beside the windows' places: the state file has no record for them.
void App::take_stored_payments_per_year() {
    bool ok = false;
    const double stored = stored_position(payments_per_year_key, "12").toDouble(&ok);
    if (ok && std::isfinite(stored) && stored > 0) state_.calc.tvm.payments_per_year = stored;
}

AppShell App::shell() {
    return {state_,
            calc_,
            desktop_,
            [this](Key key) { press(key); },
            [this] { render(); },
            [this] { return closed_; }};
}

void App::show() {
    auto& main = main_.window();
    main.show();
    main.entra()->setFocus();
    tape_->open_file();
    files_.resume_once_shown();
}

void App::press(Key key) {
    // The rate search or an import can take a moment: show the hourglass meanwhile.
    const bool busy = key_info(key).busy;
    if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
    const Step step = tape_->press(key);
    if (busy) QApplication::restoreOverrideCursor();
    if (closed_) return;
    render();
    main_.window().hold_focus();
    const std::string words = step_announcement(step, {state_.calc.decimals, state_.calc.sci_mode},
                                                calc_.regional, state_.settings.language);
    if (!words.empty()) main_.window().announce(QString::fromStdString(words));
}

void App::render() {
    // The language menu also switches Qt's own dialogs.
    toolkit_texts_.follow(language_code(state_.settings.language));
    main_.render();
    complex_.render();
    views_.render();
    if (tape_) tape_->render();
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
        desktop_.message_box(message, Buttons::ok);
}

void App::on_main_closing() {
    if (closed_) return;
    closed_ = true;
    ExitWrites failed;
    failed.note(settings_path(), store_exit_settings(state_, settings_origin_));
    failed.note(store_path(), main_.store_place());
    failed.note(store_path(),
                store_position(payments_per_year_key,
                               QString::number(state_.calc.tvm.payments_per_year, 'g', 17)));
    failed.note(FilesController::resume_path(), files_.keep_at_exit());
    report_exit_writes(failed);
    complex_.close();
    main_.close_companions();
    views_.close();
}

} // namespace zelto
