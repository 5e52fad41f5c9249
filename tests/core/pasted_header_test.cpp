// The first row pasted from a spreadsheet is a header only when it is no
// movement, and a header skipped is told.

#include <string>

#include <gtest/gtest.h>

#include "calc_fixture.h"
#include "core/cashflow/amortization.h"
#include "core/cashflow/spreadsheet_rows.h"
#include "core/text/plan_text_ids.h"
#include "core/text/strings.h"

namespace zelto {
namespace {

using testing_support::CalcFixture;

// A first row that is a movement is read, even with a cell too many (which is
// its fault); a header skipped is told.
TEST(SpreadsheetRows, TheFirstRowIsAHeaderOnlyWhenItIsNoMovement) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t movements; // 0: refused
        bool header_told;
    } const cases[] = {
        {"a movement with a note first", "01/01/2025\t10000\tprestito\n01/02/2025\t-5000\n", 0,
         false},
        {"a header with three cells", "Data\tImporto\tNota\n01/01/2025\t10000\n", 1, true},
        {"a header", "Data\tImporto\n01/01/2025\t10000\n01/02/2025\t-5000\n", 2, true},
        {"no header", "01/01/2025\t10000\n01/02/2025\t-5000\n", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalcFixture f;
        EXPECT_EQ(paste_rows(f.calc, c.text), c.movements != 0);
        const auto boxes = f.fx.message_boxes();
        if (c.movements == 0) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(std::string(text(text_id::rows_not_pasted, Language::italian))),
                      std::string::npos);
            EXPECT_NE(boxes[0].find(" 1:"), std::string::npos) << boxes[0];
            continue;
        }
        EXPECT_EQ(register_movements(f.st).size(), c.movements);
        ASSERT_EQ(boxes.size(), c.header_told ? 1u : 0u);
        if (c.header_told) {
            EXPECT_NE(boxes[0].find(text(text_id::rows_header_skipped, Language::italian)),
                      std::string::npos);
            EXPECT_NE(boxes[0].find("Data"), std::string::npos);
        }
    }
}

} // namespace
} // namespace zelto
