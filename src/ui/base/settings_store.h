#pragma once
// Where the settings live: the settings file in the per-user configuration
// directory and the window positions in the per-user store (Zelto.conf, Qt's
// INI layout, group "posizione"). Both are read and saved as every file is:
// only a regular file, never more than its layout holds.

#include <QIODevice>
#include <QSettings>
#include <QString>

#include "core/calc/calc_state.h"
#include "core/platform.h"
#include "fileio/file_fault.h"

namespace zelto {

// The directory of the settings file and of the user's own sounds.
QString windows_directory();

// How the settings of this run began.
enum class SettingsOrigin { file, first_start };

// Reads the settings file into s. Without a file, s takes the first-run
// settings: the system's language and date order, the program's own sounds and
// its colours. A damaged file never stops the start-up; a file that cannot be
// read at all (a folder, a device) leaves s as it is and error says why.
SettingsOrigin read_settings_file(CalcState& s, fileio::FileError* error = nullptr);

// Where the settings file and the per-user store are.
QString settings_path();
QString store_path();

// Writes one record a menu item changed, or the records written at exit. A
// failed write leaves the file that was there untouched and says why.
fileio::FileError store_setting_record(SettingRecord record, const CalcState& s);
// After a first start the language and date order it chose are written too,
// so that the next start keeps them.
fileio::FileError store_exit_settings(const CalcState& s, SettingsOrigin origin);

// The reader and writer of the per-user store's file: Qt's INI layout, with
// the writer refusing, before the old file is replaced, a write that failed.
bool read_store(QIODevice& device, QSettings::SettingsMap& map);
bool write_store(QIODevice& device, const QSettings::SettingsMap& map);

// Looks at the per-user store before the start-up reads it. A store larger
// than any the program writes is moved aside to aside (".bad" added) so
// that the first places are used. The fault is none when the store can be
// read or is not there yet.
fileio::FileError check_store(QString* aside);

// A text of the per-user store, and storing one. A store that cannot be read
// gives fallback and is not written over.
QString stored_position(const char* key, const char* fallback);
fileio::FileError store_position(const char* key, const QString& value);

} // namespace zelto
