/*
 * Passes the main and complex calculators' keys, undo and redo to the core's recorded operations,
 * and keeps both on the one tape held in history_. After each operation, write_new_lines takes the
 * tape's unwritten lines, appends them to the journal file and then adds them to the tape window
 * if it is open. open_file attaches the journal. Before it has run, new lines still reach the
 * window but not the disk. The window is created by show_tape on first use, and its clear request
 * returns here through clear_tape.
 */
#include "ui/history/tape_controller.h"

#include <QDateTime>
#include <QDir>
#include <QScreen>
#include <QWidget>

#include "core/history/tape_texts.h"
#include "core/text/strings.h"
#include "ui/base/placement.h"
#include "ui/history/tape_journal.h"
#include "ui/history/tape_window.h"

namespace zelto {

TapeController::TapeController(Calc& calc, QWidget* owner, std::function<void()> rerender)
    : calc_(calc), owner_(owner), rerender_(std::move(rerender)) {}

TapeController::~TapeController() = default;

void TapeController::open_file() {
    // A second call does nothing, and the journal that is already open stays in use.
    if (journal_) return;
    journal_ = std::make_unique<ui::TapeJournal>(ui::TapeJournal::default_path());
    auto opened = journal_->open();
    // The tape starts from the lines the file kept, oldest first. The two messages below report an
    // unreadable file that was moved away or left in place.
    history_.tape.restore(std::move(opened.lines));
    if (!opened.moved_to.isEmpty())
        tell(text_id::tape::unreadable_moved, QDir::toNativeSeparators(opened.moved_to));
    if (opened.kept_unreadable)
        tell(text_id::tape::unreadable_kept, QDir::toNativeSeparators(journal_->path()));
    // Each line keeps when it was written; the session opens with its date and time.
    history_.tape.set_clock(
        [] { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString(); });
    history_.tape.add(
        session_line(QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString(),
                     calc_.st.settings.language));
    // The session line goes to the file straight away.
    write_new_lines();
}

Step TapeController::press(Key key) {
    Step step = press_recorded(calc_, history_, key);
    write_new_lines();
    return step;
}

void TapeController::undo() {
    zelto::undo(calc_, history_);
    write_new_lines();
    // Only the main calculator's undo and redo call rerender_. The complex versions below do not.
    rerender_();
}

void TapeController::redo() {
    zelto::redo(calc_, history_);
    write_new_lines();
    rerender_();
}

Step TapeController::press_complex(CplxSession& session, CplxKey key) {
    // Complex keys keep their own undo history in complex_history_ but write their lines to the
    // same tape as the main calculator.
    Step step = cplx_press_recorded(session, complex_history_, history_.tape, key);
    write_new_lines();
    return step;
}

void TapeController::undo_complex(CplxSession& session) {
    cplx_undo(session, complex_history_, history_.tape);
    write_new_lines();
}

void TapeController::redo_complex(CplxSession& session) {
    cplx_redo(session, complex_history_, history_.tape);
    write_new_lines();
}

void TapeController::write_new_lines() {
    const std::vector<TapeLine> lines = history_.tape.take_new();
    if (lines.empty()) return;
    // The file first: the line is on its way to the disk before it is shown.
    if (journal_ && journal_->append(lines) == ui::TapeJournal::Write::failed_first)
        tell(text_id::tape::cannot_write);
    // Passing the tape's total line count lets the window drop its oldest rows until it holds the
    // same number.
    if (window_) window_->add_lines(lines, history_.tape.lines().size());
}

void TapeController::tell(int id, const QString& after) {
    std::string message(zelto::text(id, calc_.st.settings.language));
    // The extra text, usually a path, goes on its own line under the message.
    if (!after.isEmpty()) message += "\n" + after.toStdString();
    calc_.fx.feedback.message_box(message, Buttons::ok);
}

void TapeController::show_tape() {
    // The window is made once, with owner_ as its parent, and reused after that. Its language is
    // set again on every call.
    const bool opening = window_ == nullptr;
    if (opening) {
        window_ = new TapeWindow(owner_);
        window_->show_lines(history_.tape.lines());
        connect(window_, &TapeWindow::clear_requested, this, &TapeController::clear_tape);
    }
    window_->show_language(calc_.st.settings.language);
    // The window is placed only when it first opens, so a window the user has moved stays where it
    // is.
    if (opening) place_window();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TapeController::place_window() {
    // Beside the calculator, over neither it nor its other open windows.
    fit_available_area(*window_, owner_);
    place_clear_of_others(*window_, *owner_);
}

void TapeController::render() {
    if (window_) window_->show_language(calc_.st.settings.language);
}

void TapeController::clear_tape() {
    const auto answer = calc_.fx.feedback.message_box(
        zelto::text(text_id::tape::clear_question, calc_.st.settings.language), Buttons::yes_no);
    // Nothing is cleared unless the answer is yes. The tape is emptied in memory first, then the
    // file, and the window then shows the empty tape.
    if (answer != Answer::yes) return;
    history_.tape.clear();
    if (journal_ && !journal_->clear()) tell(text_id::tape::cannot_write);
    if (window_) window_->show_lines(history_.tape.lines());
}

} // namespace zelto
