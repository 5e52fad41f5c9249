/*
 * The main calculator window. It builds a strip of labels plus the compact button, the keypad
 * buttons from the layout tables, and the menus, and keeps each widget in a map by object name.
 * Every press, click or menu command goes to the host through on_key_, or through
 * history_requested for the tape commands. The host changes the CalcState this window holds by
 * reference and calls render(), which rewrites texts, checks, colours, tooltips, accessibility and
 * the window's size from that state. Keyboard presses reach handle_key from keyPressEvent and from
 * event filters on ENT and the compact button, and are read through the keyboard map.
 */
#include "ui/calc/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <tuple>

#include "core/calc/display.h"
#include "core/commands/key_tooltips.h"
#include "core/commands/keyboard_map.h"
#include "core/history/tape_texts.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "core/text/time_value_text_ids.h"
#include "ui/base/colours.h"
#include "ui/base/main_layout.h"
#include "ui/base/twips.h"
#include "ui/base/widgets.h"

namespace zelto {

namespace {

// Between a number and the box around it.
constexpr int number_indent = 1;

// That is 6400 / 15 = 426 pixels below the menu bar when the keypad is shown.
constexpr int full_content_height = 6400; // the keypad frame's bottom edge

// Only the keys the keyboard map reads by code are listed. For any other key the event's code is
// left as it is.
std::optional<KeyCode> key_code(int qt_key) {
    switch (qt_key) {
    case Qt::Key_Delete: return KeyCode::del;
    case Qt::Key_F1: return KeyCode::f1;
    case Qt::Key_F2: return KeyCode::f2;
    case Qt::Key_F3: return KeyCode::f3;
    case Qt::Key_F4: return KeyCode::f4;
    case Qt::Key_F5: return KeyCode::f5;
    case Qt::Key_F6: return KeyCode::f6;
    case Qt::Key_F7: return KeyCode::f7;
    case Qt::Key_F8: return KeyCode::f8;
    case Qt::Key_F11: return KeyCode::f11;
    case Qt::Key_Home: return KeyCode::home;
    case Qt::Key_End: return KeyCode::end;
    case Qt::Key_PageUp: return KeyCode::page_up;
    case Qt::Key_PageDown: return KeyCode::page_down;
    // The main Return key and the keypad's Enter both give the same code.
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyCode::enter;
    case Qt::Key_Space: return KeyCode::space;
    case Qt::Key_Escape: return KeyCode::escape;
    default: return std::nullopt;
    }
}

// A caption the state gives for the name wins. An empty one falls back to the designed text, such
// as "," for the decimal key.
QString caption_of(const CalcState& state, std::string_view name, std::string_view design) {
    const std::string_view shown = shown_caption(state, name);
    const std::string_view text = shown.empty() ? design : shown;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(const CalcState& state, Regional regional, std::function<void(Key)> on_key,
                       QWidget* parent)
    : MenuWindow(parent), state_(state), regional_(std::move(regional)),
      on_key_(std::move(on_key)) {
    setObjectName("Form1");
    // Called before any widget exists.
    install_accessibility();
    // Of a fixed size: no maximise box that would do nothing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Order matters: the strip and keypad make the widgets the menus' render and the announcer
    // look up by name, and render() needs all of them.
    auto* central = new QWidget(this);
    central->setObjectName("central");
    setCentralWidget(central);
    build_strip(central);
    build_keypad(central);
    build_menus();
    // These names must be places of layout::strip. at() throws for a missing one.
    for (const char* name : {"visualizzatore", "movimento", "fin_data", "fin_n", "controll"}) {
        announcer_.watch(labels_.at(name));
        make_readable(labels_.at(name));
    }
    mark_panel(central);
    mark_panel(frame_);
    // Made after the strip and keypad so it is a child of the filled central widget.
    announcement_ = new Announcement(central);
    // The first render fills every caption, colour and size before the tab order is set.
    render();
    order_tabs(this);
}

// Keys other than ENT take focus only by Tab, so a click keeps the focus where it was. This brings
// it back to ENT when it rests nowhere useful.
void MainWindow::hold_focus() {
    QWidget* now = focusWidget();
    // Focus on the compact button, on a hidden widget, or on one Tab cannot reach is handed back
    // to ENT.
    if (now && now != piccolo_ && now->isVisible() && (now->focusPolicy() & Qt::TabFocus)) return;
    entra_->setFocus();
}

void MainWindow::announce(const QString& words) {
    announcement_->say(words);
}

void MainWindow::build_strip(QWidget* central) {
    for (const auto& p : layout::strip) {
        // The compact place becomes a button rather than a label, so labels_ has no entry for it.
        if (p.name == "piccolo") {
            piccolo_ = new QPushButton(central);
            place(piccolo_, p);
            // While it has the focus, its key presses go to handle_key like ENT's.
            piccolo_->installEventFilter(this);
            connect(piccolo_, &QPushButton::clicked, this, [this] { on_key_(Key::compact); });
            continue;
        }
        auto* label = new QLabel(central);
        place(label, p);
        labels_.emplace(std::string(p.name), label);
    }
    // Label1 fills its background and is lowered behind the strip's other widgets.
    labels_["Label1"]->setAutoFillBackground(true);
    labels_["Label1"]->lower();
    labels_["Picture1"]->setAutoFillBackground(true);
    // slv shows a fixed "S" and starts hidden.
    labels_["slv"]->setText("S");
    labels_["slv"]->hide();

    auto* display = labels_["visualizzatore"];
    // The same bold face is used for the waiting mark on the last line.
    QFont bold("Sans Serif");
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    display->setFont(bold);
    display->setFrameShape(QFrame::Box);
    display->setAutoFillBackground(true);
    display->setBackgroundRole(QPalette::Base);
    for (const char* name : {"visualizzatore", "mantissa", "esponente"})
        labels_[name]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (const char* name : {"movimento", "fin_data", "fin_n"}) {
        labels_[name]->setFrameShape(QFrame::Box);
        labels_[name]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The 1-pixel indent is taken off on both sides when render() fits these numbers.
        labels_[name]->setIndent(number_indent);
    }
    QFont italic = labels_["controll"]->font();
    italic.setItalic(true);
    labels_["controll"]->setFont(italic);
    labels_["controll"]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_["attesa"]->setFont(bold);
}

void MainWindow::build_keypad(QWidget* central) {
    frame_ = new QFrame(central);
    place(frame_, layout::keypad_frame);
    frame_->setAutoFillBackground(true);
    for (const auto& p : layout::keypad) {
        const auto key = key_by_object_name(p.name);
        // Keypad places with no key of that object name get no button.
        if (!key) continue;
        auto* button = new QPushButton(frame_);
        place(button, p);
        // Tab reaches every key; a click leaves the focus on ENT.
        button->setFocusPolicy(p.name == "entra" ? Qt::StrongFocus : Qt::TabFocus);
        connect(button, &QPushButton::clicked, this, [this, k = *key] { on_key_(k); });
        keys_.emplace(std::string(p.name), button);
    }
    // The layout must have an "entra" place, or at() throws.
    entra_ = keys_.at("entra");
    entra_->installEventFilter(this);
    // ENT holds the focus from the start, so typed keys reach its event filter.
    entra_->setFocus();
}

QAction* MainWindow::add_action(QWidget* menu, Key key, bool checkable) {
    // Actions are keyed by their key's object name, so render() can find the key again with
    // key_by_object_name.
    const auto& name = key_info(key).object_name;
    auto* action = add_named_action(menu, name, checkable, [this, key] { on_key_(key); });
    actions_.emplace(std::string(name), action);
    return action;
}

void MainWindow::build_menus() {
    auto add_menu = [this](QMenuBar* bar, QMenu* parent, const char* name) {
        // Menus start with no title. render() sets it from menu_captions.
        auto* menu = parent ? parent->addMenu(QString()) : bar->addMenu(QString());
        menu->setObjectName(name);
        menus_.emplace(name, menu);
        return menu;
    };
    auto* bar = menuBar();
    // Every menu title fits on the narrow window.
    QFont small = bar->font();
    // 85% of the bar's size: 9 points become 7.65.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    bar->setFont(small);
    auto* main_menu = add_menu(bar, nullptr, "menu");
    auto* languages = add_menu(bar, main_menu, "ling");
    for (const LanguageInfo& info : interface_languages)
        add_action(languages, language_menu_key(info.language), true);
    add_action(main_menu, Key::help);
    auto* date_format = add_menu(bar, main_menu, "formato");
    add_action(date_format, Key::menu_european_dates, true);
    add_action(date_format, Key::menu_us_dates, true);
    add_action(main_menu, Key::menu_always_on_top, true);
    add_action(main_menu, Key::menu_calendar);
    add_action(main_menu, Key::menu_import_flows);
    add_action(main_menu, Key::menu_export_flows);
    main_menu->addSeparator();
    for (const auto& [name, id, key] :
         {std::tuple{"piano_amm", text_id::plan_menu, Key::plan_window},
          std::tuple{"prestito", text_id::loan_menu, Key::loan},
          std::tuple{"valore_tempo", text_id::tvm_menu, Key::time_value_window},
          std::tuple{"copia_registro", text_id::copy_register_menu, Key::copy_register},
          std::tuple{"incolla_righe", text_id::paste_rows_menu, Key::paste_rows}}) {
        const auto press = [this, k = key] { on_key_(k); };
        // These actions are kept with a text id rather than in actions_, so render() takes their
        // text from the language table.
        text_actions_.emplace(add_named_action(main_menu, name, false, press), id);
    }
    main_menu->addSeparator();
    for (const auto& [name, id, tip, command] :
         {std::tuple{"annulla_tasto", text_id::tape::undo_menu, text_id::tape::tip_undo,
                     HistoryCommand::undo},
          std::tuple{"ripristina_tasto", text_id::tape::redo_menu, text_id::tape::tip_redo,
                     HistoryCommand::redo},
          std::tuple{"nastro", text_id::tape::tape_menu, text_id::tape::tip_tape,
                     HistoryCommand::show_tape}}) {
        // History commands go to the host by signal, not through on_key_.
        auto* action = add_named_action(main_menu, name, false,
                                        [this, c = command] { emit history_requested(c); });
        // The shortcuts are set before the tip is built, since render() lists them in the tooltip.
        set_history_shortcuts(action, command);
        text_actions_.emplace(action, id);
        tip_actions_.emplace(action, tip);
    }
    // A QMenu shows its actions' tooltips only when this is turned on.
    main_menu->setToolTipsVisible(true);
    main_menu->addSeparator();
    // Checked by the host from the stored wish; checking it presses the key
    // that changes the wish.
    add_action(main_menu, Key::menu_resume, true);
    add_action(main_menu, Key::menu_exit);

    auto* colours = add_menu(bar, nullptr, "M_colore");
    auto* display = add_menu(bar, colours, "disp");
    add_action(display, Key::menu_display_back_colour);
    add_action(display, Key::menu_display_fore_colour);
    auto* keypad = add_menu(bar, colours, "calc");
    add_action(keypad, Key::menu_keypad_back_colour);

    auto* sound = add_menu(bar, nullptr, "suono");
    for (Key k : {Key::menu_own_sound, Key::menu_system_sound, Key::menu_no_sound})
        add_action(sound, k, true);

    auto* keyboard = add_menu(bar, nullptr, "tastiera");
    add_action(keyboard, Key::menu_keymap, true);

    add_action(bar, Key::menu_about);
    const auto help = [this] { on_key_(Key::help); };
    // This action is stored in no map, so render() never changes its "?" caption.
    add_named_action(bar, "aiuto", false, help, "?");
}

// Called after every change of state. Each step either sets what is shown outright or skips when
// nothing differs (paint, set_key_caption, the font check, the tooltip cache and the height
// check), so calling it again changes nothing.
void MainWindow::render() {
    const auto& d = state_.display;
    const auto& r = state_.calc.readout;
    setWindowTitle(QString::fromStdString(state_.display.window_title));
    const std::pair<const char*, const Label*> shown[] = {{"visualizzatore", &r.visualizzatore},
                                                          {"mantissa", &r.mantissa},
                                                          {"indicatore", &r.indicatore},
                                                          {"esponente", &r.esponente},
                                                          {"finestra1", &r.finestra1},
                                                          {"nom_giorno", &r.nom_giorno},
                                                          {"movimento", &r.movimento},
                                                          {"fin_data", &r.fin_data},
                                                          {"fin_n", &r.fin_n},
                                                          {"controll", &r.controll},
                                                          {"indica", &d.indica},
                                                          {"an", &d.an}};
    // Each label's text and visibility come straight from the readout or the display.
    for (const auto& [name, label] : shown) {
        auto* widget = labels_.at(name);
        widget->setText(QString::fromStdString(label->text));
        widget->setVisible(label->visible);
    }
    // The register's number, date and amount are shown whole, in a smaller face
    // when they would not fit (movement 600, the longest amount).
    for (const char* name : {"movimento", "fin_data", "fin_n"}) {
        QLabel* number = labels_.at(name);
        // Only the width decides: the boxes keep their lines' height as designed.
        const QSize room(number->contentsRect().width() - 2 * number_indent, QWIDGETSIZE_MAX);
        // Fitting always starts from the window's font, so a shorter number grows back to full
        // size.
        const QFont fitted = fitted_font(font(), number->text(), room);
        // The font is set only when the fitted one differs.
        if (number->font() != fitted) number->setFont(fitted);
    }
    const QString pending = QString::fromStdString(pending_mark(state_));
    labels_.at("attesa")->setText(pending);
    // The waiting mark's label is hidden whenever the mark is empty.
    labels_.at("attesa")->setVisible(!pending.isEmpty());
    for (const auto& [name, button] : keys_)
        set_key_caption(button,
                        caption_of(state_, name, key_info(*key_by_object_name(name)).caption));
    for (const auto& [name, action] : actions_) {
        const auto key = key_by_object_name(name);
        // An action whose name matches no key falls back to an empty design caption.
        action->setText(caption_of(state_, name, key ? key_info(*key).caption : ""));
    }
    for (const auto& [action, id] : text_actions_) {
        const auto text = zelto::text(id, state_.settings.language);
        QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        // The keyboard key that opens the plan, shown where menus show keys;
        // the key itself is read by the window's keyboard map.
        if (action->objectName() == "piano_amm") shown += "\tF7";
        if (action->objectName() == "valore_tempo") {
            // The text after the tab shows as the shortcut column of the menu.
            shown += "\tF11";
            const auto tip = zelto::text(text_id::tvm_tip_menu, state_.settings.language);
            action->setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())) +
                               " (F11)");
        }
        action->setText(shown);
    }
    for (const auto& [action, id] : tip_actions_) {
        const auto tip = zelto::text(id, state_.settings.language);
        QStringList keys;
        // Each shortcut is written in the platform's own notation, and they are joined with ", "
        // inside the brackets.
        for (const QKeySequence& shortcut : action->shortcuts())
            keys << shortcut.toString(QKeySequence::NativeText);
        action->setToolTip(QString::fromUtf8(tip.data(), static_cast<qsizetype>(tip.size())) +
                           " (" + keys.join(", ") + ")");
    }
    // These are the designed titles, used when the state gives none. "&" marks the menu's access
    // letter.
    const std::pair<const char*, const char*> menu_captions[] = {
        {"menu", "MENU"},
        {"ling", "&Lingua (Languages.Sprache)"},
        {"formato", "&Formato data"},
        {"M_colore", "Colore"},
        {"disp", "&Display"},
        {"calc", "&Calcolatore"},
        {"suono", "Suono"},
        {"tastiera", "Tastiera"}};
    for (const auto& [name, design] : menu_captions)
        menus_.at(name)->setTitle(caption_of(state_, name, design));

    for (const LanguageInfo& info : interface_languages)
        actions_.at(std::string(info.menu_item))->setChecked(d.checked_language == info.menu_item);
    // The two date formats are always checked opposite to each other.
    actions_.at("eur")->setChecked(!state_.settings.us_date_format);
    actions_.at("usa")->setChecked(state_.settings.us_date_format);
    const SoundMarks sound = sound_marks(state_.settings.sound_mode);
    actions_.at("suo1")->setChecked(sound.own);
    actions_.at("suo")->setChecked(sound.system);
    actions_.at("suo2")->setChecked(sound.none);
    actions_.at("piano")->setChecked(state_.windows.always_on_top);
    actions_.at("tasti")->setChecked(state_.windows.keymap_shown);

    apply_colours();
    apply_tooltips();
    apply_accessibility();
    // The compact window shows only the strip's height below the menu bar.
    const int content = state_.windows.main_compact ? layout::strip_height : full_content_height;
    // A menu bar of 20 px and the full 426 px give a height of 446 px.
    const int height = menuBar()->sizeHint().height() + twips(content);
    // setFixedSize runs only when the height has changed since the last render.
    if (height != applied_height_) {
        applied_height_ = height;
        setFixedSize(twips(layout::window_width), height);
    }
}

void MainWindow::apply_colours() {
    // The display's back colour fills Label1 and Picture1. The fore colour is used for the text of
    // six strip labels.
    const QColor display_back = colour_from_number(state_.settings.display_back_colour);
    const QColor display_fore = colour_from_number(state_.settings.display_fore_colour);
    paint(labels_.at("Label1"), QPalette::Window, display_back);
    paint(labels_.at("Picture1"), QPalette::Window, display_back);
    paint(frame_, QPalette::Window, colour_from_number(state_.settings.keypad_back_colour));
    for (const char* name : {"an", "indica", "slv", "controll", "indicatore", "attesa"})
        paint(labels_.at(name), QPalette::WindowText, display_fore);
}

void MainWindow::apply_tooltips() {
    // Texts change with the language and with the decimal key's caption.
    const std::string shown =
        state_.settings.lang_code + ' ' + caption_of(state_, "Command1_10", ",").toStdString();
    if (shown == tooltips_for_) return;
    tooltips_for_ = shown;
    auto set = [](QWidget* widget, const std::string& text) {
        widget->setToolTip(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    // The bindings depend on the language and the regional settings, and every key's tooltip names
    // its keyboard key from them.
    const KeyBindings bindings = keyboard_bindings(state_.settings.lang_code, regional_);
    for (const auto& [name, button] : keys_)
        set(button, key_tooltip(state_, *key_by_object_name(name), bindings));
    set(piccolo_, key_tooltip(state_, Key::compact, bindings));
    for (const char* name : {"movimento", "fin_data", "fin_n", "controll"})
        set(labels_.at(name), cashflow_label_tooltip(name, state_.settings.language));
}

void MainWindow::apply_accessibility() {
    for (const auto& [name, button] : keys_)
        name_key(button, button->text(), state_.settings.language);
    name_key(piccolo_, piccolo_->text(), state_.settings.language);
    const std::string_view display =
        zelto::text(text_id::spoken::display, state_.settings.language);
    expose_value(labels_.at("visualizzatore"),
                 QString::fromUtf8(display.data(), static_cast<qsizetype>(display.size())));
    for (const char* name : {"movimento", "fin_data", "fin_n", "controll"})
        expose_value(labels_.at(name), labels_.at(name)->toolTip());
    // Runs after the values are exposed, so what is announced is the state just rendered.
    announcer_.announce();
}

bool MainWindow::handle_key(QKeyEvent* event) {
    // Keys with Alt, Ctrl or Meta go unhandled, so menus and their shortcuts still get them.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    KeyEvent key_event;
    // An unmapped key leaves the code at KeyCode::other.
    if (auto code = key_code(event->key())) key_event.code = *code;
    const QString text = event->text();
    // Only the first code point of the text is kept. Empty text, as for a bare Shift, leaves ch at
    // 0.
    if (!text.isEmpty()) key_event.ch = static_cast<char32_t>(text.toUcs4().value(0));
    if (auto key = key_for_event(key_event, state_, regional_)) on_key_(*key);
    // The press counts as handled whenever it had a code or a character, even if the keyboard map
    // gave no key for it.
    return key_event.code != KeyCode::other || key_event.ch != 0;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Read here, Space and Enter on a focused ENT or compact button go through the keyboard map
    // instead of clicking that button.
    if ((watched == entra_ || watched == piccolo_) && event->type() == QEvent::KeyPress)
        return handle_key(static_cast<QKeyEvent*>(event));
    // Every other watched object and event goes to the base filter.
    return MenuWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Presses handle_key leaves go on to the base class.
    if (!handle_key(event)) MenuWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An unset may_close lets the window close. A false answer ignores the event and keeps it
    // open.
    if (may_close && !may_close()) {
        event->ignore();
        return;
    }
    // closing is emitted only when the close goes ahead.
    emit closing();
    event->accept();
}

} // namespace zelto
