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

// Opens path to append to it, made when missing. Only a regular file is
// opened (a link is followed), and the open does not wait: a pipe, a device
// or a folder is refused with its fault. The descriptor, or -1 and the fault.
int open_for_append(const std::string& path, FileError& error);

// Writes all of bytes to fd, or the fault of the write that failed.
FileError write_all(int fd, std::span<const std::uint8_t> bytes);

// Moves the file at path aside to the first name nothing has of aside,
// aside-2, aside-3 … aside-999; moved_to gets the name. Nothing is replaced
// to make room: what is already at a name (an older file set aside, a folder,
// a link) stays there. On failure the file stays at path.
FileError move_aside(const std::string& path, const std::string& aside, std::string& moved_to);

} // namespace zelto::fileio
