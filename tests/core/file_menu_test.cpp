// The main menu's file items through the key table: the register to and from
// CSV text, the wish to resume, and the state kept at exit and resumed at the
// next start, with the roles answered by the recording platform.

#include <gtest/gtest.h>

#include <string>

#include "calc_fixture.h"
#include "core/commands/file_menu.h"
#include "core/shell/state_file.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;
using testing_support::event_lines;
using Lines = std::vector<std::string>;

TEST(FileMenu, ImportTakesTheChosenFileAndCancellingChangesNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> chosen;
        int index_after;
        std::size_t message_boxes;
    };
    const Case cases[] = {
        {"cancelled", std::nullopt, 0, 0},
        {"two movements", "data;importo\n01/01/2020;-1000\n01/01/2021;1100\n", 2, 0},
        {"not a register", "01/01/2020;abc\n", 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        f.fx.flows_to_import = c.chosen;
        f.press({Key::menu_import_flows});
        EXPECT_EQ(f.st.calc.reg.flow_index, c.index_after);
        EXPECT_EQ(f.fx.message_boxes().size(), c.message_boxes);
        EXPECT_EQ(f.fx.events.front().kind, "import_flows");
    }
}

TEST(FileMenu, ExportHandsTheRegisterAsCsvAndAnImportTakesItBack) {
    CalcFixture f;
    f.fx.flows_to_import = "01/01/2020;-1000\n01/07/2020;-500\n01/01/2021;1600\n";
    f.press({Key::menu_import_flows, Key::menu_export_flows});
    ASSERT_TRUE(f.fx.exported_flows.has_value());
    EXPECT_EQ(event_lines(f.fx).back(),
              "export_flows " + std::to_string(f.fx.exported_flows->size()) + " bytes");

    CalcFixture again;
    again.fx.flows_to_import = f.fx.exported_flows;
    again.press({Key::menu_import_flows});
    EXPECT_EQ(again.st.calc.reg.flow_index, 3);
    EXPECT_EQ(again.st.calc.reg.flow_amount, f.st.calc.reg.flow_amount);
    EXPECT_EQ(again.st.calc.reg.flow_date, f.st.calc.reg.flow_date);
}

TEST(FileMenu, TheResumeItemTurnsTheWishOnAndOff) {
    CalcFixture f;
    f.press({Key::menu_resume, Key::menu_resume});
    EXPECT_EQ(event_lines(f.fx), (Lines{"resume on", "resume off"}));
    EXPECT_FALSE(f.fx.resume);
}

TEST(FileMenu, TheStateKeptAtExitIsResumedAtTheNextStart) {
    CalcFixture first;
    first.fx.resume = true;
    first.type("1234,5");
    first.press({Key::enter, Key::store, digit_key(3)});
    keep_state_at_exit(first.calc);
    ASSERT_TRUE(first.fx.kept.found);

    CalcFixture next;
    next.fx.resume = true;
    next.fx.kept = first.fx.kept;
    resume_at_start(next.calc);
    EXPECT_EQ(next.levels(), first.levels());
    EXPECT_EQ(next.st.calc.memories, first.st.calc.memories);
    EXPECT_EQ(next.display(), first.display());
    EXPECT_TRUE(next.fx.message_boxes().empty());
}

TEST(FileMenu, WithoutTheWishNothingIsKeptOrResumed) {
    CalcFixture f;
    f.type("7");
    keep_state_at_exit(f.calc);
    EXPECT_FALSE(f.fx.kept.found);

    CalcFixture next;
    next.fx.kept = {.found = true, .bytes = {1, 2, 3}, .read = true};
    resume_at_start(next.calc);
    EXPECT_TRUE(next.fx.events.empty());
}

// A kept state the host could not read whole (a short file reads as zeros,
// as every state file does, and is taken): moved aside, with the reason when
// the host knows it.
TEST(FileMenu, AnUnreadableKeptStateIsMovedAsideAndChangesNothing) {
    struct Case {
        std::string reason, message_end;
    };
    for (const Case& c : {Case{"", "\nriprendi.95d.bad"},
                          Case{"it is a folder", "\nriprendi.95d.bad\nit is a folder"}}) {
        CalcFixture f;
        f.type("42");
        const auto before = f.levels();
        const std::string shown = f.display();
        f.fx.resume = true;
        f.fx.kept = {.found = true, .bytes = {}, .read = false, .reason = c.reason};
        resume_at_start(f.calc);
        EXPECT_EQ(f.levels(), before);
        EXPECT_EQ(f.display(), shown);
        ASSERT_EQ(f.fx.message_boxes().size(), 1u);
        EXPECT_TRUE(f.fx.message_boxes()[0].ends_with(c.message_end)) << f.fx.message_boxes()[0];
        EXPECT_EQ(event_lines(f.fx).front(), "kept_state_aside riprendi.95d.bad");
    }
}

} // namespace
} // namespace zelto
