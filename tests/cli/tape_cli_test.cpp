// The tape of zelto-cli keys: golden tapes in the four languages, the --tape
// file, and the undo and redo tokens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::zelto_cli;
using zelto::testing_support::zelto_cli_within;

std::string read_file(const std::string& path) {
    // A missing file gives an empty string, so a missing fixture shows as a mismatch and not a
    // crash.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> tape_of(const std::string& args) {
    const auto run = zelto_cli("keys --json --separators ., " + args);
    EXPECT_EQ(run.status, 0) << args;
    std::vector<std::string> lines;
    // A failed run returns an empty tape before parsing, so the golden comparison fails without a
    // JSON exception.
    if (run.status != 0) return lines;
    const auto state = nlohmann::json::parse(run.out);
    for (const auto& line : state["tape"])
        lines.push_back(line.get<std::string>());
    return lines;
}

struct GoldenCase {
    const char* name;
    const char* tokens;
};

// Arithmetic and memories; a register of three movements solved by run; dates,
// decimals and SCI with a refusal and undo.
const GoldenCase golden_cases[] = {
    {"arithmetic", "12 ENT 3 + sqrt Mem 2 7 Mem + 2 Ric 2 X 1/x CaS"},
    {"register", "C/T 1 Data/gg 1000 Vers/prel 30 Data/gg 500 CaS Vers/prel 61 Data/gg 520 CaS "
                 "Vers/prel dec 4 run"},
    {"undo", "dec 3 5 ENT 0 / SCI 2 X undo undo redo 15 : 01 : 2026 ENT"},
};

// Each case is crossed with four languages by Combine below: 3 × 4 = 12 tests.
class GoldenTape : public ::testing::TestWithParam<std::tuple<GoldenCase, const char*>> {};

TEST_P(GoldenTape, MatchesItsFixture) {
    const auto& [c, lang] = GetParam();
    const std::string fixture =
        std::string(ZELTO_CLI_TEST_DATA) + "/tapes/" + c.name + "." + lang + ".txt";
    std::string expected = read_file(fixture);
    std::string actual;
    // Each tape line gets a newline, so a fixture must end with one.
    for (const auto& line : tape_of(std::string("--lang ") + lang + " " + c.tokens))
        actual += line + "\n";
    EXPECT_EQ(actual, expected) << fixture;
}

INSTANTIATE_TEST_SUITE_P(Languages, GoldenTape,
                         ::testing::Combine(::testing::ValuesIn(golden_cases),
                                            ::testing::Values("it", "en", "de", "es")),
                         [](const auto& info) {
                             // Names the instances like arithmetic_it, since a struct parameter
                             // has no printable name of its own.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

TEST(TapeCli, TheTapeFileTakesTheRunsOneAfterAnother) {
    // The process id keeps parallel runs apart. The file is removed first, so only the two runs
    // below write to it.
    const std::string path = ::testing::TempDir() + "tape_cli_" + std::to_string(::getpid());
    std::filesystem::remove(path);
    ASSERT_EQ(zelto_cli("keys --separators ., --tape " + path + " 2 ENT 3 +").status, 0);
    ASSERT_EQ(zelto_cli("keys --separators ., --tape " + path + " 4 sqrt").status, 0);
    // The second run appends to the first. 2 ENT 3 + ends at 5, then 4 and its square root give 2,
    // and --separators ., writes a comma before the decimals.
    EXPECT_EQ(read_file(path), "                2,00 ENT\t2\n"
                               "                3,00 +\t3\n"
                               "                5,00 *\t5\n"
                               "                4,00 /\u00afx\t4\n"
                               "                2,00 *\t2\n");
    std::filesystem::remove(path);
}

TEST(TapeCli, ATapeFileThatCannotBeOpenedStopsTheRun) {
    const std::string folder = ::testing::TempDir();
    // A folder as the tape stops the run with status 1.
    EXPECT_EQ(zelto_cli("keys --tape " + folder + " 1").status, 1);
}

// Only a regular file takes the tape: a folder, a pipe nobody reads (which
// would stop the run) or a device node is refused at once with the reason.
TEST(TapeCli, WhatIsNoRegularFileIsRefusedWithTheReason) {
    char name[] = "/tmp/zelto-tape-XXXXXX";
    const std::string dir = ::mkdtemp(name);
    const std::string fifo = dir + "/fifo", device = dir + "/null";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The null device's numbers, made here: never a node of /dev.
    const bool made_device = ::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {{dir, "it is a folder"},
                 {fifo, "it is not a regular file"},
                 {device, "it is not a regular file"}};
    for (const auto& c : cases) {
        // mknod usually needs privileges, and when it failed the device case is skipped.
        if (c.path == device && !made_device) continue;
        SCOPED_TRACE(c.path);
        // The ten-second limit turns a run blocked on opening the fifo into status 124 for this
        // case, instead of a hung suite.
        const auto run = zelto_cli_within(10, "keys --tape " + c.path + " 1 ENT");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(c.reason), std::string::npos) << run.out;
    }
    std::filesystem::remove_all(dir);
}

TEST(TapeCli, UndoAndRedoTakeAKeyBackAndPutItBack) {
    struct Case {
        const char* tokens;
        const char* display;
    };
    // An undone + shows the 3 as typed, and three undos go back to 12. An undo with nothing to
    // undo changes nothing. After an undone +, X multiplies 2 by 3 instead.
    for (const auto& c :
         {Case{"12 ENT 3 + undo", "3"}, Case{"12 ENT 3 + undo redo", "15,00"},
          Case{"12 ENT 3 + undo undo undo", "12"}, Case{"5 Mem 1 Can undo undo Ric 1", "0,00"},
          Case{"undo redo 4", "4"}, Case{"2 ENT 3 + undo X", "6,00"}}) {
        const auto run = zelto_cli(std::string("keys --separators ., ") + c.tokens);
        EXPECT_EQ(run.status, 0) << c.tokens;
        EXPECT_EQ(run.out, std::string(c.display) + "\n") << c.tokens;
    }
}

} // namespace
