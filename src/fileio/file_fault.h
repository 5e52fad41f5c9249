#pragma once
// Why a file could not be read or saved, in the words a user is shown.

#include <string>

namespace zelto::fileio {

enum class FileFault {
    none,
    missing,       // nothing at the path, or a folder on the way is missing
    denied,        // no permission
    folder,        // the path names a folder
    not_regular,   // a device, a pipe or a socket
    too_large,     // more bytes than the reader takes
    link_loop,     // too many symbolic links, a loop
    name_too_long, // the name or the path is longer than the system allows
    disk_full,     // no space, or the user's quota is used up
    read_only,     // the file system is mounted read-only
    other,         // any other failure of the system; its errno is kept
};

struct FileError {
    FileFault fault = FileFault::none;
    int error_number = 0; // the errno behind it, 0 when the program found the fault

    explicit operator bool() const { return fault != FileFault::none; }
};

// The fault of an errno from open, read, write, fsync or rename.
FileError error_from_errno(int error_number);

// The reason in English, for zelto-cli and the log: "it is a folder".
std::string describe(const FileError& error);

} // namespace zelto::fileio
