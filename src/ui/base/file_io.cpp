#include "ui/base/file_io.h"

#include <QFile>
#include <QSaveFile>

namespace zelto {

bool save_file(const QString& path, QByteArrayView bytes, QString* error,
               const FileWriter& writer) {
    QSaveFile file(path);
    auto fail = [&](const QString& what) {
        if (error) *error = what;
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    const qint64 written = writer ? writer(file, bytes) : file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) return fail(file.errorString());
    if (!file.flush() || file.error() != QFileDevice::NoError) return fail(file.errorString());
    if (!file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

std::optional<QByteArray> read_file(const QString& path, qint64 limit) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > limit) return std::nullopt;
    return bytes;
}

} // namespace zelto
