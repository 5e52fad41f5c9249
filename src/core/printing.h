#pragma once
// What the host shows for the print command: the print dialog, whose events
// the core handles as they come, and the listing it sends to a printer.

#include <string>
#include <string_view>

#include "core/text/listing.h"

namespace zelto {

// What the print dialog Form25 shows when it opens.
struct PrintDialogView {
    std::string heading;         // Intest
    bool by_date = false;        // ordina
    std::string heading_caption; // Label1
    std::string by_date_caption; // ordina
    std::string cancel_caption;  // annulla
};

// The events of the print dialog. Each button closes the dialog after its
// event; the check box leaves it open.
class PrintDialogEvents {
public:
    virtual PrintDialogView view() const = 0;
    // OK, "&Stampa": print with this heading.
    virtual void print_clicked(std::string_view heading) = 0;
    // schermo, "&Video": show the preview with this heading.
    virtual void screen_clicked(std::string_view heading) = 0;
    // annulla.
    virtual void cancel_clicked() = 0;
    // The dialog closed by its frame or Esc: a cancel without a key.
    virtual void closed() = 0;
    // ordina clicked; checked is its new value.
    virtual void by_date_clicked(bool checked) = 0;

protected:
    ~PrintDialogEvents() = default;
};

} // namespace zelto
