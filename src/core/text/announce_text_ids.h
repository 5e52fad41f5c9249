#pragma once
// Text ids of what screen readers say: the announcements after each key, and
// the names of fields that show no label of their own.

#include <array>

namespace zelto::text_id::announce {

inline constexpr int movement = 26000; // followed by the movement's number
inline constexpr int memory = 26001;   // followed by the memory's number
// The names of the calendar's month and year fields.
inline constexpr int month = 26002;
inline constexpr int year = 26003;

inline constexpr std::array all = {movement, memory, month, year};

} // namespace zelto::text_id::announce
