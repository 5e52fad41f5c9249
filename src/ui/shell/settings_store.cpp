/*
 * Keeps the settings in one file in the per-user configuration directory, and window positions in
 * QSettings. Reading fills CalcState through read_settings from that file, or from the system
 * locale when no file exists yet. Every store rereads the file's current bytes, has write_setting
 * or write_exit_settings build the new bytes, and hands them to save_file under the same path.
 */
#include "ui/shell/settings_store.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <vector>

#include "core/shell/settings_file.h"
#include "ui/platform/file_io.h"
#include "ui/shell/colours.h"

namespace zelto {

namespace {

QString settings_path() {
    return windows_directory() + "/vorbex.dmc";
}

// A missing or unreadable file gives no bytes, and the writers then start from nothing.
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

// Runs only when no settings file exists: the language follows the system locale, US date order
// only for the United States territory, and the colours are fixed defaults.
void first_run_settings(CalcState& s) {
    const QLocale locale = QLocale::system();
    switch (locale.language()) {
    case QLocale::Italian: s.lang_code = "it"; break;
    case QLocale::German: s.lang_code = "de"; break;
    case QLocale::Spanish: s.lang_code = "es"; break;
    case QLocale::C: s.lang_code = "it"; break;
    default: s.lang_code = "en"; break;
    }
    s.us_date_format = locale.territory() == QLocale::UnitedStates;
    s.sound_mode = SoundMode::own;
    s.display_back_colour = colour_number(214, 226, 206);
    s.keypad_back_colour = colour_number(96, 104, 120);
    s.display_fore_colour = colour_number(0, 0, 128);
}

// Each call opens its own QSettings on the same names, so every position shares one store under
// the posizione group.
QSettings positions() {
    return QSettings("Zelto", "Zelto");
}

} // namespace

// Creates the directory when it is missing, then drops trailing slashes but keeps a lone root one:
// "/a/b/" gives "/a/b".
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
    // A file that exists but cannot be opened leaves s as it was and still reports file, so the
    // first-run values are not applied.
    if (!file.open(QIODevice::ReadOnly)) return SettingsOrigin::file;
    const QByteArray bytes = file.readAll();
    read_settings({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                   static_cast<std::size_t>(bytes.size())},
                  s);
    return SettingsOrigin::file;
}

void store_setting_record(SettingRecord record, const CalcState& s) {
    // The record is written into bytes read from disk just now, not into a copy kept since start.
    replace_file(write_setting(current_file(), record, s));
}

void store_exit_settings(const CalcState& s, SettingsOrigin origin) {
    auto file = current_file();
    // On a first start the language and date order taken from the locale are written as records
    // too, before the exit settings.
    if (origin == SettingsOrigin::first_start) {
        file = write_setting(std::move(file), SettingRecord::date_order, s);
        file = write_setting(std::move(file), SettingRecord::language, s);
    }
    replace_file(write_exit_settings(std::move(file), s));
}

// Returns fallback when the key was never stored.
QString stored_position(const char* key, const char* fallback) {
    auto store = positions();
    return store.value(QString("posizione/") + key, QString(fallback)).toString();
}

void store_position(const char* key, const QString& value) {
    auto store = positions();
    store.setValue(QString("posizione/") + key, value);
}

} // namespace zelto
