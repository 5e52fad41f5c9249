// Reads and formats arbitrary texts and patterns: never a crash, and every
// finite value read back formats without fault.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/text/number_format.h"
#include "core/text/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string_view text = input.substr(0, cut);
    const std::string_view pattern =
        cut == std::string_view::npos ? "#,##0.00" : input.substr(cut + 1);
    const double v = zelto::value_of_text(text);
    if (std::isfinite(v)) {
        (void)zelto::plain_number_text(v);
        (void)zelto::format_number(v, pattern, zelto::italian_separators());
    }
    return 0;
}
