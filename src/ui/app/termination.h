#pragma once
// Turns SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) into a
// normal close of the main window, so that the settings are written.

#include <QObject>

class QSocketNotifier;

namespace zelto {

class Termination : public QObject {
    Q_OBJECT
public:
    explicit Termination(QObject* parent = nullptr);

signals:
    void requested();

private:
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zelto
