#pragma once
// The loan in one step: amount lent, annual rate, number of payments, how
// often, the loan's date and the first payment's, an optional final balloon.
// Build checks the terms in the core and keeps the register they make.

#include <QDialog>

#include <vector>

#include "core/calc/calc_state.h"
#include "core/cashflow/flows_csv.h"
#include "core/cashflow/loan.h"
#include "core/text/regional.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zelto {

class LoanDialog : public QDialog {
    Q_OBJECT
public:
    LoanDialog(const CalcState& state, const Regional& regional, QWidget* parent);
    // The register of the loan, once Build succeeded.
    const std::vector<Movement>& movements() const { return movements_; }
    // The terms as the fields hold them; nothing when a number cannot be read,
    // and then in not_a_number (when given) which field it is.
    std::optional<LoanTerms> terms(QString* not_a_number = nullptr) const;

private:
    void build();
    void show_fault(const QString& text);
    const CalcState& state_;
    const Regional& regional_;
    QLineEdit* amount_;
    QLineEdit* rate_;
    QSpinBox* payments_;
    QComboBox* every_;
    QDateEdit* lent_on_;
    QCheckBox* has_first_;
    QDateEdit* first_;
    QLineEdit* balloon_;
    QLabel* fault_;
    std::vector<Movement> movements_;
};

} // namespace zelto
