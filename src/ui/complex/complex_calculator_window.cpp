#include "ui/complex/complex_calculator_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <memory>

#include "core/complex/complex_tooltips.h"
#include "core/complex/field_typing.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/accessibility/accessibility.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"
#include "ui/complex/complex_layout.h"

namespace zelto {

namespace {

namespace cl = complex_layout;

// Colours of the window, as red, green, blue.
const QColor stack_background(0x40, 0x00, 0x00);
const QColor level0_text(0x00, 0xFF, 0x00);
const QColor level0_background(0x56, 0x53, 0x57);
const QColor level_background(0xE0, 0xE0, 0xE0);
const QColor number_background(0x40, 0x40, 0x40);
const QColor option_background(0xC0, 0xC0, 0xC0);
const QColor small_label_text(0xC0, 0x00, 0x00);

QString qt_text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view field_name(OperandField f) {
    switch (f) {
    case OperandField::vettore: return "vettore";
    case OperandField::angolo: return "angolo";
    case OperandField::reale: return "reale";
    case OperandField::immaginario: return "immaginario";
    case OperandField::gradi: return "gradi";
    case OperandField::primi: return "primi";
    case OperandField::secondi: return "secondi";
    }
    return "vettore";
}

constexpr OperandField all_fields[] = {
    OperandField::vettore, OperandField::angolo, OperandField::reale,  OperandField::immaginario,
    OperandField::gradi,   OperandField::primi,  OperandField::secondi};

// Commands that leave the keyboard focus where it is.
bool keeps_focus(CplxKey key) {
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

ComplexCalculatorWindow::ComplexCalculatorWindow(CplxSession& session, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName("Form31");
    auto* central = new QWidget(this);
    central->setObjectName("central31");
    setCentralWidget(central);
    build_stack(central);
    build_frame(central);
    build_menus();
    install_accessibility();
    for (int i = 0; i < ComplexCalc::levels; ++i)
        for (const char* part : {"x", "y"})
            announcer_.watch(labels_.at("stac" + std::to_string(i) + part));
    order_tabs(this);
}

void ComplexCalculatorWindow::build_stack(QWidget* central) {
    stack_frame_ = new QFrame(central);
    place(stack_frame_, {"Frame2", 0, 0, cplx_size::width, cl::stack_height});
    stack_frame_->setAutoFillBackground(true);
    paint(stack_frame_, QPalette::Window, stack_background);
    QFont font = stack_frame_->font();
    font.setPointSizeF(8);
    stack_frame_->setFont(font);
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        const int top = cl::level_top(i);
        auto* number = new QLabel(QString::number(i), stack_frame_);
        const std::string number_name = "Label" + std::to_string(10 - i);
        place(number, {number_name, cl::number_left, top, cl::number_width, cl::label_height});
        number->setAlignment(Qt::AlignCenter);
        number->setAutoFillBackground(true);
        paint(number, QPalette::Window, number_background);
        paint(number, QPalette::WindowText, Qt::white);
        for (const auto& [suffix, left] :
             {std::pair{'x', cl::modulus_left}, std::pair{'y', cl::angle_left}}) {
            auto* label = new QLabel(stack_frame_);
            const std::string name = "stac" + std::to_string(i) + suffix;
            place(label, {name, left, top, cl::label_width, cl::label_height});
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setAutoFillBackground(true);
            paint(label, QPalette::Window, i == 0 ? level0_background : level_background);
            paint(label, QPalette::WindowText, i == 0 ? level0_text : QColor(Qt::black));
            labels_.emplace(name, label);
        }
    }
}

QPushButton* ComplexCalculatorWindow::add_key(QWidget* parent, CplxKey key,
                                              const layout::Place& p) {
    const auto& info = cplx_key_info(key);
    auto* button = new QPushButton(parent);
    place(button, p);
    button->setObjectName(qt_text(info.object_name));
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    keys_.emplace(std::string(info.object_name), button);
    return button;
}

void ComplexCalculatorWindow::build_frame(QWidget* central) {
    key_frame_ = new QFrame(central);
    place(key_frame_,
          {"Frame3", 0, cplx_size::designed_frame_top, cplx_size::width, cl::frame_height});
    key_frame_->setAutoFillBackground(true);
    QFont small = key_frame_->font();
    small.setPointSizeF(7.5);
    key_frame_->setFont(small);
    build_keys(small);
    build_fields();
    build_marks();
    build_options();
}

void ComplexCalculatorWindow::build_keys(const QFont& small) {
    for (const auto& p : cl::keys) {
        const auto key = cplx_key_by_object_name(p.name);
        if (key) add_key(key_frame_, *key, p);
    }
    for (int k = 0; k < 24; ++k)
        add_key(key_frame_, function_key(k), cl::function_place(k));
    QFont bold = small;
    bold.setBold(true);
    for (const char* name : {"entra", "esci", "ultimo", "display"})
        keys_.at(name)->setFont(bold);
    keys_.at("piccolo")->setFocusPolicy(Qt::NoFocus);
}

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

void ComplexCalculatorWindow::build_marks() {
    for (const auto& p : cl::marks) {
        auto* label = new QLabel(key_frame_);
        place(label, p);
        labels_.emplace(std::string(p.name), label);
    }
    auto* small_label = labels_.at("Label1");
    small_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont italic = small_label->font();
    italic.setItalic(true);
    small_label->setFont(italic);
    paint(small_label, QPalette::WindowText, small_label_text);
    QFont underlined = labels_.at("Label2")->font();
    underlined.setUnderline(true);
    labels_.at("Label2")->setFont(underlined);
}

void ComplexCalculatorWindow::build_options() {
    auto* options = new QFrame(key_frame_);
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
    const std::pair<const layout::Place*, QAbstractButton*> labelled[] = {
        {&cl::polar_label, polar_}, {&cl::cartesian_label, cartesian_}, {&cl::dms_label, dms_}};
    for (const auto& [p, button] : labelled) {
        auto* label = new QLabel(key_frame_);
        place(label, *p);
        label->setAlignment(p == &cl::dms_label ? Qt::AlignHCenter | Qt::AlignTop
                                                : Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(button);
        option_labels_.emplace_back(label, button);
    }
}

QAction* ComplexCalculatorWindow::add_action(QWidget* menu, CplxKey key, bool checkable) {
    const auto& name = cplx_key_info(key).object_name;
    auto* action = add_named_action(menu, name, checkable, [this, key] { press(key); });
    actions_.emplace(std::string(name), action);
    return action;
}

void ComplexCalculatorWindow::build_menus() {
    auto* bar = menuBar();
    QFont small = bar->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    bar->setFont(small);
    auto add_menu = [this, bar](const char* name) {
        auto* menu = bar->addMenu(QString());
        menu->setObjectName(name);
        menus_.emplace(name, menu);
        return menu;
    };
    add_action(add_menu("piano"), CplxKey::always_on_top, true);
    add_action(bar, CplxKey::minimize, false);
    auto* sound = add_menu("suono");
    for (CplxKey k : {CplxKey::sound_own, CplxKey::sound_system, CplxKey::sound_off})
        add_action(sound, k, true);
    // Undo and redo of the complex calculator's own keys, while this window is active.
    for (const auto& [name, command] : {std::pair{"annulla_c", HistoryCommand::undo},
                                        std::pair{"ripristina_c", HistoryCommand::redo}}) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        QList<QKeySequence> keys;
        for (const auto& shortcut : history_shortcuts)
            if (shortcut.command == command)
                keys << QKeySequence(QString::fromLatin1(
                    shortcut.keys.data(), static_cast<qsizetype>(shortcut.keys.size())));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, c = command] {
            leave_focused_field();
            emit history_requested(c);
        });
        addAction(action);
    }
}

QLineEdit* ComplexCalculatorWindow::field(OperandField which) const {
    return fields_.at(which);
}

void ComplexCalculatorWindow::press(CplxKey key) {
    leave_focused_field();
    run_key(session_, key);
    if (!session_.w.loaded) {
        close();
        return;
    }
    render();
    if (!keeps_focus(key)) show_focus();
    emit changed();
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

void ComplexCalculatorWindow::render() {
    const ComplexWindow& w = session_.w;
    const ComplexView& v = w.view;
    rendering_ = true;
    auto caption = [&w](std::string_view name) {
        const auto it = w.captions.find(name);
        return it != w.captions.end() ? qt_text(it->second) : QString();
    };
    setWindowTitle(caption("Form31"));
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        labels_.at("stac" + std::to_string(i) + "x")->setText(qt_text(v.stack.x[i]));
        labels_.at("stac" + std::to_string(i) + "y")->setText(qt_text(v.stack.y[i]));
    }
    for (const auto& [which, edit] : fields_) {
        const QString text = qt_text(field_text(v.fields, which));
        if (edit->text() != text) {
            edit->setText(text);
            if (!edit->hasFocus()) edit->setCursorPosition(0); // the beginning in view
        }
        edit->setVisible(cplx_control_visible(w, field_name(which)));
    }
    const bool polar = v.fields.form == EntryForm::polar;
    for (OperandField f : {OperandField::gradi, OperandField::primi, OperandField::secondi})
        paint(fields_.at(f), QPalette::Base, polar ? QColor(Qt::white) : level_background);
    const std::pair<const char*, const std::string*> twins[] = {{"vet", &v.fields.vet},
                                                                {"ang", &v.fields.ang},
                                                                {"ics", &v.fields.ics},
                                                                {"ips", &v.fields.ips}};
    for (const auto& [name, text] : twins) {
        labels_.at(name)->setText(qt_text(*text));
        labels_.at(name)->setVisible(cplx_control_visible(w, name));
    }
    for (const auto& p : complex_layout::marks) {
        QLabel* label = labels_.find(p.name)->second;
        label->setText(caption(p.name));
        label->setVisible(cplx_control_visible(w, p.name));
    }
    for (const auto& [name, button] : keys_) {
        set_key_caption(button, caption(name));
        button->setVisible(cplx_control_visible(w, name));
    }
    for (const auto& [name, action] : actions_)
        action->setText(caption(name));
    for (const auto& [name, menu] : menus_)
        menu->setTitle(caption(name));
    actions_.at("primo")->setChecked(w.on_top_checked);
    const SoundMarks sound = sound_marks(session_.st.settings.sound_mode);
    actions_.at("suo1")->setChecked(sound.own);
    actions_.at("suo")->setChecked(sound.system);
    actions_.at("suo2")->setChecked(sound.none);
    polar_->setChecked(polar);
    cartesian_->setChecked(!polar);
    dms_->setChecked(v.fields.dms);
    apply_tooltips();
    apply_accessibility();
    apply_size();
    rendering_ = false;
}

void ComplexCalculatorWindow::apply_accessibility() {
    const Language language = session_.st.settings.language;
    const bool polar = session_.w.view.fields.form == EntryForm::polar;
    const auto text = [language](int id) {
        return qt_text(std::string(zelto::text(id, language)));
    };
    const QString x_part = text(polar ? text_id::tip::modulus_part : text_id::tip::real_part);
    const QString y_part = text(polar ? text_id::tip::angle_part : text_id::tip::imag_part);
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        const QString level = text(text_id::spoken::level).arg(i);
        expose_value(labels_.at("stac" + std::to_string(i) + "x"), level + ", " + x_part);
        expose_value(labels_.at("stac" + std::to_string(i) + "y"), level + ", " + y_part);
    }
    const std::pair<OperandField, QString> fields[] = {
        {OperandField::vettore, text(text_id::tip::modulus_part)},
        {OperandField::angolo, text(text_id::tip::angle_part)},
        {OperandField::gradi, text(text_id::tip::angle_part) + " (\u00b0)"},
        {OperandField::primi, text(text_id::tip::angle_part) + " (\u2032)"},
        {OperandField::secondi, text(text_id::tip::angle_part) + " (\u2033)"},
        {OperandField::reale, text(text_id::tip::real_part)},
        {OperandField::immaginario, text(text_id::tip::imag_part)}};
    for (const auto& [which, name] : fields)
        if (fields_.at(which)->accessibleName() != name) fields_.at(which)->setAccessibleName(name);
    for (const auto& [name, button] : keys_)
        name_key(button, button->text(), language);
    for (const auto& [label, button] : option_labels_)
        name_key(button, label->text(), language);
    announcer_.announce();
}

void ComplexCalculatorWindow::apply_tooltips() {
    const ComplexWindow& w = session_.w;
    const Language language = session_.st.settings.language;
    // The Alt letters come with the captions, which activation sets.
    const auto exit_caption = w.captions.find("esci");
    const std::string shown = std::to_string(static_cast<int>(language)) + ' ' +
                              (exit_caption != w.captions.end() ? exit_caption->second : "");
    if (shown == tooltips_for_) return;
    tooltips_for_ = shown;
    for (const auto& [name, button] : keys_)
        button->setToolTip(qt_text(cplx_key_tooltip(w, *cplx_key_by_object_name(name), language)));
    for (const auto& [label, button] : option_labels_) {
        const auto key = *cplx_key_by_object_name(button->objectName().toStdString());
        label->setText(qt_text(cplx_option_label(key, language)));
        const QString tip = qt_text(cplx_key_tooltip(w, key, language));
        label->setToolTip(tip);
        button->setToolTip(tip);
    }
}

void ComplexCalculatorWindow::apply_size() {
    const ComplexWindow& w = session_.w;
    key_frame_->move(0, twips(w.frame_top_twips));
    key_frame_->raise();
    int content = 0;
    if (w.height_twips != cplx_size::menu_bar_height)
        content = w.frame_top_twips + complex_layout::frame_height;
    const int height = menuBar()->sizeHint().height() + twips(content);
    if (height != applied_height_) {
        applied_height_ = height;
        setFixedSize(twips(cplx_size::width), height);
    }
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
    // A field's own undo gives way to the calculator's.
    const auto is_field = [this, watched] {
        for (const auto& [which, edit] : fields_)
            if (edit == watched) return true;
        return false;
    };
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
    return QMainWindow::eventFilter(watched, event);
}

void ComplexCalculatorWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
    QMainWindow::changeEvent(event);
}

void ComplexCalculatorWindow::closeEvent(QCloseEvent* event) {
    emit closing();
    event->accept();
}

} // namespace zelto
