// zelto-cli keys --load and --save: a state saved by one run is where the
// next run starts; a save that fails says so, exits 1 and leaves files alone.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/cli/run_cli.h"

namespace {

using zelto::testing_support::zelto_cli;
namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string name = (fs::temp_directory_path() / "zelto-state-XXXXXX").string();
        path = mkdtemp(name.data());
    }
    ~TempDir() { fs::remove_all(path); }
    std::string file(const char* name) const { return (path / name).string(); }
};

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(StateCli, ASavedStateIsWhereTheNextRunStarts) {
    TempDir dir;
    const std::string file = dir.file("conto.95d");
    const auto saved = zelto_cli("keys --separators ., --save " + file + " 12 ENT 3 Mem 4");
    ASSERT_EQ(saved.status, 0);
    const auto run = zelto_cli("keys --json --separators ., --load " + file);
    ASSERT_EQ(run.status, 0);
    const auto j = nlohmann::json::parse(run.out);
    EXPECT_EQ(j["memories"][4], 3);
    EXPECT_EQ(j["stack"]["X"], 3);
    EXPECT_EQ(j["stack"]["Y"], 12);
    EXPECT_EQ(j["display"].get<std::string>() + "\n", saved.out); // the caption saved with it
}

TEST(StateCli, AFailedSaveExitsWithTheMessageAndLeavesFilesAlone) {
    TempDir dir;
    const std::string blocker = dir.file("plain");
    std::ofstream(blocker) << "not a folder";
    // The parent is a regular file: no user, root included, can write there.
    const auto run = zelto_cli("keys --save " + blocker + "/x.95d 1", true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Impossibile aprire il file!"), std::string::npos);
    EXPECT_EQ(contents(blocker), "not a folder");

    const std::string kept = dir.file("kept.95d");
    ASSERT_EQ(zelto_cli("keys --save " + kept + " 7").status, 0);
    const std::string before = contents(kept);
    std::string bad = before;
    bad[5 * 25] = 40; // entry_text says 40 bytes
    std::ofstream(dir.file("bad.95d"), std::ios::binary) << bad;
    const auto load =
        zelto_cli("keys --load " + dir.file("bad.95d") + " --save " + kept + " 9", true);
    EXPECT_EQ(load.status, 1);
    EXPECT_NE(load.out.find("Impossibile aprire il file!"), std::string::npos);
    EXPECT_EQ(contents(kept), before);
}

// --import, --export and --kept answer the dialogs of importa and esporta and
// keep the state between runs as the window's resume item does.
TEST(StateCli, TheCsvItemsAndTheKeptStateGoThroughFiles) {
    TempDir dir;
    const std::string in = dir.file("in.csv"), out = dir.file("out.csv");
    std::ofstream(in) << "01/01/2020;-1000\n01/01/2021;1100\n";
    const auto exported =
        zelto_cli("keys --json --import " + in + " --export " + out + " menu:importa menu:esporta");
    ASSERT_EQ(exported.status, 0);
    EXPECT_EQ(nlohmann::json::parse(exported.out)["flow_index"], 2);
    const auto back = zelto_cli("keys --json --import " + out + " menu:importa");
    EXPECT_EQ(nlohmann::json::parse(back.out)["flows"],
              nlohmann::json::parse(exported.out)["flows"]);

    const std::string kept = dir.file("kept.95d");
    ASSERT_EQ(zelto_cli("keys --separators ., --kept " + kept + " 12 ENT 3").status, 0);
    const auto resumed = zelto_cli("keys --json --separators ., --kept " + kept + " menu:riprendi");
    const auto j = nlohmann::json::parse(resumed.out);
    EXPECT_EQ(j["stack"]["X"], 3);
    EXPECT_EQ(j["stack"]["Y"], 12);
    // The wish turned off: the file is left as the first run kept it.
    EXPECT_EQ(zelto_cli("keys --separators ., --kept " + kept).out, "3\n"); // the caption kept

    // One that cannot be read is moved aside, and the state of this run kept.
    const std::string folder = dir.file("folder.95d");
    fs::create_directory(folder);
    const auto refused = zelto_cli("keys --json --kept " + folder);
    EXPECT_EQ(nlohmann::json::parse(refused.out)["stack"]["X"], 0);
    EXPECT_TRUE(fs::is_directory(folder + ".bad"));
    EXPECT_TRUE(fs::is_regular_file(folder));

    // A second unreadable one goes beside the first, which stays; the
    // message names where it went.
    ASSERT_TRUE(fs::remove(folder));
    fs::create_directory(folder);
    std::ofstream(folder + ".bad/inside") << "the first";
    const auto again = zelto_cli("keys --json --kept " + folder);
    EXPECT_NE(again.out.find(folder + ".bad-2"), std::string::npos) << again.out;
    EXPECT_TRUE(fs::is_directory(folder + ".bad-2"));
    // Said without --json too.
    ASSERT_TRUE(fs::remove(folder));
    ASSERT_EQ(::mkfifo(folder.c_str(), 0600), 0);
    const auto plain = zelto_cli("keys --kept " + folder, true);
    EXPECT_NE(plain.out.find(folder + ".bad-3"), std::string::npos) << plain.out;
    EXPECT_TRUE(fs::is_fifo(folder + ".bad-3"));
    EXPECT_EQ(contents(folder + ".bad/inside"), "the first");
    EXPECT_TRUE(fs::is_regular_file(folder));
}

} // namespace
