#include "ui/history/tape_journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zelto::ui {

namespace {

// A tape file larger than this is not one of ours (20,000 lines of < 200 bytes).
constexpr qint64 largest_file = qint64{64} << 20;

bool valid_utf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

std::string records(const std::vector<TapeLine>& lines, std::size_t first) {
    std::string out;
    for (std::size_t i = first; i < lines.size(); ++i) {
        out += tape_record(lines[i]);
        out += '\n';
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
    QFile file(path_);
    if (file.exists()) {
        bool readable = file.size() <= largest_file && file.open(QIODevice::ReadOnly);
        QByteArray bytes = readable ? file.readAll() : QByteArray();
        file.close();
        // A last line without its end was being written when the program stopped.
        const qsizetype end = bytes.lastIndexOf('\n') + 1;
        const bool cut = end != bytes.size();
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
            result.moved_to = path_ + ".bad";
            QFile::remove(result.moved_to);
            if (!QFile::rename(path_, result.moved_to)) QFile::remove(path_);
        } else if (cut && !rewrite(result.lines)) {
            result.ok = false;
        }
    }
    if (result.lines.size() > cap_)
        result.lines.erase(result.lines.begin(),
                           result.lines.end() - static_cast<std::ptrdiff_t>(cap_));
    kept_ = result.lines;
    count_ = kept_.size();
    result.ok = result.ok && reopen_for_append();
    return result;
}

bool TapeJournal::reopen_for_append() {
    if (fd_ >= 0) ::close(fd_);
    const QByteArray name = QFile::encodeName(path_);
    fd_ = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

bool TapeJournal::rewrite(const std::vector<TapeLine>& lines) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string bytes = records(lines, 0);
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

TapeJournal::Write TapeJournal::append(const std::vector<TapeLine>& lines) {
    if (lines.empty()) return Write::ok;
    bool ok = fd_ >= 0 || reopen_for_append();
    if (ok) {
        const off_t good_size = ::lseek(fd_, 0, SEEK_END);
        ok = write_all(fd_, records(lines, 0));
        // A write cut short by a full disk leaves the file as it was.
        if (!ok && good_size >= 0 && ::ftruncate(fd_, good_size) != 0) ok = false;
    }
    if (ok) {
        kept_.insert(kept_.end(), lines.begin(), lines.end());
        count_ += lines.size();
        // Rewrite once a tenth beyond the cap, so the rewrite is rare.
        if (kept_.size() > cap_ + cap_ / 10) {
            kept_.erase(kept_.begin(), kept_.end() - static_cast<std::ptrdiff_t>(cap_));
            ok = rewrite(kept_) && reopen_for_append();
            count_ = kept_.size();
        }
    }
    if (ok) return Write::ok;
    if (reported_) return Write::failed_again;
    reported_ = true;
    return Write::failed_first;
}

bool TapeJournal::clear() {
    kept_.clear();
    count_ = 0;
    if (fd_ >= 0) return ::ftruncate(fd_, 0) == 0;
    return rewrite({});
}

} // namespace zelto::ui
