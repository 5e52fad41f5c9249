#pragma once
// A window with a menu bar above its content: what these windows take from a
// main window, without the dock and tool bar layout they never use, whose
// code every start would otherwise load.

#include <QWidget>

class QMenuBar;
class QVBoxLayout;

namespace zelto {

class MenuWindow : public QWidget {
    Q_OBJECT

public:
    explicit MenuWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    QMenuBar* menuBar() const { return menu_bar_; }
    // The content below the menu bar, in place of any before; the window owns it.
    void setCentralWidget(QWidget* content);
    // Esc closes the window, where the window has no other use for the key.
    void set_closes_on_escape(bool closes) { closes_on_escape_ = closes; }

protected:
    // F10 opens the first menu; Esc closes the window when it is set to.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool closes_on_escape_ = false;
    QVBoxLayout* layout_;
    QMenuBar* menu_bar_;
    QWidget* content_ = nullptr;
};

} // namespace zelto
