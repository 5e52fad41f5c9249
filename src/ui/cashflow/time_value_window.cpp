/*
 * Shows the time-value rows of the shared state as editable fields with buttons, plus BEGIN or END
 * and an amortization table for a chosen range of payments. The window changes no state itself:
 * each button, radio button and finished edit calls press_ with a key. render then refreshes the
 * fields, captions and table from the state. A field the user has edited but not yet left keeps
 * its text through render. The table is recomputed whenever render runs or either range spin box
 * changes.
 */
#include "ui/cashflow/time_value_window.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <variant>

#include "core/calc/display.h"
#include "core/cashflow/time_value_keys.h"
#include "core/cashflow/time_value_text.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"
#include "core/text/time_value_text_ids.h"
#include "core/text/tooltip_text.h"

namespace zelto {

namespace {

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Listed in the enum's order; rows_, the tokens and the row caption ids are all indexed by each
// row's value.
constexpr TimeValueRow all_rows[] = {TimeValueRow::n,   TimeValueRow::i,  TimeValueRow::pv,
                                     TimeValueRow::pmt, TimeValueRow::fv, TimeValueRow::py,
                                     TimeValueRow::cy};

// P/Y and C/Y get no solve button, so their Row::solve stays null.
bool solvable(TimeValueRow row) {
    return row != TimeValueRow::py && row != TimeValueRow::cy;
}

// The most payments the table shows at once.
constexpr int amortization_rows = 1200;

// Object names: the row's token as the scripts write it ("n", "pv", "cy").
QString row_token(TimeValueRow row) {
    // Indexed by the row's value, so this order must follow TimeValueRow's.
    constexpr const char* tokens[] = {"n", "i", "pv", "pmt", "fv", "py", "cy"};
    return QString::fromLatin1(tokens[static_cast<int>(row)]);
}

} // namespace

TimeValueWindow::TimeValueWindow(const CalcState& state, const Regional& regional,
                                 std::function<void(Key)> press, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), regional_(regional), press_(std::move(press)) {
    setObjectName("finestra_valore_tempo");
    auto* grid = new QGridLayout(this);
    int line = 0;
    for (const TimeValueRow row : all_rows) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        const QString token = row_token(row);
        r.name = new QLabel(this);
        // Long names wrap, so that the window fits beside the calculator.
        r.name->setWordWrap(true);
        r.name->setMaximumWidth(150);
        r.field = new QLineEdit(this);
        r.field->setMinimumWidth(110);
        r.field->setObjectName("tvm_" + token);
        r.field->setAlignment(Qt::AlignRight);
        r.name->setBuddy(r.field);
        // The captions are arrows only; render gives them tooltips and accessible names in the
        // current language.
        r.take = new QPushButton(QStringLiteral("X \u2192"), this);
        r.take->setObjectName("tvm_prendi_" + token);
        r.give = new QPushButton(QStringLiteral("\u2192 X"), this);
        r.give->setObjectName("tvm_dai_" + token);
        for (QPushButton* button : {r.take, r.give}) {
            // A button that takes no focus leaves it in the field being typed in, so a click does
            // not end that editing first.
            button->setFocusPolicy(Qt::NoFocus);
            button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
        }
        grid->addWidget(r.name, line, 0);
        grid->addWidget(r.field, line, 1);
        grid->addWidget(r.take, line, 2);
        grid->addWidget(r.give, line, 3);
        // editingFinished fires on Return and on leaving the field; edited drops the cases with
        // nothing changed.
        connect(r.field, &QLineEdit::editingFinished, this, [this, row] { edited(row); });
        connect(r.take, &QPushButton::clicked, this,
                [this, row] { press_(time_value_key(Key::tvm_take_n, row)); });
        connect(r.give, &QPushButton::clicked, this,
                [this, row] { press_(time_value_key(Key::tvm_give_n, row)); });
        if (solvable(row)) {
            r.solve = new QPushButton(this);
            r.solve->setObjectName("tvm_calcola_" + token);
            r.solve->setFocusPolicy(Qt::NoFocus);
            grid->addWidget(r.solve, line, 4);
            connect(r.solve, &QPushButton::clicked, this,
                    [this, row] { press_(time_value_key(Key::tvm_solve_n, row)); });
        }
        ++line;
    }
    begin_ = new QRadioButton(this);
    begin_->setObjectName("tvm_begin");
    end_ = new QRadioButton(this);
    end_->setObjectName("tvm_end");
    auto* mode = new QButtonGroup(this);
    mode->addButton(begin_);
    mode->addButton(end_);
    grid->addWidget(begin_, line, 0, 1, 2);
    grid->addWidget(end_, line, 2, 1, 3);
    // clicked fires only on user action, so render's setChecked presses no key.
    connect(begin_, &QRadioButton::clicked, this, [this] { press_(Key::tvm_begin); });
    connect(end_, &QRadioButton::clicked, this, [this] { press_(Key::tvm_end); });
    ++line;

    auto* range = new QHBoxLayout;
    from_label_ = new QLabel(this);
    to_label_ = new QLabel(this);
    first_ = new QSpinBox(this);
    first_->setObjectName("tvm_dalla_rata");
    last_ = new QSpinBox(this);
    last_->setObjectName("tvm_alla_rata");
    // The first payment can go up to largest_amortization, while the last stays within 1200
    // payments of it; the window opens on payments 1 to 12.
    first_->setRange(1, static_cast<int>(largest_amortization));
    last_->setRange(1, amortization_rows);
    first_->setValue(1);
    last_->setValue(12);
    from_label_->setBuddy(first_);
    to_label_->setBuddy(last_);
    range->addWidget(from_label_);
    range->addWidget(first_);
    range->addWidget(to_label_);
    range->addWidget(last_);
    range->addStretch(1);
    grid->addLayout(range, line++, 0, 1, 5);
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName("tvm_ammortamento");
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setMinimumHeight(180);
    grid->addWidget(table_, line++, 0, 1, 5);
    refusal_ = new QLabel(this);
    refusal_->setObjectName("tvm_ammortamento_motivo");
    refusal_->setWordWrap(true);
    grid->addWidget(refusal_, line, 0, 1, 5);
    // The last payment shown stays within reach of the first.
    connect(first_, &QSpinBox::valueChanged, this, [this](int first) {
        // For example, a first of 50 lets the last run from 50 to 1249; a last outside that range
        // is clamped into it, and that change also reports a new value.
        last_->setRange(first, first + amortization_rows - 1);
        render_amortization();
    });
    connect(last_, &QSpinBox::valueChanged, this, [this] { render_amortization(); });
    // Filled once at creation, so the window opens with its captions and values.
    render();
}

void TimeValueWindow::render() {
    const Language language = state_.settings.language;
    setWindowTitle(qt(text(text_id::tvm_window_title, language)));
    const QString solve = qt(text(text_id::tvm_solve, language));
    for (const TimeValueRow row : all_rows) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        const std::string_view name = time_value_row_name(row);
        // The caption's text id is tvm_row_n plus the row's value, so those ids must follow the
        // row order; the row's own name follows in brackets.
        r.name->setText(qt(text(text_id::tvm_row_n + static_cast<int>(row), language)) + " (" +
                        qt(name) + ")");
        // The arrows say nothing to a screen reader: it reads what the tooltip says.
        const auto describe = [&](QPushButton* button, int id) {
            const QString said = qt(text_with(id, language, name));
            button->setToolTip(said);
            button->setAccessibleName(said);
        };
        describe(r.take, text_id::tvm_tip_take);
        describe(r.give, text_id::tvm_tip_give);
        if (r.solve) {
            r.solve->setText(solve);
            r.solve->setToolTip(qt(text_with(text_id::tvm_tip_solve, language, name)));
        }
        // What the user is typing stays until the field is left.
        if (r.field->isModified()) continue;
        r.field->setText(
            QString::fromStdString(field_text(time_value_row(state_.calc.tvm, row), regional_)));
        // The field now holds the state's value and counts as unedited, so leaving it presses no
        // key.
        r.field->setModified(false);
    }
    begin_->setText(qt(text(text_id::tvm_begin, language)));
    end_->setText(qt(text(text_id::tvm_end, language)));
    // The radio checks follow the state; any nonzero tvm_begin means BEGIN.
    const bool begin = state_.calc.tvm.tvm_begin != 0;
    begin_->setChecked(begin);
    end_->setChecked(!begin);
    from_label_->setText(qt(text(text_id::tvm_amortization_from, language)));
    to_label_->setText(qt(text(text_id::tvm_amortization_to, language)));
    table_->setHorizontalHeaderLabels(
        {qt(text(text_id::plan_number, language)), qt(text(text_id::plan_interest, language)),
         qt(text(text_id::plan_capital, language)), qt(text(text_id::plan_balance, language))});
    // The table follows the rows just shown.
    render_amortization();
}

void TimeValueWindow::render_amortization() {
    // The result holds either the rows for payments first..last or an error that says why there
    // are none.
    const auto rows =
        amortize_time_value(time_value_of(state_.calc.tvm), first_->value(), last_->value());
    const auto* plan = std::get_if<std::vector<AmortizationRow>>(&rows);
    // Only one of the table and the reason is visible at a time.
    table_->setVisible(plan != nullptr);
    refusal_->setVisible(plan == nullptr);
    if (!plan) {
        refusal_->setText(qt(describe(std::get<TimeValueError>(rows), state_.settings.language)));
        return;
    }
    const auto shown = [this](double v) {
        // A balance beyond the largest number is no number to show.
        auto* item = new QTableWidgetItem(
            std::isfinite(v)
                ? QString::fromStdString(format_for_display(
                      v, state_.calc.decimals, state_.calc.sci_mode, main_threshold, regional_))
                : QStringLiteral("\u2014"));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return item;
    };
    // The row count is set to the plan's length, and every cell is replaced by a new item that the
    // table owns.
    table_->setRowCount(static_cast<int>(plan->size()));
    for (int r = 0; r < static_cast<int>(plan->size()); ++r) {
        const AmortizationRow& row = (*plan)[static_cast<std::size_t>(r)];
        // The payment number is shown as a plain integer, not in the display's format.
        auto* number = new QTableWidgetItem(QString::number(row.payment));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(r, 0, number);
        table_->setItem(r, 1, shown(row.interest));
        table_->setItem(r, 2, shown(row.principal));
        table_->setItem(r, 3, shown(row.balance));
    }
}

QString TimeValueWindow::typed(TimeValueRow row) const {
    // The raw text as typed, which the core reads back after the tvm_typed_n key.
    return rows_[static_cast<std::size_t>(row)].field->text();
}

void TimeValueWindow::edited(TimeValueRow row) {
    QLineEdit* field = rows_[static_cast<std::size_t>(row)].field;
    // A message box shown for the text ends the editing a second time.
    if (!field->isModified()) return;
    // Cleared before the key is pressed, so the second end of editing, caused by a message box,
    // returns above.
    field->setModified(false);
    press_(time_value_key(Key::tvm_typed_n, row));
}

void TimeValueWindow::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window; other keys go on as usual.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TimeValueWindow::changeEvent(QEvent* event) {
    // ActivationChange comes both on becoming active and on losing that; only becoming active
    // emits activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
    QWidget::changeEvent(event);
}

} // namespace zelto
