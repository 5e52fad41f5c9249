#pragma once
// The interface languages: the one list that names them. Everything else (the
// string table's columns, the Language enum, the language menu's items and
// keys, the settings file's codes, zelto-cli's --lang, the help pages, Qt's
// translations, the keyboard map shown) is derived from it. docs/adding-a-language.md
// tells what else a new language brings: its column of strings.tsv and its help page.

#include <array>
#include <optional>
#include <string_view>

namespace zelto {

// One row per language, in the order of the string table's columns:
//   X(name, code, id offset, menu item, menu caption, help folder, help file, keymap)
// name         the Language enumerator; the language menu's key is Key::menu_<name>
// code         the column's header in strings.tsv, the settings file's record 14,
//              zelto-cli's --lang, the name of Qt's translation (qtbase_<code>)
// id offset    where the language's block of the numbered string table starts:
//              text base + offset is the language's text (steps of 200)
// menu item    the object name of the language menu's item and of its check mark
// menu caption the item's caption, in the language itself ("&" marks the access key)
// help folder  data/help/<folder>/index.html: the pages the help command opens
// help file    the help file name recorded for the language
// keymap       the map the keyboard-map window shows ("it", "en", a code with its own
//              map in core/shell/keymap_texts.cpp), or "" for
//              both the Italian and the English box as designed
#define ZELTO_INTERFACE_LANGUAGES(X)                                                               \
    X(italian, "it", 0, "ita", "&Italiano", "it", "Zelto.hlp", "it")                               \
    X(english, "en", 200, "eng", "&English", "en", "Zelto_en.hlp", "en")                           \
    X(german, "de", 400, "deu", "&Deutsch", "en", "Zelto_en.hlp", "en")                            \
    X(spanish, "es", 600, "spa", "E&spa\u00f1ol", "en", "Zelto_en.hlp", "")                        \
    X(french, "fr", 800, "fra", "&Fran\u00e7ais", "fr", "Zelto_fr.hlp", "fr")

// The languages of the interface, in the order of the string table's columns.
enum class Language {
#define ZELTO_LANGUAGE_ENUMERATOR(name, ...) name,
    ZELTO_INTERFACE_LANGUAGES(ZELTO_LANGUAGE_ENUMERATOR)
#undef ZELTO_LANGUAGE_ENUMERATOR
};

struct LanguageInfo {
    Language language;
    std::string_view code;
    int id_offset;
    std::string_view menu_item;
    std::string_view menu_caption;
    std::string_view help_folder;
    std::string_view help_file;
    std::string_view keymap;
};

inline constexpr std::array interface_languages{
#define ZELTO_LANGUAGE_INFO(name, ...) LanguageInfo{Language::name, __VA_ARGS__},
    ZELTO_INTERFACE_LANGUAGES(ZELTO_LANGUAGE_INFO)
#undef ZELTO_LANGUAGE_INFO
};

inline constexpr std::size_t language_count = interface_languages.size();

constexpr const LanguageInfo& language_info(Language language) {
    return interface_languages[static_cast<std::size_t>(language)];
}

// The language of a code as the settings file and --lang write it; nothing for
// an empty or unknown code (compared exactly: "IT" is not Italian).
constexpr std::optional<Language> language_of_code(std::string_view code) {
    for (const LanguageInfo& info : interface_languages)
        if (info.code == code) return info.language;
    return std::nullopt;
}

// The list's rows are in the enum's order, and every block of the numbered table
// lies after the one before it, at steps of 200.
static_assert([] {
    for (std::size_t k = 0; k < language_count; ++k)
        if (static_cast<std::size_t>(interface_languages[k].language) != k ||
            interface_languages[k].id_offset != static_cast<int>(200 * k))
            return false;
    return true;
}());

} // namespace zelto
