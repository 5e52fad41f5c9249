#pragma once
// The one way the program and zelto-cli save a file. The bytes go to a
// temporary file with a short name in the target's folder, reach the disk
// (fsync), and only then replace the target by a rename, after which the
// folder is synced too: a failed or killed save leaves the old file whole.
//
// A symbolic link is followed and its target saved, as editors do, so the
// link stays a link. A target that is not a regular file (a device, a pipe, a
// socket, a folder) is refused and left alone. The new file keeps the old
// one's permission bits, and its owner where the program may set it.
// Temporary files are removed on every failure, and a save removes those a
// killed save of the same file left behind.

#include <cstdint>
#include <span>
#include <string>

#include "fileio/file_fault.h"

namespace zelto::fileio {

// Saves bytes as path; on failure the fault, with the old file untouched.
FileError save_file(const std::string& path, std::span<const std::uint8_t> bytes);

// The file a save of path replaces: path with its symbolic links followed.
// A path that names nothing yet is its own target.
FileError save_target(const std::string& path, std::string& target);

// Where a save of target keeps its bytes until the rename: a name of fixed
// length, whatever the length of the target's, that starts with
// temporary_prefix(target).
std::string temporary_prefix(const std::string& target);

// Moves the file at path to aside, replacing what was there.
FileError move_aside(const std::string& path, const std::string& aside);

} // namespace zelto::fileio
