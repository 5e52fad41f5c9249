/*
 * Reads and writes the state files. read_whole_file asks fread for one byte more than the limit,
 * so a file that is too large shows up without first checking its size. save_whole_file creates a
 * temporary file beside the target with mkstemp, writes it fully, gives it umask-based
 * permissions, syncs and closes it, and then renames it over the target. On any failure it unlinks
 * the temporary file and returns the strerror text; nullopt means the save succeeded.
 */
#include "cli/state_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::cli {

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path,
                                                         std::size_t limit) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return std::nullopt;
    // With a limit of 100, a 101-byte file yields got = 101, which is over the limit, so it is
    // refused. A file of exactly 100 bytes passes.
    std::vector<std::uint8_t> bytes(limit + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || got > limit) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

std::optional<std::string> save_whole_file(const std::string& path,
                                           std::span<const std::uint8_t> bytes) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return std::string(std::strerror(errno));
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return std::optional<std::string>(std::strerror(error));
    };
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write interrupted by a signal is simply retried. A write that returns zero is reported
        // as EIO, so the loop cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail(n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
    // The permissions a new file gets, not those of the temporary one.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return std::string(std::strerror(error));
    }
    return std::nullopt;
}

} // namespace zelto::cli
