// The complex window's operand fields: building them, the focus, typing and
// pasting into them, and their events going to the core.
#include "ui/complex/complex_calculator_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "core/complex/field_typing.h"
#include "ui/base/widgets.h"
#include "ui/complex/complex_layout.h"
#include "ui/complex/complex_window_parts.h"

namespace zelto {

namespace cl = complex_layout;
using namespace complex_parts;

void ComplexCalculatorWindow::build_fields() {
    for (const auto& p : cl::fields) {
        auto* edit = new QLineEdit(key_frame_);
        place(edit, p);
        edit->setAlignment(Qt::AlignRight);
        const OperandField which =
            *std::find_if(std::begin(all_fields), std::end(all_fields),
                          [&](OperandField f) { return field_name(f) == p.name; });
        fields_.emplace(which, edit);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textEdited, this, [this, which](const QString& text) {
            cplx_on_field_edited(session_, which, text.toStdString());
            render();
        });
        // Enter in a field takes the field over and presses entra.
        connect(edit, &QLineEdit::returnPressed, this, [this] { press(CplxKey::enter); });
        // Pasting goes through the same rule as typing: only a number goes in.
        edit->setAcceptDrops(false);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QLineEdit::customContextMenuRequested, this,
                [this, which, edit](const QPoint& at) { show_field_menu(which, edit, at); });
    }
    for (const auto& p : cl::twins) {
        auto* twin = new QLabel(key_frame_);
        place(twin, p);
        twin->setFrameShape(QFrame::Box);
        twin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        twin->setAutoFillBackground(true);
        paint(twin, QPalette::Window, level_background);
        labels_.emplace(std::string(p.name), twin);
    }
}

QLineEdit* ComplexCalculatorWindow::field(OperandField which) const {
    return fields_.at(which);
}

void ComplexCalculatorWindow::leave_focused_field() {
    // A click normally moves the focus first; a key or a script may not have.
    for (const auto& [which, edit] : fields_)
        if (edit->hasFocus()) cplx_on_field_left(session_, which);
}

namespace {

// The whole text selected with the cursor at its start, so that a number wider
// than its field shows its first digits, not its last.
void select_from_start(QLineEdit* edit) {
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    edit->cursorBackward(true, static_cast<int>(edit->text().size()));
}

} // namespace

void ComplexCalculatorWindow::show_focus() {
    QLineEdit* edit = fields_.at(session_.w.view.focus);
    if (!edit->isVisibleTo(this)) return;
    edit->setFocus(Qt::OtherFocusReason);
    select_from_start(edit);
    clicked_field_ = nullptr; // entered anew: a click selects, typing replaces
}

bool ComplexCalculatorWindow::type_into(OperandField which, QKeyEvent* event) {
    QLineEdit* edit = fields_.at(which);
    if (event->matches(QKeySequence::Paste)) {
        paste_into(which);
        return true;
    }
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QList<uint> typed = event->text().toUcs4();
    // Control characters (Backspace, Enter, Tab ...) edit and move as usual.
    if (typed.size() != 1 || typed[0] < 0x20 || typed[0] == 0x7f) return false;
    const QString text = edit->text();
    const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const FieldRange range{static_cast<std::size_t>(text.left(start).toUtf8().size()),
                           static_cast<std::size_t>(edit->selectedText().toUtf8().size())};
    const FieldTyping typing =
        cplx_field_typed(which, text.toStdString(), range, typed[0], session_.regional);
    switch (typing.action) {
    case FieldTyping::Action::insert: edit->insert(qt_text(typing.text)); break;
    case FieldTyping::Action::press: press(typing.key); break;
    case FieldTyping::Action::refuse: break;
    }
    return true;
}

void ComplexCalculatorWindow::show_field_menu(OperandField which, QLineEdit* edit,
                                              const QPoint& at) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    // The paste item is known by the shortcut its text shows, whatever the language.
    const QString shortcut = QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    for (QAction* action : menu->actions()) {
        if (!action->text().endsWith('\t' + shortcut)) continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, [this, which] { paste_into(which); });
    }
    menu->exec(edit->mapToGlobal(at));
}

void ComplexCalculatorWindow::paste_into(OperandField which) {
    const auto text = cplx_field_pasted(which, QApplication::clipboard()->text().toStdString(),
                                        session_.regional);
    if (text) fields_.at(which)->insert(qt_text(*text));
}

bool ComplexCalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    const auto is_field = [this, watched] {
        for (const auto& [which, edit] : fields_)
            if (edit == watched) return true;
        return false;
    };
    // A field's own undo gives way to the calculator's.
    if (type == QEvent::ShortcutOverride && is_field()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const auto& shortcut : history_shortcuts)
            if (shortcut.command != HistoryCommand::show_tape &&
                pressed ==
                    QKeySequence(QString::fromLatin1(
                        shortcut.keys.data(), static_cast<qsizetype>(shortcut.keys.size())))) {
                event->ignore();
                return true;
            }
    }
    if (type == QEvent::KeyPress) {
        for (const auto& [which, edit] : fields_)
            if (edit == watched) return type_into(which, static_cast<QKeyEvent*>(event));
    }
    if (type == QEvent::MouseButtonPress) {
        for (const auto& [which, edit] : fields_) {
            if (edit != watched || edit == clicked_field_) continue;
            // The first click into a field selects its whole text, even when the
            // field had the focus already (after entra): typing replaces it.
            clicked_field_ = edit;
            QLineEdit* field = edit;
            QTimer::singleShot(0, field, [field] { select_from_start(field); });
        }
    }
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        for (const auto& [which, edit] : fields_) {
            if (edit != watched) continue;
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a menu does not leave the field.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            if (type == QEvent::FocusIn) {
                if (reason != Qt::MouseFocusReason) clicked_field_ = nullptr;
                cplx_on_field_entered(session_, which);
                // After the click that gave the focus has placed the cursor.
                QLineEdit* field = edit; // a structured binding cannot be captured by clang 14
                QTimer::singleShot(0, field, [field] { select_from_start(field); });
            } else if (!rendering_) {
                cplx_on_field_left(session_, which);
                render();
                emit changed();
            }
            break;
        }
    }
    return MenuWindow::eventFilter(watched, event);
}

} // namespace zelto
