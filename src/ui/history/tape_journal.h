#pragma once
// The tape on disk: every line is appended to a file as it is recorded and
// handed to the operating system before the next key, so that a killed program
// loses nothing it has shown. Beyond the cap the oldest lines are dropped in one
// atomic rewrite. A file that cannot be read is moved aside to a free name and
// a new one begins; when it cannot be moved, it is left as it is.

#include <QString>

#include <cstddef>
#include <deque>
#include <string>
#include <sys/types.h>
#include <vector>

#include "core/history/tape.h"

namespace zelto::ui {

class TapeJournal {
public:
    static constexpr std::size_t default_cap = 20000;

    // The tape file of the program's data folder.
    static QString default_path();

    explicit TapeJournal(QString path, std::size_t cap = default_cap);
    ~TapeJournal();
    TapeJournal(const TapeJournal&) = delete;
    TapeJournal& operator=(const TapeJournal&) = delete;

    struct Opened {
        std::vector<TapeLine> lines;  // the lines kept, oldest first
        QString moved_to;             // where an unreadable file went, or empty
        bool kept_unreadable = false; // an unreadable file could not be moved: it is left
                                      // alone, and nothing is written this session
        bool ok = true;               // the file could be opened for appending
    };
    // Reads the file, moves it aside when it cannot be read, and opens it for
    // appending. A line cut short by a kill was never shown: it is dropped.
    Opened open();

    enum class Write { ok, failed_first, failed_again };
    // Appends the lines. On a failure the file keeps the lines it had; only the
    // first failure of the session is to be reported.
    Write append(const std::vector<TapeLine>& lines);

    // Empties the file.
    bool clear();

    const QString& path() const { return path_; }
    std::size_t line_count() const { return count_; }

private:
    // Replaces the file with the kept lines, atomically.
    bool rewrite();
    bool reopen_for_append();

    QString path_;
    std::size_t cap_;
    std::size_t count_ = 0;
    // The last lines (`cap_` and up to a tenth more) as the file holds them, and
    // the length of each, for the rewrite.
    std::string kept_;
    std::deque<std::size_t> kept_lengths_;
    int fd_ = -1;
    off_t size_ = -1; // of the file, after the last whole write
    bool reported_ = false;
    bool stuck_ = false; // the file is not ours to write: it could not be read nor moved
};

} // namespace zelto::ui
