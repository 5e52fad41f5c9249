/*
 * Maps a key's symbol caption to its spoken name. The '&' access marks are stripped, the plain
 * caption is matched exactly against the table, and the name is looked up in the requested
 * language.
 */
#include "core/text/spoken_captions.h"

#include <string>
#include <utility>

#include "core/text/strings.h"
#include "core/text/text_ids.h"

namespace zelto {

namespace {

// Captions as the key tables write them; the square root is drawn "/¯x".
constexpr std::pair<std::string_view, int> spoken[] = {
    {"y^x", text_id::spoken::power},
    {"e^x", text_id::spoken::exponential},
    {"x^2", text_id::spoken::square},
    {"1/x", text_id::spoken::reciprocal},
    {"/\u00afx", text_id::spoken::square_root},
    {"\u221ax", text_id::spoken::square_root},
    {"x-y", text_id::spoken::swap},
    {"\u2190", text_id::spoken::delete_last},
    {"<-", text_id::spoken::delete_last},
    {"C/T", text_id::spoken::clear_register},
    {"%T", text_id::spoken::percent_total},
    {"D%", text_id::spoken::percent_difference},
};

} // namespace

std::string_view spoken_caption(std::string_view caption, Language language) {
    std::string plain;
    // Stripping every '&' lets "&1/x" and "1/&x" both match "1/x"; a doubled "&&" is dropped too.
    for (char c : caption)
        if (c != '&') plain += c;
    for (const auto& [written, id] : spoken)
        if (plain == written) return zelto::text(id, language);
    return {};
}

} // namespace zelto
