#pragma once
// The help pages, in Italian or in English.

#include <QTextBrowser>

#include "core/platform.h"

namespace zelto {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the Italian or the English pages.
    void open(HelpPages pages);

protected:
    // Esc closes the pages.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zelto
