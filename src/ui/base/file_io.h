#pragma once
// Whole-file reads and writes for every file the program keeps or the user
// chooses. A save leaves either the old file or the complete new one, never a
// part: the bytes go to a temporary file beside the target, every write and
// the flush are checked (QSaveFile::commit alone can report success after a
// failed buffered write), and only then is it renamed over the old file.

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>
#include <optional>

namespace zelto {

// Writes bytes to an open device, returning how many it took or -1; tests
// inject a writer that fails part-way to exercise the real rename logic.
using FileWriter = std::function<qint64(QIODevice&, QByteArrayView)>;

// Saves bytes as path. False when anything failed; the old file is then as it
// was and error says what failed.
bool save_file(const QString& path, QByteArrayView bytes, QString* error = nullptr,
               const FileWriter& writer = {});

// The whole file, or nothing when it cannot be read or is larger than limit
// bytes. Reads at most limit + 1 bytes, so a device or a pipe without an end
// is refused instead of read for ever.
std::optional<QByteArray> read_file(const QString& path, qint64 limit);

} // namespace zelto
