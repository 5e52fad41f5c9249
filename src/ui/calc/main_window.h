#pragma once
// Form1, the main calculator window: the display strip, the keypad and the
// menus. It forwards every click, menu command and key to the core through
// on_key and shows the core's state in render().

#include "ui/base/menu_window.h"

#include <functional>
#include <map>
#include <string>

#include "core/calc/calc_state.h"
#include "core/commands/keys.h"
#include "core/history/history_keys.h"
#include "core/text/regional.h"
#include "ui/accessibility/accessibility.h"

class QAction;
class QFrame;
class QLabel;
class QPushButton;

namespace zelto {

class MainWindow : public MenuWindow {
    Q_OBJECT
public:
    MainWindow(const CalcState& state, Regional regional, std::function<void(Key)> on_key,
               QWidget* parent = nullptr);

    // Shows captions, labels, check marks, colours and the height as the state says.
    void render();

    // The ENT key, which holds the keyboard focus between keys.
    QPushButton* entra() const { return entra_; }
    // The focus back to ENT after a key, unless Tab moved the keyboard to a key,
    // the display or the register strip, where it stays.
    void hold_focus();
    // Tells a screen reader what the last key did.
    void announce(const QString& words);

    // Asked before the window closes; false keeps it open.
    std::function<bool()> may_close;

signals:
    void closing();
    // Undo, redo or the tape window, by their MENU items or their keys.
    void history_requested(HistoryCommand command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_strip(QWidget* central);
    void build_keypad(QWidget* central);
    void build_menus();
    // A menu or menu-bar action that presses key, kept by its object name.
    QAction* add_action(QWidget* menu, Key key, bool checkable = false);
    bool handle_key(QKeyEvent* event);
    void apply_colours();
    // Each key's tooltip and the cash-flow labels', in the current language.
    void apply_tooltips();
    // Names for assistive technology, and the values a key changed announced.
    void apply_accessibility();

    const CalcState& state_;
    Regional regional_; // which typed characters are the decimal key
    std::function<void(Key)> on_key_;
    std::map<std::string, QLabel*, std::less<>> labels_;
    std::map<std::string, QPushButton*, std::less<>> keys_;
    std::map<std::string, QAction*, std::less<>> actions_;
    // Menu items whose captions come from the string table by id.
    std::map<QAction*, int> text_actions_;
    // Their tooltips' texts, which the items' keys follow.
    std::map<QAction*, int> tip_actions_;
    std::map<std::string, class QMenu*, std::less<>> menus_;
    QFrame* frame_ = nullptr;
    QPushButton* entra_ = nullptr;
    QPushButton* piccolo_ = nullptr;
    int applied_height_ = 0;
    std::string tooltips_for_; // the language and decimal caption the tooltips were made for
    ValueAnnouncer announcer_;
    Announcement* announcement_ = nullptr;
};

} // namespace zelto
