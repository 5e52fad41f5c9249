/*
 * A notes window: a plain-text pad without wrapping, under one menu of open, save, copy, cut,
 * paste and exit. Open, save and exit go to the host as Commands through on_command_, and so does
 * the close box; the clipboard items act on the pad directly. The host reads text(), checks
 * changed() and calls mark_saved(). append_file_text adds read text without changing that flag.
 */
#include "ui/shell/notes_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QColor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "core/text/strings.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"

namespace zelto {

namespace {

constexpr int width_twips = 4920;
constexpr int height_twips = 2790; // the pad

// name is the action's object name and its key in handlers and actions_; caption_id picks its text
// in each language.
struct MenuItem {
    const char* name;
    int caption_id;
};
// The order here is the menu's order; each name needs an entry in handlers, or handlers.at throws
// std::out_of_range.
constexpr MenuItem menu_items[] = {{"apri", 12},    {"salva", 10},   {"copia", 57},
                                   {"taglia", 143}, {"incolla", 58}, {"esci", 91}};

} // namespace

NotesWindow::NotesWindow(std::function<void(Command)> on_command, QWidget* parent)
    : MenuWindow(parent, Qt::Window), on_command_(std::move(on_command)) {
    setObjectName("Form3");
    set_closes_on_escape(true);
    setWindowTitle("Note");
    note_ = new QPlainTextEdit(this);
    note_->setObjectName("Note");
    note_->setFrameShape(QFrame::NoFrame);
    note_->setLineWrapMode(QPlainTextEdit::NoWrap);
    note_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    note_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on, as in every other window, so that the keyboard
    // never stays caught in the pad; Ctrl+Tab types a tab.
    note_->setTabChangesFocus(true);
    note_->installEventFilter(this);
    paint(note_, QPalette::Base, QColor(0xEF, 0xEF, 0xEF));
    setCentralWidget(note_);

    auto* menu = menuBar()->addMenu("MENU");
    menu->setObjectName("menu");
    // Turns a Command into a slot that hands it to the host.
    auto command = [this](Command c) { return [this, c] { on_command_(c); }; };
    const std::map<std::string_view, std::function<void()>> handlers = {
        {"apri", command(Command::open)},        {"salva", command(Command::save)},
        {"copia", [this] { note_->copy(); }},    {"taglia", [this] { note_->cut(); }},
        {"incolla", [this] { note_->paste(); }}, {"esci", command(Command::exit)}};
    for (const auto& item : menu_items) {
        // A separator sets exit apart from the other items.
        if (std::string_view(item.name) == "esci") menu->addSeparator();
        actions_.emplace(item.name,
                         add_named_action(menu, item.name, false, handlers.at(item.name)));
    }
    // Captions start in Italian until the host sets another language.
    set_language(Language::italian);
    // The designed height is the pad's own, below the menu bar.
    resize(twips(width_twips), menuBar()->sizeHint().height() + twips(height_twips));
}

void NotesWindow::set_language(Language language) {
    for (const auto& item : menu_items)
        actions_.at(item.name)->setText(
            QString::fromStdString(std::string(zelto::text(item.caption_id, language))));
}

void NotesWindow::append_file_text(const QString& text) {
    // Inserting marks the document modified; restoring the earlier flag keeps an unchanged pad
    // unchanged after a file's text is added.
    const bool was_changed = changed();
    QTextCursor end(note_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    note_->document()->setModified(was_changed);
}

bool NotesWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == note_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            note_->insertPlainText("\t");
            return true;
        }
        // The pad is the window's only field: with nowhere else to go, Tab
        // still types nothing.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // Ctrl or Alt with Tab, other than plain Ctrl+Tab, goes on to the pad unhandled.
            if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
            // Forward for Tab without Shift; backward for Backtab or Shift+Tab.
            focusNextPrevChild(key->key() == Qt::Key_Tab &&
                               !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return MenuWindow::eventFilter(watched, event);
}

QString NotesWindow::text() const {
    return note_->toPlainText();
}

bool NotesWindow::changed() const {
    return note_->document()->isModified();
}

void NotesWindow::mark_saved() {
    note_->document()->setModified(false);
}

bool NotesWindow::event(QEvent* event) {
    // Emitted before the base class handles the activation.
    if (event->type() == QEvent::WindowActivate) emit activated();
    return MenuWindow::event(event);
}

void NotesWindow::closeEvent(QCloseEvent* event) {
    // The window's close box is the menu's exit: the host decides and closes.
    event->ignore();
    on_command_(Command::exit);
}

} // namespace zelto
