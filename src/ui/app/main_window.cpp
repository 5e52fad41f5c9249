/*
 * Names the main calculator window, titles it, and gives it a starting size of 4215 by 6420 twips.
 */
#include "ui/app/main_window.h"

#include "ui/app/twips.h"

namespace zelto {

namespace {
constexpr int main_width = 4215;
constexpr int main_height = 6420;
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle("Zelto");
    resize(twips(main_width), twips(main_height));
}

} // namespace zelto
