/*
 * Builds and owns the main window, and makes each companion (registers, memories, keyboard map,
 * help) only when it is first needed, as a child of the main window. Companions are placed in
 * twips from the main window's frame corner and follow the always-on-top setting. The class
 * answers the core's Windows and Dialogs calls. build must run before any other method, because
 * nearly all of them dereference main_ without a check.
 */
#include "ui/app/main_controller.h"

#include <QPushButton>
#include <QScreen>

#include "core/calc/companion_rows.h"
#include "core/calc/handlers.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/app/stored_flag.h"
#include "ui/base/placement.h"
#include "ui/base/settings_store.h"
#include "ui/base/twips.h"
#include "ui/base/window_place.h"
#include "ui/calc/companion_window.h"
#include "ui/calc/main_window.h"
#include "ui/colour/colour_dialog.h"
#include "ui/shell/about_dialog.h"
#include "ui/shell/help_window.h"
#include "ui/shell/keymap_window.h"

namespace zelto {

namespace {

// The keys under which restore_place and store_place keep the main window's place.
constexpr WindowPlace main_place{"orrizzontale", "verticale", 30, 30};

// The registers window keeps its designed inside: read as counting the title
// bar, its height would hide the button that switches the view.
constexpr int registers_width = 2685;
constexpr int registers_height = 1725;

// Five dark grey rows at fixed tops in twips, from 80 down to 1180.
std::vector<CompanionWindow::RowPlace> register_places() {
    std::vector<CompanionWindow::RowPlace> rows;
    for (int top : {80, 320, 560, 800, 1180})
        rows.push_back({top, Qt::darkGray});
    return rows;
}

// Ten white memory rows 240 twips apart, at tops 120, 360, …, 120+240*9 = 2280. Then six light
// grey rows start at 2600, below the last memory row.
std::vector<CompanionWindow::RowPlace> memory_places() {
    std::vector<CompanionWindow::RowPlace> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back({120 + 240 * i, Qt::white});
    for (int top : {2600, 2840, 3080, 3320, 3560, 3880})
        rows.push_back({top, Qt::lightGray});
    return rows;
}

} // namespace

// Only stores its arguments; the window itself is made later by build.
MainController::MainController(AppShell shell, std::function<QWidget*()> complex_window,
                               std::function<std::vector<QWidget*>()> other_companions)
    : shell_(std::move(shell)), complex_window_(std::move(complex_window)),
      other_companions_(std::move(other_companions)) {}

MainController::~MainController() = default;

// Must come before every other call that reaches main_, since they use it unchecked.
void MainController::build(const Regional& regional) {
    main_ = std::make_unique<MainWindow>(shell_.state, regional, shell_.press);
}

// When the stored "pic" flag reads, it sets whether the window is folded; otherwise the user gets
// the load-error text followed by "form1" and the current state stays. Either way the window is
// rendered before restore_place moves it.
void MainController::take_stored_place() {
    auto& state = shell_.state;
    if (const auto folded = stored_flag("pic")) {
        state.windows.main_compact = *folded;
    } else {
        shell_.desktop.message_box(
            std::string(text(text_id::load_error, state.settings.language)) + "form1", Buttons::ok);
    }
    main_->render();
    restore_place(*main_, main_place);
}

// Null until build has run.
QWidget* MainController::widget() {
    return main_.get();
}

// The rows of a hidden companion are not redrawn, but the switch button's texts are refreshed
// whenever the registers window exists. A hidden window therefore comes back in the current
// language, and show_companion refreshes the memories when it shows them.
void MainController::render() {
    main_->render();
    if (registers_ && registers_->isVisible())
        registers_->show_rows(register_rows(shell_.state, shell_.calc.regional));
    if (registers_)
        if (auto* button = registers_->findChild<QPushButton*>("cambia")) show_switch_texts(button);
    if (memories_ && memories_->isVisible()) update_memories();
    if (keymap_) keymap_->render();
}

void MainController::focus_entra() {
    main_->activateWindow();
    main_->entra()->setFocus();
}

// Both stores are attempted; the place's fault wins over the fold flag's. The flag is written as
// "-1" when folded and "0" otherwise.
fileio::FileError MainController::store_place() {
    const auto place = zelto::store_place(*main_, main_place);
    const auto folded = store_position("pic", shell_.state.windows.main_compact ? "-1" : "0");
    return place ? place : folded;
}

// Only windows already made are closed; the keyboard map and help pointers are not cleared here.
void MainController::close_companions() {
    for (QWidget* window : std::initializer_list<QWidget*>{registers_, memories_, keymap_, help_})
        if (window) window->close();
}

// The height is set after the rows, since it follows the C/A row.
void MainController::update_memories() {
    memories_->show_rows(memory_rows(shell_.state, shell_.calc.regional));
    memories_->set_outer_height(memories_window_height(shell_.state));
}

// The registers and memories windows are wired alike: activating one keeps the
// pair on top as the calculator is, closing one from its title bar clears its mark.
CompanionWindow* MainController::make_companion(const char* name, const QString& title,
                                                int width_twips, int value_left_twips,
                                                bool registers) {
    // Each companion is a child of the main window and gets its own row layout.
    auto* window =
        new CompanionWindow(name, title, width_twips, value_left_twips,
                            registers ? register_places() : memory_places(), main_.get());
    connect(window, &CompanionWindow::activated, this,
            [this, window] { companion_activated(window); });
    const Companion which = registers ? Companion::registers : Companion::memories;
    connect(window, &CompanionWindow::closed, this, [this, which] {
        if (shell_.ending()) return; // the program is ending: the windows keep their marks
        companion_closed(shell_.state, which);
    });
    return window;
}

// render finds the switch button again through its object name "cambia".
CompanionWindow* MainController::make_registers() {
    auto* window = make_companion("Form2", "Registri", registers_width, 600, true);
    window->setFixedHeight(twips(registers_height));
    auto* switch_view = new QPushButton(window);
    switch_view->setObjectName("cambia");
    // Position and size in twips inside the registers window, inside its fixed height.
    switch_view->setGeometry(twips_rect(840, 1400, 1395, 210));
    switch_view->setFocusPolicy(Qt::NoFocus);
    connect(switch_view, &QPushButton::pressed, this,
            [this] { shell_.press(Key::switch_register_view); });
    show_switch_texts(switch_view);
    return window;
}

// The switch button says what it does, in the language of now: a caption, a
// tooltip and the name a screen reader speaks.
void MainController::show_switch_texts(QPushButton* button) {
    const Language language = shell_.state.settings.language;
    const auto qt = [](std::string_view t) {
        return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
    };
    button->setText(qt(text(text_id::switch_registers_caption, language)));
    const QString tip = qt(text(text_id::switch_registers_tip, language));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
}

void MainController::make_keymap() {
    keymap_ = new KeymapWindow(shell_.state, shell_.press, main_.get());
    connect(keymap_, &KeymapWindow::focus_returned, this, &MainController::focus_entra);
}

// left and top are twips offsets from the main window's frame corner. The registers and memories
// windows are only hidden and kept for reuse; the keyboard map is destroyed when hidden and made
// fresh on the next show.
void MainController::show_companion(Companion which, bool shown, int left, int top) {
    QWidget* window = nullptr;
    switch (which) {
    case Companion::registers:
        if (!registers_) registers_ = make_registers();
        window = registers_;
        break;
    case Companion::memories:
        if (!memories_) memories_ = make_companion("Form18", "Memorie", 2595, 480, false);
        window = memories_;
        break;
    case Companion::keymap:
        if (!shown) {
            // The map may be closing from its own button: let that event finish first.
            if (keymap_) {
                keymap_->hide();
                keymap_->deleteLater();
            }
            // Cleared at once, so a show that comes before the deferred deletion makes a new map.
            keymap_ = nullptr;
            return;
        }
        if (!keymap_) make_keymap();
        keymap_->render();
        window = keymap_;
        break;
    }
    // window is set here in every case, since the keymap case either returns or assigns it.
    if (!shown) {
        window->hide();
        return;
    }
    // Rows and height are refreshed before the size is read for placing.
    if (window == memories_) update_memories();
    const QMargins frame = desktop_frame(*window);
    const QPoint origin = main_->frameGeometry().topLeft();
    // The frame's corner is the origin, so the window's inside size is grown by the desktop's
    // frame to get the outer rectangle.
    QRect place(origin + QPoint(twips(left), twips(top)), window->size().grownBy(frame));
    // Opened together, the memories window stays clear of the registers window.
    if (window == memories_)
        place =
            companion_frames(origin, frame, QSize(twips(registers_width), twips(registers_height)),
                             window->size(), top)
                .memories;
    place_frame(*window, place, frame);
    // Opened while the windows stay on top, it stays on top with them.
    if (which != Companion::keymap) keep_on_top(*window, shell_.state.windows.always_on_top);
    window->show();
    // After showing, the main window is activated and raised, so the calculator stays in front.
    shell_.render();
    main_->activateWindow();
    main_->raise();
}

void MainController::apply_always_on_top() {
    keep_on_top(*main_, shell_.state.windows.always_on_top);
    companions_follow_on_top();
}

// The open companions follow the setting at once rather than at their next
// activation, so that the mark of the menu item tells whether the windows
// stay on top. The keyboard map stays on top whatever the setting.
void MainController::companions_follow_on_top() {
    // The other families' windows may be null or closed; both are skipped.
    std::vector<QWidget*> windows = other_companions_();
    windows.push_back(registers_);
    windows.push_back(memories_);
    for (QWidget* window : windows)
        if (window && window->isVisible()) keep_on_top(*window, shell_.state.windows.always_on_top);
}

// Any window other than main means the complex calculator's window, and nothing happens when that
// is not open.
void MainController::set_topmost(TopWindow window, bool topmost) {
    if (window == TopWindow::main)
        keep_on_top(*main_, topmost);
    else if (QWidget* complex = complex_window_())
        keep_on_top(*complex, topmost);
}

// Re-applies the setting to both the calculator and the activated companion, then hands the focus
// back to the ENT key.
void MainController::companion_activated(QWidget* window) {
    const bool on_top = shell_.state.windows.always_on_top;
    keep_on_top(*main_, on_top);
    keep_on_top(*window, on_top);
    shell_.render();
    focus_entra();
}

// The main frame's corner and its screen's size, all converted to twips.
Windows::ScreenPlace MainController::screen_place() {
    const QPoint origin = main_->frameGeometry().topLeft();
    const QRect screen = main_->screen()->geometry();
    return {to_twips(origin.x()), to_twips(origin.y()), to_twips(screen.width()),
            to_twips(screen.height())};
}

void MainController::close_program() {
    main_->close();
}

// The dialog opens at the main window's corner; the on-top setting is applied again after it
// closes.
bool MainController::show_about() {
    AboutDialog about(main_.get());
    about.move(main_->frameGeometry().topLeft());
    const bool ok = about.exec() == QDialog::Accepted;
    apply_always_on_top();
    return ok;
}

// Made on first use and kept for later calls.
void MainController::open_help(HelpPages pages) {
    if (!help_) help_ = new HelpWindow(main_.get());
    help_->open(pages);
}

// The chosen colour is read back from the dialog after exec returns, without checking how it was
// closed.
float MainController::choose_colour(float chosen_colour) {
    ColourDialog chooser(chosen_colour, shell_.state.settings.language,
                         shell_.state.windows.always_on_top, main_.get());
    chooser.exec();
    return chooser.chosen_colour();
}

} // namespace zelto
