#pragma once
// Prints a listing on a printer, or into a PDF file through the same printer
// object. Built into the print module, which the program loads at its first
// print, and into the tests.

#include "core/text/listing.h"

class QPrinter;

namespace zelto {

// Prints the listing on printer, page after page: a page that is full goes
// on on the next, which begins with the column header again.
void print_listing_on(QPrinter& printer, const Listing& listing);

} // namespace zelto
