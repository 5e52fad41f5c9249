// The complex window's menus and modes: the polar/cartesian choice, the
// degrees-minutes-seconds box, the menu bar, and every command going to the
// core.
#include "ui/complex/complex_calculator_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "core/history/announcement.h"
#include "ui/base/widgets.h"
#include "ui/complex/complex_layout.h"
#include "ui/complex/complex_window_parts.h"

namespace zelto {

namespace cl = complex_layout;
using namespace complex_parts;

namespace {

// Commands that leave the keyboard focus where it is.
bool keeps_focus(CplxKey key) {
    // Only the degrees-minutes-seconds check, the window-on-top item, the three sound choices and
    // minimize answer true; press then skips show_focus for them, so these commands leave the
    // cursor and selection where they were instead of moving them back into the core's focused
    // operand field.
    switch (key) {
    case CplxKey::dms:
    case CplxKey::always_on_top:
    case CplxKey::sound_system:
    case CplxKey::sound_own:
    case CplxKey::sound_off:
    case CplxKey::minimize: return true;
    default: return false;
    }
}

} // namespace

// The radio buttons sit in their own filled frame, but the dms check box sits directly on
// key_frame_. Every click goes through press with its CplxKey, so a mode change reaches the core
// the same way as any other key.
void ComplexCalculatorWindow::build_options() {
    auto* options = new QFrame(key_frame_);
    mark_panel(options);
    place(options, cl::option_frame);
    options->setAutoFillBackground(true);
    paint(options, QPalette::Window, option_background);
    polar_ = new QRadioButton(options);
    place(polar_, cl::polar_option);
    cartesian_ = new QRadioButton(options);
    place(cartesian_, cl::cartesian_option);
    connect(polar_, &QRadioButton::clicked, this, [this] { press(CplxKey::polar); });
    connect(cartesian_, &QRadioButton::clicked, this, [this] { press(CplxKey::cartesian); });
    dms_ = new QCheckBox(key_frame_);
    place(dms_, cl::dms_check);
    connect(dms_, &QCheckBox::clicked, this, [this] { press(CplxKey::dms); });
    // Each entry pairs a label's place with the button it stands for. The labels are separate
    // QLabels on key_frame_, created here with no text.
    const std::pair<const layout::Place*, QAbstractButton*> labelled[] = {
        {&cl::polar_label, polar_}, {&cl::cartesian_label, cartesian_}, {&cl::dms_label, dms_}};
    for (const auto& [p, button] : labelled) {
        auto* label = new QLabel(key_frame_);
        place(label, *p);
        // The dms label is found by comparing addresses with cl::dms_label and is centred along
        // its top edge. The two option labels are right-aligned and vertically centred.
        label->setAlignment(p == &cl::dms_label ? Qt::AlignHCenter | Qt::AlignTop
                                                : Qt::AlignRight | Qt::AlignVCenter);
        // setBuddy lets a mnemonic in the label's text move the focus to its button.
        // option_labels_ keeps each label with its button.
        label->setBuddy(button);
        option_labels_.emplace_back(label, button);
    }
}

// The action is stored in actions_ under the key's object_name, so the same name can find it
// again. Triggering it runs press(key), like a click on a key.
QAction* ComplexCalculatorWindow::add_action(QWidget* menu, CplxKey key, bool checkable) {
    const auto& name = cplx_key_info(key).object_name;
    auto* action = add_named_action(menu, name, checkable, [this, key] { press(key); });
    actions_.emplace(std::string(name), action);
    return action;
}

void ComplexCalculatorWindow::build_menus() {
    auto* bar = menuBar();
    QFont small = bar->font();
    // For example, a 10-point bar font becomes 8.5 points.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    bar->setFont(small);
    // Each menu is created with an empty title and kept in menus_ under its object name.
    auto add_menu = [this, bar](const char* name) {
        auto* menu = bar->addMenu(QString());
        menu->setObjectName(name);
        menus_.emplace(name, menu);
        return menu;
    };
    add_action(add_menu("piano"), CplxKey::always_on_top, true);
    // Minimize is put on the bar itself as an action, not inside a menu.
    add_action(bar, CplxKey::minimize, false);
    auto* sound = add_menu("suono");
    for (CplxKey k : {CplxKey::sound_own, CplxKey::sound_system, CplxKey::sound_off})
        add_action(sound, k, true);
    // Undo and redo of the complex calculator's own keys, while this window is active.
    for (const auto& [name, command] : {std::pair{"annulla_c", HistoryCommand::undo},
                                        std::pair{"ripristina_c", HistoryCommand::redo}}) {
        // These actions are added to the window rather than to a menu. They work only through the
        // shortcuts that set_history_shortcuts gives them, and only while this window is active.
        auto* action = new QAction(this);
        action->setObjectName(name);
        set_history_shortcuts(action, command);
        connect(action, &QAction::triggered, this, [this, c = command] {
            // The field being edited is handed to the core first, so that undo or redo acts on the
            // operand as typed. The step itself is left to whoever receives history_requested.
            leave_focused_field();
            emit history_requested(c);
        });
        addAction(action);
    }
}

void ComplexCalculatorWindow::press(CplxKey key) {
    leave_focused_field();
    // The core runs the key on session_ and returns the Step that describes it, which is used
    // below for the spoken announcement.
    const Step step = run_key(session_, key);
    // If the key unloaded the window in the core, the window closes at once, with no render, no
    // announcement and no changed signal.
    if (!session_.w.loaded) {
        close();
        return;
    }
    render();
    if (!keeps_focus(key)) show_focus();
    // The announcement follows the calculator's decimals, scientific mode, regional settings and
    // language. An empty string means there is nothing to say.
    const std::string words =
        step_announcement(step, {session_.st.calc.decimals, session_.st.calc.sci_mode},
                          session_.regional, session_.st.settings.language);
    if (!words.empty()) announcement_->say(QString::fromStdString(words));
    // Sent after every key that leaves the window open, including keys that produce no
    // announcement.
    emit changed();
}

} // namespace zelto
