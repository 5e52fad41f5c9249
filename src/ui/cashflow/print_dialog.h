#pragma once
// Form25, the print dialog: the heading line, "in date order", and where the
// list goes. Its events go to the core as they happen; closing it by its frame
// or Esc is a cancel.

#include <QDialog>

#include "core/printing.h"

class QCheckBox;
class QLineEdit;

namespace zelto {

class PrintDialogWindow : public QDialog {
    Q_OBJECT
public:
    PrintDialogWindow(PrintDialogEvents& events, QWidget* parent);

protected:
    void reject() override;

private:
    PrintDialogEvents& events_;
    QLineEdit* heading_;
    QCheckBox* by_date_;
    bool answered_ = false;
};

} // namespace zelto
