#pragma once
// Form3, the notes pad: one text box filling the window and its menu. The
// menu items that the core runs (open, save, exit) and closing the window go
// to the host through on_command; copy, cut and paste are the text box's own.

#include "ui/base/menu_window.h"

#include <functional>
#include <map>
#include <string>

#include "core/text/strings.h"

class QPlainTextEdit;
class QAction;

namespace zelto {

class NotesWindow : public MenuWindow {
    Q_OBJECT
public:
    enum class Command { open, save, exit };

    NotesWindow(std::function<void(Command)> on_command, QWidget* parent = nullptr);

    // The menu captions in the language at this offset.
    void set_language(Language language);

    // The file's text after the notes; a pad that held no changes still
    // holds none afterwards, as its text is all in files.
    void append_file_text(const QString& text);
    QString text() const;
    // The text changed since the pad opened or was last saved.
    bool changed() const;
    void mark_saved();

    QPlainTextEdit* note() const { return note_; }

signals:
    void activated();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void(Command)> on_command_;
    QPlainTextEdit* note_ = nullptr;
    std::map<std::string, QAction*, std::less<>> actions_;
};

} // namespace zelto
