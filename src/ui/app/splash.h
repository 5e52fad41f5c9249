#pragma once
// Form35, shown while the settings are read.

#include <QWidget>

namespace zelto {

class Splash : public QWidget {
    Q_OBJECT
public:
    Splash();
};

} // namespace zelto
