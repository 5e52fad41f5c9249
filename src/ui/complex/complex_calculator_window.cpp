// The complex window's frame and layout: the stack display, the key frame,
// the keys and marks, and what render() shows in them.
#include "ui/complex/complex_calculator_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/complex/complex_tooltips.h"
#include "core/complex/field_typing.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/accessibility/accessibility.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"
#include "ui/complex/complex_layout.h"
#include "ui/complex/complex_window_parts.h"

namespace zelto {

namespace cl = complex_layout;
using namespace complex_parts;

ComplexCalculatorWindow::ComplexCalculatorWindow(CplxSession& session, QWidget* parent)
    : MenuWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName("Form31");
    // Esc closes this window.
    set_closes_on_escape(true);
    auto* central = new QWidget(this);
    central->setObjectName("central31");
    setCentralWidget(central);
    // The stack and the frame fill labels_ and keys_, and the loops below look their widgets up by
    // name, so both must be built first.
    build_stack(central);
    build_frame(central);
    build_menus();
    install_accessibility();
    // Each level's two labels are watched, so announcer_.announce() in apply_accessibility can
    // report the levels that changed.
    for (int i = 0; i < ComplexCalc::levels; ++i)
        for (const char* part : {"x", "y"}) {
            QLabel* level = labels_.at("stac" + std::to_string(i) + part);
            announcer_.watch(level);
            make_readable(level);
        }
    // The casts give the list one element type.
    for (QWidget* container :
         {central, static_cast<QWidget*>(stack_frame_), static_cast<QWidget*>(key_frame_)})
        mark_panel(container);
    announcement_ = new Announcement(central);
    // Runs last, so the tab order covers every widget built above.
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
        // level_top puts level 0 lowest: level 0 at 2880 twips, level 1 at 2503.
        const int top = cl::level_top(i);
        auto* number = new QLabel(QString::number(i), stack_frame_);
        // Number labels are named downward from Label10: level 0 is Label10 and level 2 is Label8.
        const std::string number_name = "Label" + std::to_string(10 - i);
        place(number, {number_name, cl::number_left, top, cl::number_width, cl::label_height});
        number->setAlignment(Qt::AlignCenter);
        number->setAutoFillBackground(true);
        paint(number, QPalette::Window, number_background);
        paint(number, QPalette::WindowText, Qt::white);
        for (const auto& [suffix, left] :
             {std::pair{'x', cl::modulus_left}, std::pair{'y', cl::angle_left}}) {
            auto* label = new QLabel(stack_frame_);
            // Names such as "stac3x" and "stac3y" are the keys that render() and
            // apply_accessibility use to reach these labels.
            const std::string name = "stac" + std::to_string(i) + suffix;
            place(label, {name, left, top, cl::label_width, cl::label_height});
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setAutoFillBackground(true);
            // Level 0 gets its own background and text colour, setting it apart from the higher
            // levels.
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
    // The key's object name also names it in keys_, so captions, visibility and tooltips all find
    // the button by that one name.
    button->setObjectName(qt_text(info.object_name));
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    // std::map::emplace keeps the first button when a name repeats; a later button with the same
    // name is placed but never rendered.
    keys_.emplace(std::string(info.object_name), button);
    return button;
}

void ComplexCalculatorWindow::build_frame(QWidget* central) {
    key_frame_ = new QFrame(central);
    // The frame starts at the designed top; apply_size later moves it to the core's
    // frame_top_twips.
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
        // Layout places whose names match no key are skipped.
        if (key) add_key(key_frame_, *key, p);
    }
    // Keys 16 to 23 go to cells 0, 1, 4, 5, 8, 9, 12 and 13; for example k = 18 maps to cell 4,
    // which is column 2040 and row 2340. They share places with earlier keys, and render() shows
    // only those the core marks visible.
    for (int k = 0; k < 24; ++k)
        add_key(key_frame_, function_key(k), cl::function_place(k));
    QFont bold = small;
    bold.setBold(true);
    // keys_.at throws if a name is missing, so these names must appear among cl::keys.
    for (const char* name : {"entra", "esci", "ultimo", "display"})
        keys_.at(name)->setFont(bold);
    // A click leaves the focus in its field; Tab still reaches the key.
    keys_.at("piccolo")->setFocusPolicy(Qt::TabFocus);
}

void ComplexCalculatorWindow::build_marks() {
    for (const auto& p : cl::marks) {
        auto* label = new QLabel(key_frame_);
        place(label, p);
        labels_.emplace(std::string(p.name), label);
    }
    // The marks read "Label1" and "Label2" through at(), so both must be in cl::marks.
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

void ComplexCalculatorWindow::render() {
    const ComplexWindow& w = session_.w;
    const ComplexView& v = w.view;
    rendering_ = true;
    // A name with no caption gives an empty text instead of throwing.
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
            // Only an unfocused field jumps to its start, so a long number shows its beginning
            // while the user's own cursor is left alone.
            if (!edit->hasFocus()) edit->setCursorPosition(0); // the beginning in view
        }
        edit->setVisible(cplx_control_visible(w, field_name(which)));
    }
    const bool polar = v.fields.form == EntryForm::polar;
    // In polar form the degree, minute and second fields get a white base; in cartesian form they
    // get the level background.
    for (OperandField f : {OperandField::gradi, OperandField::primi, OperandField::secondi})
        paint(fields_.at(f), QPalette::Base, polar ? QColor(Qt::white) : level_background);
    // The twins are the read-only labels that stand over the fields and show the same values.
    const std::pair<const char*, const std::string*> twins[] = {{"vet", &v.fields.vet},
                                                                {"ang", &v.fields.ang},
                                                                {"ics", &v.fields.ics},
                                                                {"ips", &v.fields.ips}};
    for (const auto& [name, text] : twins) {
        labels_.at(name)->setText(qt_text(*text));
        labels_.at(name)->setVisible(cplx_control_visible(w, name));
    }
    for (const auto& p : complex_layout::marks) {
        // Dereferenced without a check; build_marks put every mark into labels_.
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
    // sound_marks turns the shared sound mode into the three check marks of the sound menu items.
    const SoundMarks sound = sound_marks(session_.st.settings.sound_mode);
    actions_.at("suo1")->setChecked(sound.own);
    actions_.at("suo")->setChecked(sound.system);
    actions_.at("suo2")->setChecked(sound.none);
    polar_->setChecked(polar);
    cartesian_->setChecked(!polar);
    dms_->setChecked(v.fields.dms);
    // apply_tooltips sets the option labels' text, which apply_accessibility then reads for names,
    // so this order matters; apply_size comes last.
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
    // In polar form the x label is spoken as the modulus and the y label as the angle; otherwise
    // they are the real and imaginary parts.
    const QString x_part = text(polar ? text_id::tip::modulus_part : text_id::tip::real_part);
    const QString y_part = text(polar ? text_id::tip::angle_part : text_id::tip::imag_part);
    for (int i = 0; i < ComplexCalc::levels; ++i) {
        // arg(i) puts the level number into the spoken level text.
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
    // The copy and paste keys share their captions: each is named by its part too.
    const std::pair<const char*, int> parted[] = {{"1", text_id::tip::modulus_part},
                                                  {"2", text_id::tip::angle_part},
                                                  {"3", text_id::tip::real_part},
                                                  {"4", text_id::tip::imag_part}};
    for (const auto& [number, part] : parted)
        for (const char* caption : {"copia", "incolla"}) {
            QPushButton* key = keys_.at(std::string(caption) + number);
            // The '&' mnemonic markers are removed and the caption is trimmed, so " &Copy "
            // becomes "Copy, " followed by the part's text.
            const QString name = QString(key->text()).remove('&').trimmed() + ", " + text(part);
            if (key->accessibleName() != name) key->setAccessibleName(name);
        }
    for (const auto& [label, button] : option_labels_)
        name_key(button, label->text(), language);
    // Runs after every name is set, so the announcement uses the current texts.
    announcer_.announce();
}

void ComplexCalculatorWindow::apply_tooltips() {
    const ComplexWindow& w = session_.w;
    const Language language = session_.st.settings.language;
    // The Alt letters come with the captions, which activation sets.
    const auto exit_caption = w.captions.find("esci");
    // The cache key is the language number, a space and the esci caption; while neither changes,
    // the tooltips are not rebuilt.
    const std::string shown = std::to_string(static_cast<int>(language)) + ' ' +
                              (exit_caption != w.captions.end() ? exit_caption->second : "");
    if (shown == tooltips_for_) return;
    tooltips_for_ = shown;
    for (const auto& [name, button] : keys_)
        button->setToolTip(qt_text(cplx_key_tooltip(w, *cplx_key_by_object_name(name), language)));
    for (const auto& [label, button] : option_labels_) {
        const auto key = *cplx_key_by_object_name(button->objectName().toStdString());
        // The option labels get their text here, not in render().
        label->setText(qt_text(cplx_option_label(key, language)));
        const QString tip = qt_text(cplx_key_tooltip(w, key, language));
        label->setToolTip(tip);
        button->setToolTip(tip);
    }
}

void ComplexCalculatorWindow::apply_size() {
    const ComplexWindow& w = session_.w;
    key_frame_->move(0, twips(w.frame_top_twips));
    // Raised so the moved frame stays above the stack frame where the two overlap.
    key_frame_->raise();
    int content = 0;
    // When the core's height is only the menu bar, content stays 0 and just the menu bar shows;
    // otherwise it reaches the frame top plus frame_height, so a frame top of 3345 gives 6645
    // twips.
    if (w.height_twips != cplx_size::menu_bar_height)
        content = w.frame_top_twips + complex_layout::frame_height;
    const int height = menuBar()->sizeHint().height() + twips(content);
    // The fixed size is reapplied only when the height changes.
    if (height != applied_height_) {
        applied_height_ = height;
        setFixedSize(twips(cplx_size::width), height);
    }
}

void ComplexCalculatorWindow::changeEvent(QEvent* event) {
    // Only a change that leaves this window active emits activated; losing activation does not.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
    MenuWindow::changeEvent(event);
}

void ComplexCalculatorWindow::closeEvent(QCloseEvent* event) {
    // closing is emitted before the close is accepted, while the window still has its place and
    // size.
    emit closing();
    event->accept();
}

} // namespace zelto
