/*
 * Turns the solver's errors and its two-rate note into text in a language by mapping each to a
 * text id and looking it up with text(). The week-day names are looked up the same way.
 */
#include "core/cashflow/time_value_text.h"

#include <utility>

#include "core/text/time_value_text_ids.h"

namespace zelto {

std::string describe(TimeValueError error, Language language) {
    // The default id stands for any value outside the listed enumerators.
    int id = text_id::tvm_no_solution;
    switch (error) {
    case TimeValueError::bad_payments_per_year: id = text_id::tvm_bad_payments_per_year; break;
    case TimeValueError::bad_compoundings_per_year:
        id = text_id::tvm_bad_compoundings_per_year;
        break;
    case TimeValueError::bad_n: id = text_id::tvm_bad_n; break;
    case TimeValueError::bad_rate: id = text_id::tvm_bad_rate; break;
    case TimeValueError::bad_amount: id = text_id::tvm_bad_amount; break;
    case TimeValueError::no_solution: id = text_id::tvm_no_solution; break;
    case TimeValueError::no_rate_found: id = text_id::tvm_no_rate_found; break;
    case TimeValueError::indeterminate: id = text_id::tvm_indeterminate; break;
    case TimeValueError::out_of_range: id = text_id::tvm_out_of_range; break;
    case TimeValueError::bad_range: id = text_id::tvm_bad_range; break;
    }
    return std::string(text(id, language));
}

std::string two_rates_note(std::string_view given, std::string_view other, Language language) {
    std::string note(text(text_id::tvm_two_rates, language));
    for (const auto& [mark, value] :
         {std::pair{std::string_view("%1"), given}, std::pair{std::string_view("%2"), other}})
        if (const auto at = note.find(mark); at != std::string::npos)
            note.replace(at, mark.size(), value);
    return note;
}

std::string week_day_name(int iso_day, Language language) {
    // A day outside 1 to 7 gives an empty string.
    if (iso_day < 1 || iso_day > 7) return {};
    // This needs the ids from monday on to be consecutive: iso_day 3 looks up monday + 2.
    return std::string(text(text_id::monday + iso_day - 1, language));
}

} // namespace zelto
