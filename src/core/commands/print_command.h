#pragma once
// The print command of the key stampa and its windows: the print dialog
// Form25, which asks for the heading, the order and where the list goes, and
// the preview Form27.

#include "core/calc/calc.h"

namespace zelto {

// stampa: the dialog, the sort by date when asked, then the printer or the preview.
void key_print(Calc& c);

// The dialog's events as the print command hands them to the host; tests
// and hosts may also drive a dialog of their own with it.
class PrintDialog final : public PrintDialogEvents {
public:
    explicit PrintDialog(Calc& c) : c_(c) {}
    PrintDialogView view() const override;
    void print_clicked(std::string_view heading) override;
    void screen_clicked(std::string_view heading) override;
    void cancel_clicked() override;
    void closed() override;
    void by_date_clicked(bool checked) override;

private:
    Calc& c_;
};

// The preview's scroll bar moved to value: the movements it shows follow.
void preview_scrolled(Calc& c, int value);

// chiudi of the preview: the key sound; the host closes the window and shows
// the main window.
void preview_close_clicked(Calc& c);

} // namespace zelto
