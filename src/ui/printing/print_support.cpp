/*
 * Looks up the print module's entry point at the first print and calls it with the listing.
 */
#include "ui/printing/print_support.h"

#include <QtGlobal>

#include "ui/base/modules.h"
#include "ui/base/toolkit_translations.h"

namespace zelto {

bool print_with_dialog(QWidget* parent, const Listing& listing,
                       const std::function<void(QDialog&)>& prepare) {
    // Static, so it is looked up once per run: a module missing at the first print stays missing.
    static const auto print =
        reinterpret_cast<PrintListing>(module_function("zelto_print", print_listing_symbol));
    if (!print) {
        qWarning("zelto: the print module zelto_print cannot be loaded; nothing is printed");
        return false;
    }
    ToolkitTranslations::needed(); // Qt's texts in place before its dialog is made
    return print(parent, listing, prepare);
}

} // namespace zelto
