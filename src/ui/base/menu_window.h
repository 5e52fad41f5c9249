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

private:
    QVBoxLayout* layout_;
    QMenuBar* menu_bar_;
    QWidget* content_ = nullptr;
};

} // namespace zelto
