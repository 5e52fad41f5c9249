#pragma once
// The tape in a window of its own, beside the calculator: the lines with the
// newest at the bottom and in view, a search box, and the buttons that copy the
// selected lines, clear the tape (after asking), export it as plain text or
// CSV, and print it (or make a PDF) through the print dialog the register's
// list uses.

#include <QWidget>

#include <deque>
#include <string>
#include <vector>

#include "core/history/tape.h"
#include "core/text/listing.h"
#include "core/text/strings.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace zelto {

class TapeWindow : public QWidget {
    Q_OBJECT
public:
    explicit TapeWindow(QWidget* parent);

    // The texts in language.
    void show_language(Language language);
    // Lines added to the tape since the last call; the oldest lines beyond
    // `kept` leave the top, as they left the tape.
    void add_lines(const std::vector<TapeLine>& lines, std::size_t kept);
    // Shows these lines instead of the ones shown.
    void show_lines(const std::deque<TapeLine>& lines);

    // Shows only the lines holding text (all of them for an empty text); the
    // last of them is selected and in view.
    void search(const QString& text);
    // The selected lines, one a line, as copied.
    QString selected_text() const;

    // The whole tape as the exports and the printer take it.
    std::string plain_text() const;
    std::string csv_text() const;
    // The tape as it prints: a heading, then the lines.
    Listing listing() const;

signals:
    // Clear was clicked: the host asks, then empties the tape.
    void clear_requested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void copy_selected();
    void export_file(bool csv);
    void print();
    void follow_search();

    Language language_ = Language::italian;
    std::deque<TapeLine> lines_; // as shown, oldest first
    QLineEdit* search_;
    QListWidget* list_;
    QPushButton* copy_;
    QPushButton* clear_;
    QPushButton* export_text_;
    QPushButton* export_csv_;
    QPushButton* print_;
};

} // namespace zelto
