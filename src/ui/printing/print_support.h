#pragma once
// Printing through the print dialog. Qt's print support is a library the
// start-up does not need: it comes with the print module, loaded at the first
// print.

#include <functional>

#include "core/text/listing.h"

class QDialog;
class QWidget;

namespace zelto {

// The module's one entry point: shows the print dialog over parent, prepared
// by prepare (its stacking), and prints listing on the printer chosen.
// Returns false only when the dialog was cancelled.
using PrintListing = bool (*)(QWidget* parent, const Listing& listing,
                              const std::function<void(QDialog&)>& prepare);
inline constexpr const char* print_listing_symbol = "zelto_print_listing";

// Prints listing through the module's dialog. Returns false when the dialog
// was cancelled or the module cannot be loaded (said on standard error).
bool print_with_dialog(QWidget* parent, const Listing& listing,
                       const std::function<void(QDialog&)>& prepare = {});

} // namespace zelto
