#pragma once
// The tape and undo of the main calculator in the program: every key goes
// through here, so that its tape lines reach the file before the next key and
// its undo level is kept; the MENU items and keys of undo, redo and the tape
// window come here too.

#include <QObject>

#include <functional>
#include <memory>

#include "core/calc/calc.h"
#include "core/commands/history_commands.h"
#include "core/commands/keys.h"

class QWidget;

namespace zelto {

class TapeWindow;
namespace ui {
class TapeJournal;
}

class TapeController : public QObject {
    Q_OBJECT
public:
    // rerender redraws every window after an undo or a redo.
    TapeController(Calc& calc, QWidget* owner, std::function<void()> rerender);
    ~TapeController() override;

    // Reads the tape file of earlier sessions (moving an unreadable one aside,
    // with a message) and opens it for the lines to come.
    void open_file();
    // Runs a key, then writes its tape lines.
    Step press(Key key);
    void undo();
    void redo();
    // The complex calculator's keys, undo and redo, on the same tape.
    Step press_complex(CplxSession& session, CplxKey key);
    void undo_complex(CplxSession& session);
    void redo_complex(CplxSession& session);
    // The tape window, beside the owner.
    void show_tape();
    // The window's texts, after the language changed.
    void render();

    const CalcHistory& history() const { return history_; }
    const ComplexHistory& complex_history() const { return complex_history_; }
    TapeWindow* tape_window() { return window_; }

private:
    void write_new_lines();
    void clear_tape();
    void tell(int text_id, const QString& after = {});
    void place_window();

    Calc& calc_;
    QWidget* owner_;
    std::function<void()> rerender_;
    CalcHistory history_;
    ComplexHistory complex_history_;
    std::unique_ptr<ui::TapeJournal> journal_;
    TapeWindow* window_ = nullptr;
};

} // namespace zelto
