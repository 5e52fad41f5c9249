#include "ui/base/settings_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <vector>

#include "core/shell/settings_file.h"
#include "core/text/languages.h"
#include "fileio/read_file.h"
#include "fileio/save_file.h"
#include "ui/base/colours.h"
#include "ui/base/file_io.h"

namespace zelto {

namespace {

// The store holds some twenty short lines; anything near this size is not
// one the program wrote.
constexpr qint64 largest_store = 64 << 10;

// The settings file as far as its layout goes: a longer file is cut there,
// so a huge one is neither read whole nor written back whole.
FileBytes current_file() {
    const std::string path = settings_path().toLocal8Bit().toStdString();
    fileio::FileRead read = fileio::read_file(path, settings_file_length, fileio::Beyond::cut);
    return {QByteArray(reinterpret_cast<const char*>(read.bytes.data()),
                       static_cast<qsizetype>(read.bytes.size())),
            read.error};
}

std::vector<std::uint8_t> bytes_of(const QByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The old file stays when the write fails.
fileio::FileError replace_file(const std::vector<std::uint8_t>& bytes) {
    return save_file(settings_path(), QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<qsizetype>(bytes.size())));
}

struct Store {
    QSettings::SettingsMap map;
    fileio::FileError error;
};

Store read_whole_store() {
    const FileBytes file = read_file(store_path(), largest_store);
    Store store{{}, file.error};
    if (!file.ok()) return store;
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    read_store(buffer, store.map);
    return store;
}

void first_run_settings(CalcState& s) {
    const QLocale locale = QLocale::system();
    // The interface language of the system's, else English; Italian without a
    // system language at all (the C locale).
    s.settings.lang_code = locale.language() == QLocale::C ? "it" : "en";
    for (const LanguageInfo& info : interface_languages) {
        const QString code =
            QString::fromUtf8(info.code.data(), static_cast<qsizetype>(info.code.size()));
        if (QLocale(code).language() == locale.language()) s.settings.lang_code = info.code;
    }
    s.settings.us_date_format = locale.territory() == QLocale::UnitedStates;
    s.settings.sound_mode = SoundMode::own;
    s.settings.display_back_colour = colour_number(214, 226, 206);
    s.settings.keypad_back_colour = colour_number(96, 104, 120);
    s.settings.display_fore_colour = colour_number(0, 0, 128);
}

// A value between quotes: \\, \" , \n and \r stand for the character they name.
QString unquoted(const QString& quoted) {
    QString value;
    value.reserve(quoted.size());
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        QChar c = quoted[i];
        if (c == '\\' && i + 1 < quoted.size()) {
            c = quoted[++i];
            if (c == 'n') c = '\n';
            if (c == 'r') c = '\r';
        }
        value += c;
    }
    return value;
}

// A value that would not read back as it is, quoted: one with spaces at an
// end, a quote, a ';' or a line end (a folder's name may hold any of them).
QString stored_value(QString value) {
    if (value == value.trimmed() && !value.contains('"') && !value.contains(';') &&
        !value.contains('\n') && !value.contains('\r'))
        return value;
    value.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n").replace("\r", "\\r");
    return '"' + value + '"';
}

} // namespace

bool read_store(QIODevice& device, QSettings::SettingsMap& map) {
    QString group;
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(';')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            if (group == "General") group.clear();
            continue;
        }
        const auto equals = line.indexOf('=');
        if (equals <= 0) continue;
        QString value = line.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = unquoted(value.mid(1, value.size() - 2));
        const QString key = line.left(equals).trimmed();
        map.insert(group.isEmpty() ? key : group + '/' + key, value);
    }
    return true;
}

bool write_store(QIODevice& device, const QSettings::SettingsMap& map) {
    QMap<QString, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const auto slash = it.key().lastIndexOf('/');
        const QString group = slash < 0 ? QString("General") : it.key().left(slash);
        groups[group].push_back(it.key().mid(slash + 1) + '=' +
                                stored_value(it.value().toString()));
    }
    QByteArray text;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (!text.isEmpty()) text += '\n';
        text += '[' + it.key().toUtf8() + "]\n";
        for (const QString& line : it.value())
            text += line.toUtf8() + '\n';
    }
    if (device.write(text) != text.size()) return false;
    // A buffered write fails only when it reaches the disk.
    if (auto* file = qobject_cast<QFileDevice*>(&device))
        return file->flush() && file->error() == QFileDevice::NoError;
    return true;
}

QString windows_directory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    while (dir.endsWith('/') && dir.size() > 1)
        dir.chop(1);
    return dir;
}

QString settings_path() {
    return windows_directory() + "/vorbex.dmc";
}

// Where Qt keeps the user's settings of organization Zelto, application Zelto.
QString store_path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/Zelto/Zelto.conf";
}

SettingsOrigin read_settings_file(CalcState& s, fileio::FileError* error) {
    if (!fileio::exists(settings_path().toLocal8Bit().toStdString())) {
        first_run_settings(s);
        return SettingsOrigin::first_start;
    }
    const FileBytes file = current_file();
    if (error) *error = file.error;
    if (!file.ok()) return SettingsOrigin::file;
    read_settings({reinterpret_cast<const std::uint8_t*>(file.bytes.constData()),
                   static_cast<std::size_t>(file.bytes.size())},
                  s);
    return SettingsOrigin::file;
}

// A settings file that cannot be read is not written over: a device or a
// folder stays as it is, and the write says why.
fileio::FileError store_setting_record(SettingRecord record, const CalcState& s) {
    const FileBytes file = current_file();
    if (!file.ok() && file.error.fault != fileio::FileFault::missing) return file.error;
    return replace_file(write_setting(bytes_of(file.bytes), record, s));
}

fileio::FileError store_exit_settings(const CalcState& s, SettingsOrigin origin) {
    const FileBytes current = current_file();
    if (!current.ok() && current.error.fault != fileio::FileFault::missing) return current.error;
    auto file = bytes_of(current.bytes);
    if (origin == SettingsOrigin::first_start) {
        file = write_setting(std::move(file), SettingRecord::date_order, s);
        file = write_setting(std::move(file), SettingRecord::language, s);
    }
    return replace_file(write_exit_settings(std::move(file), s));
}

fileio::FileError check_store(QString* aside) {
    const fileio::FileError error = read_whole_store().error;
    if (error.fault == fileio::FileFault::missing) return {};
    if (error.fault == fileio::FileFault::too_large) {
        std::string moved_to;
        const fileio::FileError error =
            fileio::move_aside(QFile::encodeName(store_path()).toStdString(),
                               QFile::encodeName(store_path() + ".bad").toStdString(), moved_to);
        if (aside && !error) *aside = QFile::decodeName(QByteArray::fromStdString(moved_to));
        return error;
    }
    return error;
}

QString stored_position(const char* key, const char* fallback) {
    return read_whole_store().map.value(QString("posizione/") + key, QString(fallback)).toString();
}

fileio::FileError store_position(const char* key, const QString& value) {
    Store store = read_whole_store();
    if (store.error && store.error.fault != fileio::FileFault::missing) return store.error;
    store.map.insert(QString("posizione/") + key, value);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write_store(buffer, store.map);
    QDir().mkpath(QFileInfo(store_path()).absolutePath());
    return save_file(store_path(), buffer.data());
}

} // namespace zelto
