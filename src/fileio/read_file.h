#pragma once
// The one way the program and zelto-cli read a file. What the path names is
// looked at before and after it is opened: only a regular file is read, so a
// pipe cannot block the reader and a device cannot feed it for ever. The open
// does not block, and at most limit + 1 bytes are read whatever size the file
// claims.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fileio/file_fault.h"

namespace zelto::fileio {

// What a reader does with the bytes beyond its limit.
enum class Beyond {
    refuse, // the file is too large: nothing is returned
    cut,    // the first limit bytes are returned, the rest is not read
};

struct FileRead {
    std::vector<std::uint8_t> bytes;
    FileError error;

    bool ok() const { return !error; }
};

// The file at path (a symbolic link is followed), at most limit bytes of it.
FileRead read_file(const std::string& path, std::size_t limit, Beyond beyond = Beyond::refuse);

// Reads at most limit + 1 bytes of an open descriptor (standard input) and
// refuses more than limit.
FileRead read_descriptor(int fd, std::size_t limit);

// Whether anything is at path, a dangling symbolic link included.
bool exists(const std::string& path);

} // namespace zelto::fileio
