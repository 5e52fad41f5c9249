// The print module: Qt's print dialog and the listing printer, loaded at the
// first print.
#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/printing/listing_printer.h"
#include "ui/printing/print_support.h"

extern "C" Q_DECL_EXPORT bool zelto_print_listing(QWidget* parent, const zelto::Listing& listing,
                                                  const std::function<void(QDialog&)>& prepare) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    if (prepare) prepare(dialog);
    if (dialog.exec() != QDialog::Accepted) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    zelto::print_listing_on(printer, listing);
    QApplication::restoreOverrideCursor();
    return true;
}

// Checked by the loader against the type it calls.
static_assert(std::is_same_v<decltype(&zelto_print_listing), zelto::PrintListing>);
