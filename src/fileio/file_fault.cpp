/*
 * Turns an errno into the program's FileFault while keeping the number, and words each fault as an
 * English reason. Faults with no case of their own fall back to the system's message for the kept
 * errno.
 */
#include "fileio/file_fault.h"

#include <cerrno>
#include <cstring>

namespace zelto::fileio {

FileError error_from_errno(int error_number) {
    switch (error_number) {
    // Zero means no failure and gives an empty FileError, which tests false.
    case 0: return {};
    case ENOENT:
    // ENOTDIR joins missing, because a component of the path that is not a folder means the file
    // cannot be there.
    case ENOTDIR: return {FileFault::missing, error_number};
    case EACCES:
    case EPERM: return {FileFault::denied, error_number};
    case EISDIR: return {FileFault::folder, error_number};
    case ENXIO:
    case ENODEV: return {FileFault::not_regular, error_number};
    case EFBIG: return {FileFault::too_large, error_number};
    case ELOOP: return {FileFault::link_loop, error_number};
    case ENAMETOOLONG: return {FileFault::name_too_long, error_number};
    case ENOSPC:
    case EDQUOT: return {FileFault::disk_full, error_number};
    case EROFS: return {FileFault::read_only, error_number};
    default: return {FileFault::other, error_number};
    }
}

std::string describe(const FileError& error) {
    switch (error.fault) {
    case FileFault::none: return "no error";
    case FileFault::missing: return "the file does not exist";
    case FileFault::denied: return "permission denied";
    case FileFault::folder: return "it is a folder";
    case FileFault::not_regular: return "it is not a regular file (a device, a pipe or a socket)";
    case FileFault::too_large: return "it is larger than the program reads";
    case FileFault::link_loop: return "too many symbolic links (a loop)";
    case FileFault::name_too_long: return "the name is too long";
    case FileFault::disk_full: return "the disk is full";
    case FileFault::read_only: return "the disk is read-only";
    case FileFault::other: break;
    }
    // Reached by other, and by any value outside the enum.
    return std::string("system error: ") + std::strerror(error.error_number);
}

} // namespace zelto::fileio
