#pragma once
// Form32, the keyboard map: a narrow window that stays on top beside the
// calculator and gives the focus straight back to it.

#include <QWidget>

#include <functional>

#include "core/calc/calc_state.h"
#include "core/commands/keys.h"
#include "core/shell/keymap_texts.h"

class QPlainTextEdit;

namespace zelto {

class KeymapWindow : public QWidget {
    Q_OBJECT
public:
    KeymapWindow(const CalcState& state, std::function<void(Key)> on_key, QWidget* parent);
    // Shows the map of the current language and the height the state says.
    void render();

signals:
    // Anything that would take the focus hands it back to the calculator.
    void focus_returned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const CalcState& state_;
    QPlainTextEdit* english_;
    std::string_view english_map_ = keymap_text_english(); // what the box shows
    QPlainTextEdit* italian_;
    int applied_height_ = 0;
    // The language boxes the map shows while unfolded.
    bool italian_shown_ = true;
    bool english_shown_ = true;
};

} // namespace zelto
