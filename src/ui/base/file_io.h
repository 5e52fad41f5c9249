#pragma once
// Whole-file reads and writes for every file the program keeps or the user
// chooses, through the one reader and the one saver of src/fileio: only a
// regular file is read, never beyond its reader's limit, and a save leaves
// either the old file or the complete new one.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <string>

#include "core/text/strings.h"
#include "fileio/file_fault.h"

namespace zelto {

struct FileBytes {
    QByteArray bytes;
    fileio::FileError error;

    bool ok() const { return !error; }
};

// The whole file, or the reason it cannot be read: not a regular file, or
// larger than limit bytes (at most limit + 1 bytes are read to see it).
FileBytes read_file(const QString& path, qint64 limit);

// Saves bytes as path; on failure the reason, the old file as it was.
fileio::FileError save_file(const QString& path, QByteArrayView bytes);

// The reason in the user's language, the second line of a message.
std::string file_reason(const fileio::FileError& error, Language language);

} // namespace zelto
