#pragma once

#include <QMainWindow>

namespace zelto {

// The main calculator window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace zelto
