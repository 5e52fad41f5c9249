#pragma once
// The time-value window: a row for each of n, i, PV, PMT and FV with the text
// field of its value, a button that gives X to the row, one that gives the row
// to X and one that solves it; rows for P/Y and C/Y; BEGIN or END; and the
// amortization of a range of the payments. Every
// button presses a command of the core; the fields show the state's rows, and
// a field edited presses its row's command, which reads the typed text back.
// Esc closes it.

#include <QWidget>

#include <array>
#include <functional>

#include "core/calc/calc_state.h"
#include "core/commands/keys.h"
#include "core/text/regional.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace zelto {

class TimeValueWindow : public QWidget {
    Q_OBJECT
public:
    TimeValueWindow(const CalcState& state, const Regional& regional,
                    std::function<void(Key)> press, QWidget* parent);
    // The rows as the state holds them, in the language of now; a field being
    // edited keeps what is typed.
    void render();
    // What the row's field holds.
    QString typed(TimeValueRow row) const;

signals:
    // The window became the active one.
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QLabel* name = nullptr;
        QLineEdit* field = nullptr;
        QPushButton* take = nullptr;
        QPushButton* give = nullptr;
        QPushButton* solve = nullptr; // none for P/Y and C/Y
    };

    void edited(TimeValueRow row);
    // The payments first..last of the loan of the rows: interest, capital and
    // the balance after each.
    void render_amortization();

    const CalcState& state_;
    Regional regional_;
    std::function<void(Key)> press_;
    std::array<Row, time_value_row_count> rows_{};
    QRadioButton* begin_ = nullptr;
    QRadioButton* end_ = nullptr;
    QLabel* from_label_ = nullptr;
    QLabel* to_label_ = nullptr;
    QSpinBox* first_ = nullptr;
    QSpinBox* last_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* refusal_ = nullptr; // why there is no amortization, in place of the table
};

} // namespace zelto
