#pragma once
// Form15, the About box: the product line and the version.

#include <QDialog>

namespace zelto {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace zelto
