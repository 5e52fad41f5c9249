#pragma once
// The amortization plan of the register in a window of its own, beside the
// preview: every movement split into interest and capital with the balance
// after it, the totals, and every rate that balances the register. It prints
// through the painter the printed list uses and exports the plan as CSV. Esc
// closes it.

#include <QWidget>

#include "core/calc/calc_state.h"
#include "core/cashflow/plan_rate.h"
#include "core/text/listing.h"
#include "core/text/regional.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace zelto {

class PlanWindow : public QWidget {
    Q_OBJECT
public:
    PlanWindow(const CalcState& state, const Regional& regional, QWidget* parent);
    // The plan of the register as it is now, in the language and separators of
    // now: at the rate that balances it, or at the set rate when that is ticked
    // (or none balances it).
    void render();
    const Listing& listing() const { return listing_; }
    // The plan as the CSV export writes it.
    std::string csv_text() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void print();
    void export_csv();
    const CalcState& state_;
    const Regional& regional_;
    Listing listing_;
    PlanRate rate_;
    QCheckBox* at_set_rate_;
    QLabel* rates_;
    QScrollArea* scroll_;
    QWidget* sheet_;
    QPushButton* print_;
    QPushButton* export_;
    QPushButton* close_;
};

} // namespace zelto
