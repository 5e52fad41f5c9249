/*
 * Collects the files the exit failed to write and turns them into one message in the given
 * language.
 */
#include "ui/app/exit_writes.h"

#include <QDir>

#include <algorithm>

#include "core/text/strings.h"
#include "core/text/text_ids.h"
#include "ui/base/file_io.h"

namespace zelto {

void ExitWrites::note(const QString& path, const fileio::FileError& error) {
    if (!error) return;
    // One entry per path: several writes share store_path(), and only the first failure among them
    // is kept.
    if (std::any_of(failed_.begin(), failed_.end(),
                    [&](const auto& failure) { return failure.first == path; }))
        return;
    failed_.emplace_back(path, error);
}

std::string ExitWrites::message(Language language) const {
    std::string message(text(text_id::exit_write_failed, language));
    // Each file adds a line of its own, "path: reason", with native separators.
    for (const auto& [path, error] : failed_)
        message += "\n" + QDir::toNativeSeparators(path).toStdString() + ": " +
                   file_reason(error, language);
    return message;
}

} // namespace zelto
