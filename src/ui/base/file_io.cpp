/*
 * Adapts the fileio reader and saver to Qt types: paths go down as local 8-bit bytes, and bytes
 * come back as a QByteArray with the fileio error beside them. file_reason() turns that error into
 * a sentence in the user's language.
 */
#include "ui/base/file_io.h"

#include <cstring>
#include <span>

#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "fileio/read_file.h"
#include "fileio/save_file.h"

namespace zelto {

namespace {
// The fileio functions take a std::string path in the system's local encoding, which toLocal8Bit
// gives.
std::string local_path(const QString& path) {
    return path.toLocal8Bit().toStdString();
}
} // namespace

FileBytes read_file(const QString& path, qint64 limit) {
    fileio::FileRead read =
        fileio::read_file(local_path(path), static_cast<std::size_t>(limit < 0 ? 0 : limit));
    // The bytes are copied whatever the error; ok() tells the caller whether to use them.
    return {QByteArray(reinterpret_cast<const char*>(read.bytes.data()),
                       static_cast<qsizetype>(read.bytes.size())),
            read.error};
}

fileio::FileError save_file(const QString& path, QByteArrayView bytes) {
    return fileio::save_file(local_path(path),
                             std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       static_cast<std::size_t>(bytes.size())));
}

std::string file_reason(const fileio::FileError& error, Language language) {
    using fileio::FileFault;
    // The generic reason is the default, which none and other keep.
    int id = text_id::file_reason_other;
    switch (error.fault) {
    case FileFault::none:
    case FileFault::other: break;
    case FileFault::missing: id = text_id::file_reason_missing; break;
    case FileFault::denied: id = text_id::file_reason_denied; break;
    case FileFault::folder: id = text_id::file_reason_folder; break;
    case FileFault::not_regular: id = text_id::file_reason_not_regular; break;
    case FileFault::too_large: id = text_id::file_reason_too_large; break;
    case FileFault::link_loop: id = text_id::file_reason_link_loop; break;
    case FileFault::name_too_long: id = text_id::file_reason_name_too_long; break;
    case FileFault::disk_full: id = text_id::file_reason_disk_full; break;
    case FileFault::read_only: id = text_id::file_reason_read_only; break;
    }
    std::string reason(text(id, language));
    // The system's own words say what went wrong when no text of ours does.
    if (error.fault == FileFault::other)
        reason += std::string(" (") + std::strerror(error.error_number) + ")";
    return reason;
}

} // namespace zelto
