#pragma once
// Turns SIGTERM and SIGINT (a session ending, Ctrl+C in a terminal) into a
// request to end, so that the settings are written as at a normal exit.

#include <QObject>

class QSocketNotifier;

namespace zelto {

class Termination : public QObject {
    Q_OBJECT
public:
    explicit Termination(QObject* parent = nullptr);

    // Whether a request came, for a start-up it interrupted.
    bool was_requested() const { return requested_; }

signals:
    void requested();

private:
    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
};

} // namespace zelto
