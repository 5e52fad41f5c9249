#pragma once
// The modal dialogs that pick a state file or a notes file. They start in the
// folder last used (the user's documents the first time, or the home folder
// when there is no documents folder), add the extension
// to a name typed without it, and ask in the program's language before a file
// is replaced. What is done with the chosen file is the caller's: when it
// fails, the dialog stays open for another choice.

#include <QFileDialog>
#include <QLocale>

#include <functional>

namespace zelto {

struct FileDialogSetup {
    QString caption;      // the window's title
    QString accept_label; // the buttons
    QString cancel_label;
    QString extension; // ".95d" or ".txt"
    bool save = false;
    QString overwrite_question; // asked with Yes and No before a file is replaced
    QLocale locale;             // of the interface: sizes and dates in the file list
};

// Opens dialog (one of Qt's own, not the desktop's) at a size that shows the
// name, size, type and date columns whole, with sizes and dates written in
// locale, the interface's, rather than the system's.
void show_columns_in(QFileDialog& dialog, const QLocale& locale);

class FileDialog : public QFileDialog {
    Q_OBJECT
public:
    // on_chosen gets the full path and returns false to keep the dialog open.
    FileDialog(QWidget* parent, const FileDialogSetup& setup,
               std::function<bool(const QString&)> on_chosen);

    // The path the dialog would take now: the chosen name with its extension.
    QString chosen_path() const;

    // What accepting does with a file's path: ask before a file is replaced,
    // hand it to on_chosen and close when that succeeded. False when the
    // dialog stays open.
    bool choose(QString path);

    // The folder the next dialog starts in.
    static QString last_folder();
    // Keeps the folder of a file just read or written as the next start.
    static void remember_folder(const QString& path);

public slots:
    void accept() override;

private:
    FileDialogSetup setup_;
    std::function<bool(const QString&)> on_chosen_;
};

} // namespace zelto
