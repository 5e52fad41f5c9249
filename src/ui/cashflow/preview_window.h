#pragma once
// Form27, the print preview: the printed list of about twenty movements at a
// time, drawn from the core's listing whenever the window paints, and the
// scroll bar verticale that moves them. Wheel and Page Up/Down scroll too.

#include <QWidget>

#include <functional>

#include "core/calc/calc_state.h"
#include "core/text/regional.h"

class QPushButton;
class QScrollBar;

namespace zelto {

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    PreviewWindow(const CalcState& state, const Regional& regional,
                  std::function<void(int)> on_scroll, std::function<void()> on_close,
                  QWidget* parent);
    // The captions of the language and the scroll bar where the movements shown put it.
    void render();
    QScrollBar* scroll_bar() const { return scroll_; }

signals:
    void closing();
    // The button beside CLOSE: the amortization plan of the register.
    void plan_requested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The designed size counts the title bar and borders; the scroll bar
    // takes the whole inside height.
    void apply_size();
    const CalcState& state_;
    const Regional& regional_;
    QScrollBar* scroll_;
    QPushButton* close_;
    QPushButton* plan_;
};

} // namespace zelto
