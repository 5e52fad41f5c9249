// Every file zelto-cli reads or saves, pointed at what is not a plain file:
// each reader returns at once with the reason, and a save follows a link to
// its target, refuses what is not a regular file and leaves it alone, keeps
// the mode of what it replaces, and is never seen half done.
#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <vector>

#include "tests/cli/run_cli.h"
#include "tests/support/file_kinds.h"

extern char** environ;

namespace {

using namespace zelto::testing_support;

// Far more than any of these runs takes; a reader that blocks exits 124.
constexpr int seconds = 2;

TEST(FileKindsCli, EveryReaderRefusesWhatIsNotAPlainFileAtOnceWithTheReason) {
    struct Reader {
        const char* name;
        std::string args_before, args_after;
        int status;
    } const readers[] = {
        {"keys --load", "keys --load ", " 1", 1},
        {"flows", "flows ", "", 2},
        {"print", "print ", "", 2},
    };
    struct Case {
        Kind kind;
        const char* reason;
    } const cases[] = {
        {Kind::fifo, "not a regular file"},
        {Kind::link_to_device, "not a regular file"},
        {Kind::folder, "it is a folder"},
        {Kind::device, "not a regular file"},
        {Kind::link_loop, "too many symbolic links"},
        {Kind::sparse, "larger than the program reads"},
    };
    TempFolder dir;
    int made = 0;
    for (const Case& c : cases) {
        const std::string path = make_kind(dir, std::string("input-") + kind_name(c.kind), c.kind);
        if (path.empty()) {
            EXPECT_TRUE(needs_root(c.kind)) << kind_name(c.kind);
            continue;
        }
        ++made;
        for (const Reader& r : readers) {
            SCOPED_TRACE(std::string(r.name) + " × " + kind_name(c.kind));
            const std::string before = what_is(path);
            const auto run =
                zelto_cli_within(seconds, r.args_before + "'" + path + "'" + r.args_after);
            EXPECT_EQ(run.status, r.status) << run.out;
            EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
            EXPECT_EQ(what_is(path), before);
        }
    }
    EXPECT_GE(made, 4);
}

TEST(FileKindsCli, ASaveFollowsLinksRefusesWhatIsNoFileAndKeepsTheMode) {
    TempFolder dir;
    ASSERT_EQ(zelto_cli("keys --save " + dir.file("reference.95d") + " 7").status, 0);
    const std::string saved = contents(dir.file("reference.95d"));
    ASSERT_FALSE(saved.empty());
    struct Case {
        Kind kind;
        bool saved;
        const char* reason; // when refused
    } const cases[] = {
        {Kind::link_to_file, true, ""},
        {Kind::link_to_device, false, "not a regular file"},
        {Kind::device, false, "not a regular file"},
        {Kind::fifo, false, "not a regular file"},
        {Kind::folder, false, "it is a folder"},
        {Kind::private_file, true, ""},
        {Kind::long_name, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kind_name(c.kind));
        const std::string path = make_kind(dir, std::string("out-") + kind_name(c.kind), c.kind);
        if (path.empty()) {
            EXPECT_TRUE(needs_root(c.kind));
            continue;
        }
        const std::string before = what_is(path);
        const unsigned mode = mode_of(path);
        const auto run = zelto_cli_within(seconds, "keys --save '" + path + "' 7");
        EXPECT_EQ(what_is(path), before); // a link stays a link, a device a device
        if (c.saved) {
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(contents(path), saved);
            EXPECT_EQ(mode_of(path), mode);
        } else {
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
        }
    }
    EXPECT_EQ(contents(dir.file(std::string("out-") + kind_name(Kind::link_to_file) + ".target")),
              saved);
    EXPECT_EQ(temporaries_in(dir.path), 0);
}

// SIGKILL at random moments of 300 saves: the file is always the old one or
// the new one, whole, and the next save removes what a killed one left.
TEST(FileKindsCli, AKilledSaveLeavesTheOldFileOrTheNewWhole) {
    TempFolder dir;
    // In memory where it may be: a kill is as sudden there, and the runs do
    // not wait for a disk.
    const OwnFileSystem memory(dir.path, "4m");
    const std::string target = dir.file("state.95d");
    const std::string keys[] = {"1", "2"};
    std::string versions[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(zelto_cli("keys --save " + target + " " + keys[i]).status, 0);
        versions[i] = contents(target);
    }
    ASSERT_NE(versions[0], versions[1]);

    // How long a whole run takes, so that the kills fall across all of it.
    auto spawn_save = [&](const std::string& key) {
        std::vector<std::string> args = {ZELTO_CLI, "keys", "--save", target, key};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        posix_spawn(&pid, ZELTO_CLI, nullptr, nullptr, argv.data(), environ);
        return pid;
    };
    auto now_us = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return t.tv_sec * 1000000L + t.tv_nsec / 1000;
    };
    const long start = now_us();
    int status = 0;
    waitpid(spawn_save("1"), &status, 0);
    const long run_us = std::max(now_us() - start, 1000L);

    std::mt19937 random(20);
    std::uniform_int_distribution<long> moment(0, run_us);
    int killed = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t pid = spawn_save(keys[round % 2]);
        ASSERT_GT(pid, 0);
        const timespec wait{0, moment(random) * 1000};
        nanosleep(&wait, nullptr);
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        if (WIFSIGNALED(status)) ++killed;
        const std::string now = contents(target);
        ASSERT_TRUE(now == versions[0] || now == versions[1]) << "round " << round;
    }
    EXPECT_GT(killed, 0);
    ASSERT_EQ(zelto_cli("keys --save " + target + " 2").status, 0);
    EXPECT_EQ(contents(target), versions[1]);
    EXPECT_EQ(temporaries_in(dir.path), 0);
}

} // namespace
