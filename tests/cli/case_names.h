#pragma once
// Readable names for the cases of a parameterised suite: gtest allows only
// letters, digits and underscores, and the names must differ.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelto::testing_support {

// Whatever the locale: gtest takes only these.
inline bool ascii_alnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The word for the sign at text[i], or nothing for a sign that only separates.
// A dash of an option ("--lang") is no minus.
inline std::string_view sign_word(std::string_view text, std::size_t i) {
    switch (text[i]) {
    case '+': return "plus";
    case '/': return "div";
    case '^': return "pow";
    case '-': {
        const bool option =
            (i > 0 && text[i - 1] == '-') || (i + 1 < text.size() && text[i + 1] == '-');
        return option ? "" : "minus";
    }
    default: return "";
    }
}

// The case's index, which keeps names apart, then the words, numbers and signs
// of text joined by underscores: 3 and "--lang en 5 ENT 0 /" give
// "3_lang_en_5_ENT_0_div".
inline std::string case_name(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    bool in_word = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ascii_alnum(text[i])) {
            if (!in_word) name += '_';
            name += text[i];
            in_word = true;
            continue;
        }
        in_word = false;
        const auto word = sign_word(text, i);
        if (!word.empty()) {
            name += '_';
            name += word;
        }
    }
    return name;
}

} // namespace zelto::testing_support
