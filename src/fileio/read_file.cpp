#include "fileio/read_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelto::fileio {

namespace {

FileError kind_error(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return {FileFault::folder, 0};
    if (!S_ISREG(st.st_mode)) return {FileFault::not_regular, 0};
    return {};
}

// Up to count bytes of fd, or the error of the read that failed. The buffer
// starts at the size the file is expected to have and grows only as bytes
// arrive, so a large limit costs nothing for a small file.
FileRead read_up_to(int fd, std::size_t count, std::size_t expected = 0) {
    constexpr std::size_t first_block = 64 * 1024;
    FileRead read;
    read.bytes.resize(std::min(count, std::max(expected + 1, first_block)));
    std::size_t got = 0;
    while (got < count) {
        if (got == read.bytes.size()) read.bytes.resize(std::min(count, got * 2));
        const ssize_t n = ::read(fd, read.bytes.data() + got, read.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            read.bytes.clear();
            read.error = error_from_errno(errno);
            return read;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    read.bytes.resize(got);
    return read;
}

FileRead read_at_most(int fd, std::size_t limit, std::size_t expected) {
    FileRead read = read_up_to(fd, limit + 1, expected);
    if (read.bytes.size() > limit) {
        read.bytes.clear();
        read.error = {FileFault::too_large, 0};
    }
    return read;
}

} // namespace

FileRead read_descriptor(int fd, std::size_t limit) {
    return read_at_most(fd, limit, 0);
}

FileRead read_file(const std::string& path, std::size_t limit, Beyond beyond) {
    FileRead read;
    // Looked at before the open: opening a device may itself do something.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        read.error = error_from_errno(errno);
        return read;
    }
    if ((read.error = kind_error(st))) return read;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        read.error = error_from_errno(errno);
        return read;
    }
    // And after: the path may have been replaced in between.
    if (::fstat(fd, &st) != 0)
        read.error = error_from_errno(errno);
    else if (!(read.error = kind_error(st))) {
        const auto size = static_cast<std::size_t>(st.st_size);
        if (beyond == Beyond::cut)
            read = read_up_to(fd, limit, std::min(size, limit));
        else if (size > limit)
            read.error = {FileFault::too_large, 0};
        else
            read = read_at_most(fd, limit, size);
    }
    ::close(fd);
    return read;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

} // namespace zelto::fileio
