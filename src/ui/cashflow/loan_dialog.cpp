/*
 * Collects a loan's terms, parses them and passes them to build_loan. On success it keeps the
 * movements and accepts. Otherwise it shows the problem below the fields and stays open. Numbers
 * are read with the regional separators, and dates use the US or day-first format set in the
 * settings. The first payment date follows the loan date until its box is ticked.
 */
#include "ui/cashflow/loan_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <charconv>
#include <cmath>

#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {

namespace {

QString text_of(int id, const CalcState& state) {
    const auto text = zelto::text(id, state.settings.language);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number typed with the regional separators, or plain.
std::optional<double> number_of(const QString& typed, const Regional& regional) {
    // For example, with grouping "." and decimal ",", the input "1.234,5" becomes "1234,5", then
    // "1234.5", then 1234.5.
    std::string text = typed.trimmed().toStdString();
    if (text.empty()) return std::nullopt;
    // An empty grouping would match at position 0 forever, and one equal to the decimal would
    // erase the decimal too.
    if (!regional.grouping.empty() && regional.grouping != regional.decimal)
        for (auto at = text.find(regional.grouping); at != std::string::npos;
             at = text.find(regional.grouping))
            text.erase(at, regional.grouping.size());
    // Only the first decimal separator is replaced. A second one stays and stops from_chars early,
    // so the input is rejected.
    if (const auto at = text.find(regional.decimal); at != std::string::npos)
        text.replace(at, regional.decimal.size(), ".");
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Trailing characters, out-of-range values and infinite results all give no number.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// CalendarDay is filled in day, month, year order.
CalendarDay day_of(const QDate& date) {
    return {date.day(), date.month(), date.year()};
}

} // namespace

LoanDialog::LoanDialog(const CalcState& state, const Regional& regional, QWidget* parent)
    : QDialog(parent), state_(state), regional_(regional) {
    setObjectName("prestito");
    setWindowTitle(text_of(text_id::loan_title, state));
    auto* form = new QFormLayout(this);
    const QString date_format = state.settings.us_date_format ? "MM/dd/yyyy" : "dd/MM/yyyy";
    amount_ = new QLineEdit(this);
    amount_->setObjectName("importo");
    rate_ = new QLineEdit(this);
    rate_->setObjectName("tasso");
    payments_ = new QSpinBox(this);
    payments_->setObjectName("rate");
    payments_->setRange(1, 599);
    payments_->setValue(12);
    every_ = new QComboBox(this);
    every_->setObjectName("ogni");
    for (const auto& [id, period] : {std::pair{text_id::loan_month, LoanPeriod::month},
                                     std::pair{text_id::loan_quarter, LoanPeriod::quarter},
                                     std::pair{text_id::loan_half_year, LoanPeriod::half_year},
                                     std::pair{text_id::loan_year, LoanPeriod::year}})
        every_->addItem(text_of(id, state), static_cast<int>(period));
    lent_on_ = new QDateEdit(QDate::currentDate(), this);
    lent_on_->setObjectName("data_prestito");
    lent_on_->setDisplayFormat(date_format);
    has_first_ = new QCheckBox(text_of(text_id::loan_first_payment, state), this);
    has_first_->setObjectName("con_prima_rata");
    first_ = new QDateEdit(QDate::currentDate().addMonths(1), this);
    first_->setObjectName("prima_rata");
    first_->setDisplayFormat(date_format);
    first_->setEnabled(false);
    connect(has_first_, &QCheckBox::toggled, first_, &QWidget::setEnabled);
    // Until it is ticked, the first payment follows the loan: one period after it.
    const auto follow = [this] {
        if (has_first_->isChecked()) return;
        // The combo's item data, the period cast to int, is added to the loan date as months.
        first_->setDate(lent_on_->date().addMonths(every_->currentData().toInt()));
    };
    connect(lent_on_, &QDateEdit::dateChanged, this, follow);
    connect(every_, &QComboBox::currentIndexChanged, this, follow);
    // Running follow once makes the first payment start from the loan date, not from the month
    // after today set above.
    follow();
    balloon_ = new QLineEdit(this);
    balloon_->setObjectName("rata_finale");
    fault_ = new QLabel(this);
    fault_->setObjectName("errore");
    fault_->setWordWrap(true);
    form->addRow(text_of(text_id::loan_amount, state), amount_);
    form->addRow(text_of(text_id::loan_rate, state), rate_);
    form->addRow(text_of(text_id::loan_payments, state), payments_);
    form->addRow(text_of(text_id::loan_every, state), every_);
    form->addRow(text_of(text_id::loan_date, state), lent_on_);
    form->addRow(has_first_, first_);
    form->addRow(text_of(text_id::loan_balloon, state), balloon_);
    form->addRow(fault_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    auto* build_button =
        buttons->addButton(text_of(text_id::loan_build, state), QDialogButtonBox::AcceptRole);
    build_button->setObjectName("crea");
    // As the default button, Return builds the loan.
    build_button->setDefault(true);
    // The click goes to build, not to accept, so the dialog closes only after build_loan succeeds.
    connect(build_button, &QPushButton::clicked, this, &LoanDialog::build);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

std::optional<LoanTerms> LoanDialog::terms(QString* not_a_number) const {
    LoanTerms t;
    const auto amount = number_of(amount_->text(), regional_);
    const auto rate = number_of(rate_->text(), regional_);
    // A blank balloon means 0. A non-blank one must parse.
    const auto balloon = balloon_->text().trimmed().isEmpty()
                             ? std::optional<double>(0)
                             : number_of(balloon_->text(), regional_);
    // The first field that holds no number, by its label.
    if (not_a_number) {
        // The first field that failed wins, checked in the order amount, rate, balloon. When all
        // three parse, the message is written but not used.
        const int label = !amount ? text_id::loan_amount
                          : !rate ? text_id::loan_rate
                                  : text_id::loan_balloon;
        *not_a_number = text_of(label, state_) + ": " + text_of(text_id::loan_not_a_number, state_);
    }
    if (!amount || !rate || !balloon) return std::nullopt;
    t.amount = *amount;
    t.percent = *rate;
    t.balloon = *balloon;
    t.payments = payments_->value();
    t.every = static_cast<LoanPeriod>(every_->currentData().toInt());
    t.lent_on = day_of(lent_on_->date());
    // Without the tick, first_payment keeps LoanTerms' default.
    if (has_first_->isChecked()) t.first_payment = day_of(first_->date());
    return t;
}

void LoanDialog::build() {
    QString not_a_number;
    const auto t = terms(&not_a_number);
    if (!t) {
        show_fault(not_a_number);
        return;
    }
    auto built = build_loan(*t);
    // build_loan returns either a LoanError or the movements. An error is shown in the settings'
    // language.
    if (const auto* error = std::get_if<LoanError>(&built)) {
        show_fault(QString::fromStdString(describe(*error, state_.settings.language)));
        return;
    }
    // Callers read movements_ after the dialog is accepted.
    movements_ = std::get<std::vector<Movement>>(std::move(built));
    accept();
}

// The dialog grows to show the whole message, however many lines it takes.
void LoanDialog::show_fault(const QString& text) {
    fault_->setText(text);
    // A minimum height equal to the wrapped text's height at the label's width keeps the text from
    // being clipped. adjustSize then grows the dialog to fit.
    fault_->setMinimumHeight(fault_->heightForWidth(fault_->width()));
    adjustSize();
}

} // namespace zelto
