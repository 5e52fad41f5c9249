// Inputs no one should give: every one is refused with a message and exit
// status 2, or handled, but never aborts and never reads without end.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::zelto_cli;

// Folders, devices and an unbounded standard input are refused before any parsing. NaN or infinite
// rates are refused, and so are separators that are a digit, the same character twice, or a minus.
TEST(HostileInputCli, RefusedWithExitStatusTwo) {
    struct Case {
        const char* args;
        const char* message;
    } const cases[] = {
        {"flows /", "cannot read"},
        {"flows /dev/zero", "not a regular file"},
        {"flows /dev/urandom", "not a regular file"},
        {"flows - < /dev/zero", "larger than the program reads (1 MiB)"},
        {"flows --rate nan - < /dev/null", "--rate takes a number"},
        {"flows --rate inf - < /dev/null", "--rate takes a number"},
        {"flows --rate -inf - < /dev/null", "--rate takes a number"},
        {"keys --separators 1. 1", "--separators"},
        {"keys --separators .. 1", "--separators"},
        {"keys --separators ,- 1", "--separators"},
        {"complex --separators 9, entra", "--separators"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const auto run = zelto_cli(c.args, true);
        // Exit status 2 alone is not enough: the output must also contain the reason given for the
        // case.
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
}

TEST(HostileInputCli, AnEndlessPipeIsRefusedAfterTheLimit) {
    // The shell runs flows once on empty input, then pipes an endless stream of lines into a
    // second flows. Without pipefail, the status checked is that of the second flows, which must
    // stop at the read limit instead of reading forever. Only the first 200 characters are shown
    // on failure.
    const auto run =
        zelto_cli("flows - 2>&1 < /dev/null; yes '01/01/2020;1' | " ZELTO_CLI " flows -", true);
    EXPECT_EQ(run.status, 2) << run.out.substr(0, 200);
}

// Bytes that are not UTF-8 become U+FFFD in the JSON, which stays valid.
TEST(HostileInputCli, JsonReplacesBytesThatAreNotUtf8) {
    // The doubled backslash leaves \377 for the shell's printf, which writes the byte 0xFF, never
    // valid UTF-8. It must come back as U+FFFD, the bytes EF BF BD.
    const auto run = zelto_cli("keys --json --clipboard \"$(printf '\\377')\" 1");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto json = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << run.out;
    EXPECT_EQ(json["clipboard"], "\xEF\xBF\xBD");
}

TEST(HostileInputCli, ComplexJsonReplacesBytesThatAreNotUtf8) {
    // Here \377 is a C++ escape, so the raw byte sits in the command itself, and the test checks
    // only that the JSON still parses.
    const auto run = zelto_cli("complex --json \"reale=$(printf '\377')\"");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_FALSE(nlohmann::json::parse(run.out, nullptr, false).is_discarded()) << run.out;
}

} // namespace
