#pragma once
// Month and week-day names in the system's language, for the calendar. The
// view takes them from the system locale; tests and zelto-cli pin English.

#include <array>
#include <string>

namespace zelto {

struct DateNames {
    std::array<std::string, 12> months;       // "mmmm", January first
    std::array<std::string, 12> short_months; // "mmm"
    std::array<std::string, 7> short_days;    // "ddd", Monday first
};

inline DateNames english_date_names() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
            {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}};
}

} // namespace zelto
