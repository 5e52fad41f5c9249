#pragma once
// The files the exit could not write, for the one message the user gets
// before the program ends: losing the user's choices without a word would be
// a failure passed off as success.

#include <QString>

#include <string>
#include <utility>
#include <vector>

#include "core/text/strings.h"
#include "fileio/file_fault.h"

namespace zelto {

class ExitWrites {
public:
    // Keeps path's first failure; a success or a file already noted adds nothing.
    void note(const QString& path, const fileio::FileError& error);

    bool empty() const { return failed_.empty(); }

    // The message: its heading, then each file and why it was not written.
    std::string message(Language language) const;

private:
    std::vector<std::pair<QString, fileio::FileError>> failed_;
};

} // namespace zelto
