#include "ui/history/tape_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "fileio/save_file.h"
#include "ui/base/file_io.h"

namespace zelto::ui {

namespace {

// A tape file larger than this is not one of ours (20,000 lines of < 200 bytes).
constexpr qint64 largest_file = qint64{64} << 20;

bool valid_utf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// The lines as records, one a line; lengths gets each record's length.
std::string records(const std::vector<TapeLine>& lines, std::deque<std::size_t>& lengths) {
    std::string out;
    for (const auto& line : lines) {
        const std::size_t before = out.size();
        out += tape_record(line);
        out += '\n';
        lengths.push_back(out.size() - before);
    }
    return out;
}

bool write_all(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

QString TapeJournal::default_path() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/tape.txt";
}

TapeJournal::TapeJournal(QString path, std::size_t cap) : path_(std::move(path)), cap_(cap) {}

TapeJournal::~TapeJournal() {
    if (fd_ >= 0) ::close(fd_);
}

TapeJournal::Opened TapeJournal::open() {
    Opened result;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    bool cut = false;
    if (QFileInfo(path_).exists() || QFileInfo(path_).isSymLink()) {
        // Only a regular file of a sane size is read; anything else is moved aside.
        FileBytes read = read_file(path_, largest_file);
        bool readable = read.ok();
        QByteArray bytes = readable ? std::move(read.bytes) : QByteArray();
        // A last line without its end was being written when the program stopped.
        const qsizetype end = bytes.lastIndexOf('\n') + 1;
        cut = end != bytes.size();
        bytes.truncate(end);
        readable = readable && valid_utf8(bytes);
        for (qsizetype start = 0; readable && start < bytes.size();) {
            const qsizetype stop = bytes.indexOf('\n', start);
            const auto line = read_tape_record(std::string_view(
                bytes.constData() + start, static_cast<std::size_t>(stop - start)));
            if (!line)
                readable = false;
            else
                result.lines.push_back(*line);
            start = stop + 1;
        }
        if (!readable) {
            result.lines.clear();
            // Never removed to make room: it goes to a free name, or stays.
            std::string moved_to;
            if (fileio::move_aside(QFile::encodeName(path_).toStdString(),
                                   QFile::encodeName(path_ + ".bad").toStdString(), moved_to)) {
                result.kept_unreadable = true;
                result.ok = false;
                stuck_ = true;
                reported_ = true; // said once, here
                return result;
            }
            result.moved_to = QFile::decodeName(QByteArray::fromStdString(moved_to));
        }
    }
    if (result.lines.size() > cap_)
        result.lines.erase(result.lines.begin(),
                           result.lines.end() - static_cast<std::ptrdiff_t>(cap_));
    kept_lengths_.clear();
    kept_ = records(result.lines, kept_lengths_);
    count_ = kept_lengths_.size();
    if (result.moved_to.isEmpty() && cut && !rewrite()) result.ok = false;
    result.ok = result.ok && reopen_for_append();
    return result;
}

bool TapeJournal::reopen_for_append() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = -1;
    if (stuck_) return false;
    // Only a regular file, and a pipe put in its place does not stop the program.
    fileio::FileError error;
    fd_ = fileio::open_for_append(QFile::encodeName(path_).toStdString(), error);
    size_ = fd_ >= 0 ? ::lseek(fd_, 0, SEEK_END) : -1;
    return fd_ >= 0;
}

bool TapeJournal::rewrite() {
    if (stuck_) return false;
    // The program's one saver: the old file or the whole new one, on the disk.
    return !save_file(path_, QByteArrayView(kept_.data(), static_cast<qsizetype>(kept_.size())));
}

TapeJournal::Write TapeJournal::append(const std::vector<TapeLine>& lines) {
    if (lines.empty()) return Write::ok;
    const std::size_t kept_lines = kept_lengths_.size();
    const std::string bytes = records(lines, kept_lengths_);
    // One write() a key: the size the file had is known without asking.
    bool ok = (fd_ >= 0 || reopen_for_append()) && write_all(fd_, bytes);
    if (!ok) {
        kept_lengths_.resize(kept_lines);
        // A write cut short by a full disk leaves the file as it was.
        if (fd_ >= 0 && size_ >= 0 && ::ftruncate(fd_, size_) != 0)
            size_ = ::lseek(fd_, 0, SEEK_END);
    } else {
        if (size_ >= 0) size_ += static_cast<off_t>(bytes.size());
        // The file's bytes are kept as written, so the rewrite formats nothing.
        kept_ += bytes;
        count_ += lines.size();
        // Rewrite once a tenth beyond the cap, so the rewrite is rare.
        if (kept_lengths_.size() > cap_ + cap_ / 10) {
            std::size_t dropped = 0;
            while (kept_lengths_.size() > cap_) {
                dropped += kept_lengths_.front();
                kept_lengths_.pop_front();
            }
            kept_.erase(0, dropped);
            ok = rewrite() && reopen_for_append();
            count_ = kept_lengths_.size();
        }
    }
    if (ok) return Write::ok;
    if (reported_) return Write::failed_again;
    reported_ = true;
    return Write::failed_first;
}

bool TapeJournal::clear() {
    kept_.clear();
    kept_lengths_.clear();
    count_ = 0;
    if (fd_ >= 0 && ::ftruncate(fd_, 0) == 0) {
        size_ = 0;
        return true;
    }
    if (fd_ >= 0) return false;
    return rewrite();
}

} // namespace zelto::ui
