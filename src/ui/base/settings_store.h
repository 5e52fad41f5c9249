#pragma once
// Where the settings live: the settings file in the per-user configuration
// directory and the window positions in the per-user store (QSettings,
// group "posizione").

#include <QIODevice>
#include <QSettings>
#include <QString>

#include "core/calc/calc_state.h"
#include "core/platform.h"

namespace zelto {

// The directory of the settings file and of the user's own sounds.
QString windows_directory();

// How the settings of this run began.
enum class SettingsOrigin { file, first_start };

// Reads the settings file into s. Without a file, s takes the first-run
// settings: the system's language and date order, the program's own sounds and
// its colours. A damaged file never stops the start-up.
SettingsOrigin read_settings_file(CalcState& s);

// Writes one record a menu item changed, or the records written at exit. A
// failed write leaves the file that was there untouched.
void store_setting_record(SettingRecord record, const CalcState& s);
// After a first start the language and date order it chose are written too,
// so that the next start keeps them.
void store_exit_settings(const CalcState& s, SettingsOrigin origin);

// The reader and writer of the per-user store's file: Qt's INI layout, with
// the writer refusing, before the old file is replaced, a write that failed.
bool read_store(QIODevice& device, QSettings::SettingsMap& map);
bool write_store(QIODevice& device, const QSettings::SettingsMap& map);

// A text of the per-user store, and storing one.
QString stored_position(const char* key, const char* fallback);
void store_position(const char* key, const QString& value);

} // namespace zelto
