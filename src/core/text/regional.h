#pragma once
// The regional settings that shape how numbers are shown. The view takes them
// from the system locale, the CLI from its options, tests pin the Italian form.

#include <string>

namespace zelto {

struct Regional {
    std::string grouping = ".";
    std::string decimal = ",";
};

inline Regional italian_separators() {
    return {".", ","};
}
inline Regional english_separators() {
    return {",", "."};
}

} // namespace zelto
