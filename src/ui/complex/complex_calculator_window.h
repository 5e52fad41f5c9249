#pragma once
// Form31, the complex-number calculator: the stack display, the operand
// fields, the keys and the menus. Every click, menu command and field event
// goes to the core; render() shows the state afterwards.

#include "ui/base/menu_window.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/complex/complex_window.h"
#include "core/history/history_keys.h"
#include "ui/accessibility/accessibility.h"
#include "ui/base/main_layout.h"

class QAbstractButton;
class QAction;
class QFont;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QCheckBox;
class QKeyEvent;
class QPoint;

namespace zelto {

class ComplexCalculatorWindow : public MenuWindow {
    Q_OBJECT
public:
    ComplexCalculatorWindow(CplxSession& session, QWidget* parent = nullptr);

    // Shows texts, captions, visibility, marks, colours and the size as the state says.
    void render();

    QLineEdit* field(OperandField which) const;
    // The keyboard focus to the field the core names, its text selected.
    void show_focus();

    // How a key runs: cplx_press unless the host records it too.
    std::function<Step(CplxSession&, CplxKey)> run_key = cplx_press;

signals:
    // After every event, so that the other windows show the shared settings.
    void changed();
    void activated();
    // Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z: the host takes a key back or puts it back.
    void history_requested(HistoryCommand command);
    // The window is closing: its place and size flags are to be stored.
    void closing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_stack(QWidget* central);
    void build_frame(QWidget* central);
    void build_keys(const QFont& small);
    // The operand fields and their read-only twins.
    void build_fields();
    void build_marks();
    // The polar/cartesian choice and the degrees-minutes-seconds box.
    void build_options();
    void build_menus();
    QPushButton* add_key(QWidget* parent, CplxKey key, const layout::Place& place);
    // A menu or menu-bar action that presses key, kept by its object name.
    QAction* add_action(QWidget* menu, CplxKey key, bool checkable);
    void press(CplxKey key);
    void leave_focused_field();
    // A key typed into a field: part of the number, refused, or an operation.
    bool type_into(OperandField which, QKeyEvent* event);
    // Clipboard text into a field, when it is a number.
    void paste_into(OperandField which);
    // The field's own menu, its paste item going through paste_into.
    void show_field_menu(OperandField which, QLineEdit* edit, const QPoint& at);
    void apply_size();
    // Tooltips of the keys and the option labels, in the current language.
    void apply_tooltips();
    // Names for assistive technology, and the stack levels a key changed announced.
    void apply_accessibility();

    CplxSession& session_;
    std::map<OperandField, QLineEdit*> fields_;
    ValueAnnouncer announcer_;
    Announcement* announcement_ = nullptr;
    std::map<std::string, QLabel*, std::less<>> labels_;
    std::map<std::string, QPushButton*, std::less<>> keys_;
    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> menus_;
    QFrame* stack_frame_ = nullptr;
    QFrame* key_frame_ = nullptr;
    QRadioButton* polar_ = nullptr;
    QRadioButton* cartesian_ = nullptr;
    QCheckBox* dms_ = nullptr;
    QAction* ingombro_ = nullptr;
    int applied_height_ = -1;
    std::string tooltips_for_; // the language and captions the tooltips were made for
    std::vector<std::pair<QLabel*, QAbstractButton*>> option_labels_;
    bool rendering_ = false;
    // The field clicked into since it was last entered: its next click places
    // the cursor, while the first click into a field selects its whole text.
    QLineEdit* clicked_field_ = nullptr;
};

} // namespace zelto
