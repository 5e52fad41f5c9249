#pragma once
// One program at a time: two would write the same settings, state, resume and
// tape files. The first start holds a lock file and listens on a local socket
// beside it; a later start finds the lock taken, asks the first to come to the
// front through the socket and leaves. A lock whose program was killed is
// stale (its process is gone) and is taken over, and so is anything at the
// lock's name that no program holds and Qt could not read as a lock: an empty
// or damaged file, a link, a pipe, a device node, an empty folder. Qt's lock is
// looked at only once it is known to be a regular file of a lock's size, so
// neither a pipe nor an endless device can stop the start.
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
    // front, or when the lock's name is taken by something that cannot be
    // taken over (in_the_way() names it).
    bool claim();

    // What stops the program from taking its lock and must be removed by
    // the user (a folder with files in it), or empty.
    const QString& in_the_way() const { return in_the_way_; }

    // The user's runtime folder (XDG_RUNTIME_DIR), private to the user.
    static QString default_folder();

signals:
    // A later start asked for the running program's window.
    void raise_requested();

private:
    void listen();
    bool ask_running_program() const;
    // Removes what is at the lock's name when no program holds it and it is
    // not a lock Qt would judge itself; false when it must stay.
    bool clear_odd_lock();

    QString socket_path_;
    QString lock_path_;
    QString in_the_way_;
    QLockFile lock_;
    int listener_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

// Says, on the standard error and in a message box in the language of the
// system's locale (the settings are not read yet), what the user must delete
// for the program to start.
void tell_lock_in_the_way(const QString& path);

// Shows the window again if it was minimized, above the others, with the focus.
void bring_to_front(QWidget& window);

} // namespace zelto
