#include "fileio/save_file.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <memory>

namespace zelto::fileio {

namespace {

// As many links as the system follows before it reports a loop.
constexpr int most_links = 40;

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// FNV-1a: tells the temporary files of one target from another's.
std::uint32_t name_hash(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// The process id in a temporary name made from prefix, or 0.
pid_t temporary_owner(std::string_view name, std::string_view prefix) {
    constexpr std::string_view suffix = ".tmp";
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return 0;
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    long pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (error != std::errc() || end == name.data() || *end != '-') return 0;
    return static_cast<pid_t>(pid);
}

// Removes the temporary files of target whose save was killed: those of a
// process that is gone.
void remove_stale_temporaries(int folder, const std::string& prefix) {
    const int listing = ::dup(folder);
    if (listing < 0) return;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(listing), ::closedir);
    if (!dir) {
        ::close(listing);
        return;
    }
    ::rewinddir(dir.get());
    while (const dirent* entry = ::readdir(dir.get())) {
        const pid_t owner = temporary_owner(entry->d_name, prefix);
        if (owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlinkat(folder, entry->d_name, 0);
    }
}

class Folder {
public:
    explicit Folder(const std::string& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    ~Folder() {
        if (fd_ >= 0) ::close(fd_);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

} // namespace

FileError write_all(int fd, std::span<const std::uint8_t> bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return error_from_errno(errno);
        if (n == 0) return error_from_errno(EIO);
        done += static_cast<std::size_t>(n);
    }
    return {};
}

FileError save_target(const std::string& path, std::string& target) {
    std::string at = path;
    for (int links = 0;; ++links) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno != ENOENT) return error_from_errno(errno);
            break; // a new file, or the missing target of a link
        }
        if (!S_ISLNK(st.st_mode)) break;
        if (links == most_links) return {FileFault::link_loop, ELOOP};
        std::array<char, 4096> link{};
        const ssize_t n = ::readlink(at.c_str(), link.data(), link.size());
        if (n < 0) return error_from_errno(errno);
        if (static_cast<std::size_t>(n) == link.size()) return {FileFault::name_too_long, 0};
        const std::string to(link.data(), static_cast<std::size_t>(n));
        at = to.starts_with('/') ? to : folder_of(at) + "/" + to;
    }
    target = at;
    return {};
}

std::string temporary_prefix(const std::string& target) {
    std::array<char, 16> hash{};
    std::snprintf(hash.data(), hash.size(), "%08x", name_hash(name_of(target)));
    return std::string(".zelto-") + hash.data() + "-";
}

FileError save_file(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string target;
    if (const FileError error = save_target(path, target)) return error;

    struct stat old {};
    const bool replacing = ::stat(target.c_str(), &old) == 0;
    if (replacing) {
        if (S_ISDIR(old.st_mode)) return {FileFault::folder, 0};
        if (!S_ISREG(old.st_mode)) return {FileFault::not_regular, 0};
        // A file the user may not write is not replaced behind its back.
        if (::access(target.c_str(), W_OK) != 0) return error_from_errno(errno);
    } else if (errno != ENOENT) {
        return error_from_errno(errno);
    }

    const Folder folder(folder_of(target));
    if (folder.fd() < 0) return error_from_errno(errno);
    const std::string prefix = temporary_prefix(target);
    remove_stale_temporaries(folder.fd(), prefix);

    static std::atomic<unsigned> serial{0};
    const std::string temporary =
        prefix + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
    // A new file takes the permissions the user's umask gives; a replaced one
    // keeps its own, set before any byte is written.
    const int fd = ::openat(folder.fd(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            replacing ? 0600 : 0666);
    if (fd < 0) return error_from_errno(errno);
    auto fail = [&](FileError error) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return error;
    };
    if (replacing) {
        // Only the owner's own groups or root may give a file away; otherwise
        // the new file is the user's, as any editor's would be.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(error_from_errno(errno));
    }
    if (const FileError error = write_all(fd, bytes)) return fail(error);
    if (::fsync(fd) != 0) return fail(error_from_errno(errno));
    if (::close(fd) != 0) {
        const FileError error = error_from_errno(errno);
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return error;
    }
    if (::renameat(folder.fd(), temporary.c_str(), folder.fd(), name_of(target).c_str()) != 0) {
        const FileError error = error_from_errno(errno);
        ::unlinkat(folder.fd(), temporary.c_str(), 0);
        return error;
    }
    // The rename itself reaches the disk with the folder; some file systems
    // cannot sync a folder, and the file is in place either way.
    ::fsync(folder.fd());
    return {};
}

int open_for_append(const std::string& path, FileError& error) {
    const auto kind = [](const struct stat& st) -> FileError {
        if (S_ISDIR(st.st_mode)) return {FileFault::folder, 0};
        if (!S_ISREG(st.st_mode)) return {FileFault::not_regular, 0};
        return {};
    };
    struct stat st {};
    // Looked at before the open: opening a device may itself do something.
    if (::stat(path.c_str(), &st) == 0 && (error = kind(st))) return -1;
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
    if (fd < 0) {
        error = error_from_errno(errno);
        return -1;
    }
    // And after: the path may have been replaced in between.
    if (::fstat(fd, &st) != 0 || (error = kind(st))) {
        if (!error) error = error_from_errno(errno);
        ::close(fd);
        return -1;
    }
    error = {};
    return fd;
}

FileError move_aside(const std::string& path, const std::string& aside, std::string& moved_to) {
    constexpr int most_names = 999;
    for (int n = 1; n <= most_names; ++n) {
        const std::string name = n == 1 ? aside : aside + "-" + std::to_string(n);
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) {
            moved_to = name;
            return {};
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return error_from_errno(errno);
        // A file system that cannot promise not to replace: the name is
        // looked at first, and a rename over a folder fails of itself.
        struct stat st {};
        if (::lstat(name.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return error_from_errno(errno);
        if (::rename(path.c_str(), name.c_str()) != 0) return error_from_errno(errno);
        moved_to = name;
        return {};
    }
    return error_from_errno(EEXIST);
}

} // namespace zelto::fileio
