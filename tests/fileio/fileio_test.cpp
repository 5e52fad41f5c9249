// The one reader and the one saver every file of the program goes through.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "fileio/read_file.h"
#include "fileio/save_file.h"
#include "tests/support/file_kinds.h"

namespace zelto::fileio {
namespace {

using namespace zelto::testing_support;

// A view, not a copy: the string must outlive the span handed to save_file.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string text_of(const FileRead& read) {
    return {read.bytes.begin(), read.bytes.end()};
}

TEST(ReadFile, ReadsAPlainFileUpToItsLimit) {
    TempFolder dir;
    write_text(dir.file("plain"), "twelve bytes");
    // With refuse, a limit one below the 12 bytes gives too_large and no bytes; with cut, the read
    // stops at the limit (6 gives "twelve"), and a limit above the size gives the whole file.
    const struct {
        std::size_t limit;
        Beyond beyond;
        const char* text;
        FileFault fault;
    } cases[] = {
        {12, Beyond::refuse, "twelve bytes", FileFault::none},
        {11, Beyond::refuse, "", FileFault::too_large},
        {6, Beyond::cut, "twelve", FileFault::none},
        {100, Beyond::cut, "twelve bytes", FileFault::none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        const FileRead read = read_file(dir.file("plain"), c.limit, c.beyond);
        EXPECT_EQ(read.error.fault, c.fault);
        EXPECT_EQ(text_of(read), c.text);
    }
    EXPECT_EQ(read_file(dir.file("missing"), 100).error.fault, FileFault::missing);
    // A path that goes through a regular file as if it were a folder is reported as missing too.
    EXPECT_EQ(read_file(dir.file("plain/inside"), 100).error.fault, FileFault::missing);
}

TEST(ReadFile, RefusesWhatIsNotAPlainFileWithTheReason) {
    TempFolder dir;
    const struct {
        Kind kind;
        FileFault fault;
    } cases[] = {
        {Kind::fifo, FileFault::not_regular},           {Kind::device, FileFault::not_regular},
        {Kind::link_to_device, FileFault::not_regular}, {Kind::folder, FileFault::folder},
        {Kind::link_loop, FileFault::link_loop},        {Kind::sparse, FileFault::too_large},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kind_name(c.kind));
        const std::string path = make_kind(dir, kind_name(c.kind), c.kind);
        // make_kind returns "" only for kinds it cannot make here, so only the device kinds, which
        // need root, may be skipped.
        if (path.empty()) {
            EXPECT_TRUE(needs_root(c.kind));
            continue;
        }
        EXPECT_EQ(read_file(path, 1 << 20).error.fault, c.fault);
        // A reader that takes a prefix still takes nothing that is no file.
        if (c.kind != Kind::sparse) {
            // The sparse file is regular, so with cut it reads fine (checked below); every other
            // kind must be refused however the limit is handled.
            EXPECT_EQ(read_file(path, 680, Beyond::cut).error.fault, c.fault);
        }
    }
    // The sparse file is no trouble for a reader that takes its first bytes.
    const FileRead prefix = read_file(dir.file(kind_name(Kind::sparse)), 680, Beyond::cut);
    EXPECT_TRUE(prefix.ok());
    // A sparse file reads as zeros, so the 680-byte prefix is all zero bytes.
    EXPECT_EQ(prefix.bytes, std::vector<std::uint8_t>(680, 0));
}

TEST(ReadFile, ADescriptorIsReadOnlyToItsLimit) {
    int pipe_ends[2];
    // The 100 bytes are written and the write end closed before reading, so the reader meets end
    // of file after 100 bytes; a limit of 99 under the default therefore gives too_large.
    ASSERT_EQ(::pipe(pipe_ends), 0);
    const std::string text(100, 'x');
    ASSERT_EQ(::write(pipe_ends[1], text.data(), text.size()), 100);
    ::close(pipe_ends[1]);
    EXPECT_EQ(read_descriptor(pipe_ends[0], 99).error.fault, FileFault::too_large);
    ::close(pipe_ends[0]);
}

// A reader's limit is a ceiling, not a size: a small file read with a limit
// of a gigabyte takes about its own size, from a file or from a pipe, and a
// pipe longer than the first block still arrives whole.
TEST(ReadFile, ALargeLimitCostsNothingForASmallFile) {
    constexpr std::size_t gigabyte = std::size_t{1} << 30;
    TempFolder dir;
    write_text(dir.file("small"), "twelve bytes");
    for (const Beyond beyond : {Beyond::refuse, Beyond::cut}) {
        const FileRead read = read_file(dir.file("small"), gigabyte, beyond);
        EXPECT_EQ(text_of(read), "twelve bytes");
        // A capacity under a megabyte shows the buffer was not sized to the gigabyte limit up
        // front.
        EXPECT_LT(read.bytes.capacity(), std::size_t{1} << 20);
    }
    // 300000 bytes is more than a pipe usually buffers, so a child writes while the parent reads;
    // a single process would block in write.
    for (const std::size_t length : {std::size_t{12}, std::size_t{300000}}) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        const std::string text(length, 'x');
        const pid_t writer = ::fork();
        // The child closes its read end and reports a short write by its exit code; _exit leaves
        // the parent's gtest state and exit handlers alone.
        if (writer == 0) {
            ::close(pipe_ends[0]);
            const bool whole =
                ::write(pipe_ends[1], text.data(), text.size()) == static_cast<ssize_t>(length);
            ::_exit(whole ? 0 : 1);
        }
        ::close(pipe_ends[1]);
        // The parent closed its write end first, so end of file comes once the child exits;
        // without that the read would never end.
        const FileRead read = read_descriptor(pipe_ends[0], gigabyte);
        ::close(pipe_ends[0]);
        ::waitpid(writer, nullptr, 0);
        EXPECT_EQ(text_of(read), text);
        EXPECT_LT(read.bytes.capacity(), std::size_t{1} << 20);
    }
}

TEST(SaveFile, SavesFollowingLinksRefusingWhatIsNoFileKeepingTheMode) {
    TempFolder dir;
    const struct {
        Kind kind;
        FileFault fault;
    } cases[] = {
        {Kind::link_to_file, FileFault::none},  {Kind::link_to_device, FileFault::not_regular},
        {Kind::device, FileFault::not_regular}, {Kind::fifo, FileFault::not_regular},
        {Kind::folder, FileFault::folder},      {Kind::private_file, FileFault::none},
        {Kind::long_name, FileFault::none},     {Kind::link_loop, FileFault::link_loop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(kind_name(c.kind));
        const std::string path = make_kind(dir, kind_name(c.kind), c.kind);
        if (path.empty()) {
            EXPECT_TRUE(needs_root(c.kind));
            continue;
        }
        // what_is uses lstat, so for a link this records the link itself: a save through a link
        // must leave it a link to the same target.
        const std::string before = what_is(path);
        const unsigned mode = mode_of(path);
        EXPECT_EQ(save_file(path, bytes_of("new")).fault, c.fault);
        EXPECT_EQ(what_is(path), before);
        if (c.fault == FileFault::none) {
            EXPECT_EQ(contents(path), "new");
            // mode_of follows links, so for a link this is the target's mode; the mode 600 file
            // must keep 600 after its contents are replaced.
            EXPECT_EQ(mode_of(path), mode);
        }
    }
    // The save through the link wrote into the file the link names.
    EXPECT_EQ(contents(dir.file(std::string(kind_name(Kind::link_to_file)) + ".target")), "new");
    // No ".zelto-" temporary may remain after any save, whether it succeeded or was refused.
    EXPECT_EQ(temporaries_in(dir.path), 0);
}

TEST(SaveFile, ANewFileTakesTheUsersPermissionsAndALinkToNothingGetsItsTarget) {
    TempFolder dir;
    // A save returns a false FileError on success. Umask 027 clears group write and all bits for
    // others, and the new file is expected at 0640. The old mask is restored at once so later
    // tests are unaffected.
    const mode_t mask = ::umask(027);
    EXPECT_FALSE(save_file(dir.file("new"), bytes_of("x")));
    ::umask(mask);
    EXPECT_EQ(mode_of(dir.file("new")), 0640u);
    // A dangling link is kept as it is; the save creates the file it names, resolved beside the
    // link.
    ASSERT_EQ(::symlink("elsewhere", dir.file("dangling").c_str()), 0);
    EXPECT_FALSE(save_file(dir.file("dangling"), bytes_of("y")));
    EXPECT_EQ(what_is(dir.file("dangling")), "link to elsewhere");
    EXPECT_EQ(contents(dir.file("elsewhere")), "y");
}

TEST(SaveFile, AFileTheUserMayNotWriteIsNotReplaced) {
    // Root passes permission bits, so the denial could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    TempFolder dir;
    write_text(dir.file("read-only"), "old");
    ::chmod(dir.file("read-only").c_str(), 0444);
    EXPECT_EQ(save_file(dir.file("read-only"), bytes_of("new")).fault, FileFault::denied);
    EXPECT_EQ(contents(dir.file("read-only")), "old");
}

// What a killed save left, the temporary of a process that is gone, goes with
// the next save of the same file; another file's and a live save's stay.
TEST(SaveFile, TheNextSaveRemovesWhatAKilledOneLeft) {
    TempFolder dir;
    // A child that exits at once and is reaped gives a process id of a process that is gone.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // Temporary names are temporary_prefix of the saved file, then a process id, then "-0.tmp".
    // The parent of this test is alive, so its temporary must stay, and so must a temporary of
    // another file.
    const std::string prefix = temporary_prefix(dir.file("state.95d"));
    const std::string stale = prefix + std::to_string(gone) + "-0.tmp";
    const std::string live = prefix + std::to_string(::getppid()) + "-0.tmp";
    const std::string other =
        temporary_prefix(dir.file("other.95d")) + std::to_string(gone) + "-0.tmp";
    for (const auto& name : {stale, live, other})
        write_text(dir.file(name), "part");
    EXPECT_FALSE(save_file(dir.file("state.95d"), bytes_of("new")));
    EXPECT_EQ(what_is(dir.file(stale)), "nothing");
    EXPECT_EQ(what_is(dir.file(live)), "file");
    EXPECT_EQ(what_is(dir.file(other)), "file");
    // The prefix plus about 30 characters for id, counter and ".tmp" must fit the 255-character
    // name limit.
    EXPECT_LT(prefix.size() + 30, 255u);
}

// A full disk: a small file system of our own (root only), filled up.
TEST(SaveFile, AFullDiskKeepsTheOldFileAndLeavesNoTemporary) {
    TempFolder dir;
    const OwnFileSystem small(dir.path, "64k");
    if (!small.mounted) GTEST_SKIP() << "no file system of our own to fill";
    write_text(dir.file("kept"), "old contents");
    // 128 KiB cannot fit on a 64 KiB file system, so the write fails part way and must neither
    // touch the old file nor leave its temporary.
    const FileError full = save_file(dir.file("kept"), bytes_of(std::string(128 << 10, 'x')));
    EXPECT_EQ(full.fault, FileFault::disk_full);
    EXPECT_EQ(describe(full), "the disk is full");
    EXPECT_EQ(contents(dir.file("kept")), "old contents");
    EXPECT_EQ(temporaries_in(dir.path), 0);
}

// A file set aside takes the first free name; whatever is at the names
// before it (an older file set aside, a folder, a link to nothing) stays.
TEST(MoveAside, TakesAFreeNameAndReplacesNothing) {
    // Names after the first get "-2", "-3" and so on, and any kind of thing at a name makes it
    // taken.
    const struct {
        const char* name;
        std::vector<const char*> taken; // made before: "x.bad" a file, "x.bad/" a folder,
                                        // "x.bad@" a dangling link
        const char* expected;
    } cases[] = {
        {"nothing in the way", {}, "x.bad"},
        {"an older file", {"x.bad"}, "x.bad-2"},
        {"a folder", {"x.bad/"}, "x.bad-2"},
        {"a dangling link", {"x.bad@"}, "x.bad-2"},
        {"three in the way", {"x.bad/", "x.bad-2", "x.bad-3@"}, "x.bad-4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        write_text(dir.file("x"), "unreadable");
        // What a name holds: its kind and its bytes, or a folder's file.
        const auto held = [](const std::string& path) {
            const std::string kind = what_is(path);
            return kind + (kind == "folder" ? contents(path + "/inside")
                           : kind == "file" ? contents(path)
                                            : "");
        };
        std::vector<std::pair<std::string, std::string>> before;
        for (std::string taken : c.taken) {
            const char last = taken.back();
            // The marker only tells what to make; it is no part of the name.
            if (last == '/' || last == '@') taken.pop_back();
            const std::string path = dir.file(taken);
            if (last == '/') {
                ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
                write_text(path + "/inside", "kept");
            } else if (last == '@') {
                ASSERT_EQ(::symlink("nowhere", path.c_str()), 0);
            } else {
                write_text(path, "older " + taken);
            }
            before.emplace_back(path, held(path));
        }
        std::string moved_to;
        // On success move_aside returns a false error and writes the name it took into moved_to.
        EXPECT_FALSE(move_aside(dir.file("x"), dir.file("x.bad"), moved_to));
        EXPECT_EQ(moved_to, dir.file(c.expected));
        EXPECT_EQ(contents(moved_to), "unreadable");
        EXPECT_FALSE(exists(dir.file("x")));
        // Each thing that was in the way keeps its kind and its contents, so nothing was replaced
        // or removed.
        for (const auto& [path, was] : before)
            EXPECT_EQ(held(path), was) << path;
    }
}

// When no name can be had, the file stays where it is.
TEST(MoveAside, AFileThatCannotMoveStays) {
    TempFolder dir;
    // 255 characters is the longest name, so adding ".bad" makes a name that cannot exist; the
    // file stays and moved_to stays empty.
    const std::string longest(255, 'n');
    write_text(dir.file(longest), "unreadable");
    std::string moved_to;
    EXPECT_EQ(move_aside(dir.file(longest), dir.file(longest + ".bad"), moved_to).fault,
              FileFault::name_too_long);
    EXPECT_EQ(moved_to, "");
    EXPECT_EQ(contents(dir.file(longest)), "unreadable");
}

TEST(FileFault, EveryFaultHasItsReason) {
    const struct {
        int error_number;
        const char* reason;
    } cases[] = {
        {ENOENT, "the file does not exist"},
        {EACCES, "permission denied"},
        {EISDIR, "it is a folder"},
        {ELOOP, "too many symbolic links (a loop)"},
        {ENAMETOOLONG, "the name is too long"},
        {ENOSPC, "the disk is full"},
        {EROFS, "the disk is read-only"},
        {EIO, "system error: Input/output error"},
    };
    // A known errno maps to a fault with a plain reason; any other, such as EIO, is described as
    // "system error: " followed by the system's text.
    for (const auto& c : cases)
        EXPECT_EQ(describe(error_from_errno(c.error_number)), c.reason) << c.error_number;
    // errno 0 is no error, so the result is false.
    EXPECT_FALSE(error_from_errno(0));
}

} // namespace
} // namespace zelto::fileio
