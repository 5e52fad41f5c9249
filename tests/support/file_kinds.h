#pragma once
// The things a path can be besides a plain file, made inside a temporary
// folder: a FIFO, a device node, a folder, a symbolic link loop, a sparse
// file of 300 MB. Device nodes are made with mknod in the folder (root only,
// so the cases that need one are skipped otherwise): no test ever opens or
// replaces a real /dev node.

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zelto::testing_support {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string name = (fs::temp_directory_path() / "zelto-files-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string file(const std::string& name) const { return (path / name).string(); }
};

// A small file system of our own over a folder (root only), to fill up or
// to save on without waiting for a disk; unmounted when it goes.
struct OwnFileSystem {
    std::string at;
    bool mounted = false;
    OwnFileSystem(const fs::path& folder, const char* size) : at(folder.string()) {
        const std::string options = std::string("size=") + size + ",mode=0755";
        mounted =
            ::geteuid() == 0 && ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~OwnFileSystem() {
        if (mounted) ::umount2(at.c_str(), MNT_DETACH);
    }
    OwnFileSystem(const OwnFileSystem&) = delete;
    OwnFileSystem& operator=(const OwnFileSystem&) = delete;
};

// What a reader or a writer is pointed at.
enum class Kind {
    fifo,
    device,         // a character device made here: 1,3, the null device
    link_to_device, // a symbolic link to such a device
    folder,
    link_loop,    // a link to a link to the first
    sparse,       // a regular file of 300 MB that takes no space
    link_to_file, // a symbolic link to a regular file beside it
    private_file, // a regular file of mode 600
    long_name,    // a regular file whose name has 250 characters
};

inline const char* kind_name(Kind kind) {
    switch (kind) {
    case Kind::fifo: return "FIFO";
    case Kind::device: return "device";
    case Kind::link_to_device: return "link to a device";
    case Kind::folder: return "folder";
    case Kind::link_loop: return "link loop";
    case Kind::sparse: return "sparse 300 MB";
    case Kind::link_to_file: return "link to a file";
    case Kind::private_file: return "mode 600 file";
    case Kind::long_name: return "250-character name";
    }
    return "?";
}

inline bool needs_root(Kind kind) {
    return kind == Kind::device || kind == Kind::link_to_device;
}

inline std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Makes a thing of kind at path and returns the path to hand to the program
// (for long_name a name of its own beside it), or "" when it cannot be made
// here (a device without root). A regular file holds old_text. What a link
// points to is made beside it, named after it.
inline std::string make_kind_at(const std::string& path, Kind kind,
                                const std::string& old_text = "old") {
    const std::string name = fs::path(path).filename().string();
    switch (kind) {
    case Kind::fifo:
        if (::mkfifo(path.c_str(), 0644) != 0) return "";
        return path;
    case Kind::device:
        if (::geteuid() != 0 || ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return "";
        return path;
    case Kind::link_to_device: {
        const std::string device = path + ".dev";
        if (::geteuid() != 0 || ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return "";
        if (::symlink(device.c_str(), path.c_str()) != 0) return "";
        return path;
    }
    case Kind::folder: fs::create_directory(path); return path;
    case Kind::link_loop:
        if (::symlink((path + ".b").c_str(), path.c_str()) != 0 ||
            ::symlink(path.c_str(), (path + ".b").c_str()) != 0)
            return "";
        return path;
    case Kind::sparse: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return "";
        const bool made = ::ftruncate(fd, 300L << 20) == 0;
        ::close(fd);
        return made ? path : "";
    }
    case Kind::link_to_file:
        write_text(path + ".target", old_text);
        if (::symlink((name + ".target").c_str(), path.c_str()) != 0) return "";
        return path;
    case Kind::private_file:
        write_text(path, old_text);
        ::chmod(path.c_str(), 0600);
        return path;
    case Kind::long_name: {
        const std::string extension = fs::path(path).extension().string();
        const std::string long_path =
            (fs::path(path).parent_path() / (std::string(250 - extension.size(), 'n') + extension))
                .string();
        write_text(long_path, old_text);
        return long_path;
    }
    }
    return "";
}

inline std::string make_kind(const TempFolder& dir, const std::string& name, Kind kind,
                             const std::string& old_text = "old") {
    return make_kind_at(dir.file(name), kind, old_text);
}

// What a path is now, to see that a refused save left it alone.
inline std::string what_is(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "nothing";
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISFIFO(st.st_mode)) return "FIFO";
    if (S_ISCHR(st.st_mode))
        return "device " + std::to_string(major(st.st_rdev)) + "," +
               std::to_string(minor(st.st_rdev));
    if (S_ISDIR(st.st_mode)) return "folder";
    if (S_ISREG(st.st_mode)) return "file";
    return "other";
}

inline unsigned mode_of(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0;
}

// The temporary files a save may leave: names starting ".zelto-".
inline int temporaries_in(const fs::path& dir) {
    int found = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with(".zelto-")) ++found;
    return found;
}

} // namespace zelto::testing_support
