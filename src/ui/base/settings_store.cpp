#include "ui/base/settings_store.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <vector>

#include "core/shell/settings_file.h"
#include "ui/base/colours.h"
#include "ui/base/file_io.h"

namespace zelto {

namespace {

QString settings_path() {
    return windows_directory() + "/vorbex.dmc";
}

std::vector<std::uint8_t> current_file() {
    QFile file(settings_path());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// Written at exit and by the menus without a word on failure; the old file stays.
void replace_file(const std::vector<std::uint8_t>& bytes) {
    save_file(settings_path(), QByteArrayView(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size())));
}

void first_run_settings(CalcState& s) {
    const QLocale locale = QLocale::system();
    switch (locale.language()) {
    case QLocale::Italian: s.settings.lang_code = "it"; break;
    case QLocale::German: s.settings.lang_code = "de"; break;
    case QLocale::Spanish: s.settings.lang_code = "es"; break;
    case QLocale::C: s.settings.lang_code = "it"; break;
    default: s.settings.lang_code = "en"; break;
    }
    s.settings.us_date_format = locale.territory() == QLocale::UnitedStates;
    s.settings.sound_mode = SoundMode::own;
    s.settings.display_back_colour = colour_number(214, 226, 206);
    s.settings.keypad_back_colour = colour_number(96, 104, 120);
    s.settings.display_fore_colour = colour_number(0, 0, 128);
}

// The store keeps Qt's INI layout, written by our own writer so that a failed
// write is seen before the old file is replaced.
QSettings positions() {
    static const QSettings::Format format =
        QSettings::registerFormat("conf", read_store, write_store);
    return QSettings(format, QSettings::UserScope, "Zelto", "Zelto");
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
            value = value.mid(1, value.size() - 2).replace("\\\"", "\"").replace("\\\\", "\\");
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
        QString value = it.value().toString();
        if (value != value.trimmed() || value.contains('"') || value.contains(';'))
            value = '"' + value.replace("\\", "\\\\").replace("\"", "\\\"") + '"';
        groups[group].push_back(it.key().mid(slash + 1) + '=' + value);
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

SettingsOrigin read_settings_file(CalcState& s) {
    QFile file(settings_path());
    if (!file.exists()) {
        first_run_settings(s);
        return SettingsOrigin::first_start;
    }
    if (!file.open(QIODevice::ReadOnly)) return SettingsOrigin::file;
    const QByteArray bytes = file.readAll();
    read_settings({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size())},
                  s);
    return SettingsOrigin::file;
}

void store_setting_record(SettingRecord record, const CalcState& s) {
    replace_file(write_setting(current_file(), record, s));
}

void store_exit_settings(const CalcState& s, SettingsOrigin origin) {
    auto file = current_file();
    if (origin == SettingsOrigin::first_start) {
        file = write_setting(std::move(file), SettingRecord::date_order, s);
        file = write_setting(std::move(file), SettingRecord::language, s);
    }
    replace_file(write_exit_settings(std::move(file), s));
}

QString stored_position(const char* key, const char* fallback) {
    auto store = positions();
    return store.value(QString("posizione/") + key, QString(fallback)).toString();
}

void store_position(const char* key, const QString& value) {
    auto store = positions();
    store.setValue(QString("posizione/") + key, value);
}

} // namespace zelto
