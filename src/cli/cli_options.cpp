/*
 * Turns zelto-cli argument texts and input files into checked values. Most parsers return an empty
 * optional, and the register reader also writes a message on err, instead of giving back a partial
 * value. Separator pairs are split by trying each cut into two single UTF-8 code points, and the
 * result becomes the Regional the commands format with. Inputs are read whole, up to 1 MiB, before
 * the register parser sees them.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "core/text/languages.h"
#include "fileio/read_file.h"

namespace zelto::cli {

// The lead byte sets the length: below 0x80 one byte, 110xxxxx two, 1110xxxx three, 11110xxx four.
// A continuation byte or 0xF8 and up gives 0, and the text must be exactly that long.
std::optional<char32_t> single_code_point(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto b0 = static_cast<unsigned char>(text[0]);
    const std::size_t length = b0 < 0x80         ? 1
                               : (b0 >> 5) == 6  ? 2
                               : (b0 >> 4) == 14 ? 3
                               : (b0 >> 3) == 30 ? 4
                                                 : 0;
    if (length == 0 || text.size() != length) return std::nullopt;
    if (length == 1) return b0;
    // 0x7F >> length keeps the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. For C3 A9 this gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    char32_t cp = b0 & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

// Each half must be exactly one code point, so at most one cut works. ".," splits at 1 into "."
// and ",", and a text of fewer than two bytes never enters the loop.
std::optional<std::pair<std::string, std::string>> two_characters(std::string_view text) {
    for (std::size_t cut = 1; cut < text.size(); ++cut)
        if (single_code_point(text.substr(0, cut)) && single_code_point(text.substr(cut)))
            return std::pair{std::string(text.substr(0, cut)), std::string(text.substr(cut))};
    return std::nullopt;
}

Regional system_separators() {
    // Adopts the environment's numeric locale only to read its lconv, then sets "C" back, so
    // sscanf in read_day still reads plain digits. Any locale set before the call is not restored.
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conv = std::localeconv();
    Regional r;
    r.decimal = conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    r.grouping = conv && conv->thousands_sep ? conv->thousands_sep : "";
    std::setlocale(LC_NUMERIC, "C");
    return r;
}

SharedOption read_shared_option(std::span<const std::string_view> args, std::size_t& i,
                                Regional& regional, std::optional<std::string>& clipboard,
                                std::ostream& err) {
    const auto option = args[i];
    // An option with nothing after it comes back as not_shared, even --separators, so the caller
    // treats it as any other text. On bad, i has already moved past the value.
    if (i + 1 >= args.size()) return SharedOption::not_shared;
    if (option == "--separators") {
        const auto pair = two_characters(args[++i]);
        // A digit, a sign or one character for both would make numbers unreadable.
        const auto usable = [](const std::string& c) {
            return c.size() > 1 ||
                   std::string_view("0123456789+-eE").find(c[0]) == std::string_view::npos;
        };
        if (!pair) {
            err << "zelto-cli: --separators takes two characters, grouping then decimal\n";
            return SharedOption::bad;
        }
        // With ".," the grouping is "." and the decimal is ","; "..", "1," and "+." are refused.
        if (pair->first == pair->second || !usable(pair->first) || !usable(pair->second)) {
            err << "zelto-cli: --separators takes two different characters, neither a digit nor "
                   "a sign\n";
            return SharedOption::bad;
        }
        regional = {pair->first, pair->second};
        return SharedOption::taken;
    }
    if (option == "--clipboard") {
        clipboard = std::string(args[++i]);
        return SharedOption::taken;
    }
    return SharedOption::not_shared;
}

namespace {

// As much as the window imports. A file must be a regular one; standard input
// may be a pipe, refused once it passes the limit instead of read for ever.
constexpr std::size_t largest_input = 1 << 20;

} // namespace

fileio::FileError read_input(std::string_view name, std::string& text) {
    const fileio::FileRead input = name == "-"
                                       ? fileio::read_descriptor(STDIN_FILENO, largest_input)
                                       : fileio::read_file(std::string(name), largest_input);
    text.assign(input.bytes.begin(), input.bytes.end());
    return input.error;
}

// The whole text must be consumed, so "12x" is refused. "1e400" fails as out of range, and "inf"
// or "nan", which from_chars accepts, are dropped as not finite.
std::optional<double> finite_number(std::string_view text) {
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> decimals_value(std::string_view text) {
    if (text.size() != 1 || text[0] < '0' || text[0] > '9') return std::nullopt;
    return text[0] - '0';
}

bool is_language_code(std::string_view text) {
    return language_of_code(text).has_value();
}

std::string language_codes(std::string_view separator) {
    std::string codes;
    for (const LanguageInfo& info : interface_languages)
        (codes += codes.empty() ? "" : separator) += info.code;
    return codes;
}

std::string language_refusal() {
    // "it, en, de or es"
    std::string codes = language_codes(", ");
    // With a single language there is no ", ", so its code stands alone.
    const auto last = codes.rfind(", ");
    if (last != std::string::npos) codes.replace(last, 2, " or ");
    return "zelto-cli: --lang takes " + codes + "\n";
}

std::optional<std::vector<Movement>> read_register(std::string_view input, bool us_order,
                                                   std::ostream& err) {
    std::string text;
    // Reading and parsing fail with separate messages, and a too-large input adds the limit to the
    // reason.
    if (const auto error = read_input(input, text)) {
        err << "zelto-cli: cannot read " << input << ": " << fileio::describe(error)
            << (error.fault == fileio::FileFault::too_large ? " (1 MiB)" : "") << "\n";
        return std::nullopt;
    }
    auto parsed = parse_flows_csv(text, us_order);
    if (const auto* error = std::get_if<CsvError>(&parsed)) {
        err << "zelto-cli: " << input << ": " << describe(*error) << "\n";
        return std::nullopt;
    }
    return std::get<std::vector<Movement>>(std::move(parsed));
}

std::optional<CalendarDay> read_day(std::string_view text, bool us_order) {
    int a = 0, b = 0, c = 0;
    char s1 = 0, s2 = 0;
    const std::string copy(text);
    int used = 0;
    // %n is not counted among the five conversions. used must equal the whole length, so trailing
    // text is refused, and both separators must be the same character.
    if (std::sscanf(copy.c_str(), "%d%c%d%c%d%n", &a, &s1, &b, &s2, &c, &used) != 5 ||
        used != static_cast<int>(copy.size()) || s1 != s2)
        return std::nullopt;
    CalendarDay d;
    // In yyyy-mm-dd, a is the year and c the day, giving {dd, mm, yyyy}. With "/", the US order
    // mm/dd/yyyy swaps the first two.
    if (s1 == '-')
        d = {c, b, a};
    else if (s1 == '/')
        d = us_order ? CalendarDay{b, a, c} : CalendarDay{a, b, c};
    else
        return std::nullopt;
    if (!is_register_date(d)) return std::nullopt;
    return d;
}

} // namespace zelto::cli
