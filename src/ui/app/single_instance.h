#pragma once
// One program at a time: two would write the same settings, state, resume and
// tape files. The first start holds a lock file and listens on a local socket
// beside it; a later start finds the lock taken, asks the first to come to the
// front through the socket and leaves. A lock whose program was killed is
// stale (its process is gone) and is taken over.
//
// The socket is a plain Unix-domain one watched by a QSocketNotifier:
// QLocalServer would load Qt Network and, through it, the Kerberos and proxy
// libraries, some 2 MiB more at every start for one byte a second start sends.

#include <QLockFile>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QWidget;

namespace zelto {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The lock and the socket are `folder`/zelto.lock and `folder`/zelto.socket.
    explicit SingleInstance(const QString& folder = default_folder());
    ~SingleInstance() override;

    // True when this process is now the one program and listens for later
    // starts; false when another one runs, which has been asked to come to the
    // front.
    bool claim();

    // The user's runtime folder (XDG_RUNTIME_DIR), private to the user.
    static QString default_folder();

signals:
    // A later start asked for the running program's window.
    void raise_requested();

private:
    void listen();
    void ask_running_program() const;

    QString socket_path_;
    QLockFile lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// Shows the window again if it was minimized, above the others, with the focus.
void bring_to_front(QWidget& window);

} // namespace zelto
