#pragma once
// The help pages, in Italian or in English as the help file name chooses.

#include <QTextBrowser>

#include <string_view>

namespace zelto {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the pages of "Zelto.hlp" (Italian) or "Zelto_en.hlp" (English).
    void open(std::string_view help_file);
};

} // namespace zelto
