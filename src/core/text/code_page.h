#pragma once
// Windows-1252, the code page of the texts in our files. Texts are UTF-8 in
// memory and become 1252 bytes only at the file boundary.

#include <string>
#include <string_view>

namespace zelto {

// The 1252 bytes of a UTF-8 text, one byte per character. A character the page
// cannot hold becomes "?", and so does each byte that is not part of a
// well-formed UTF-8 sequence (overlong forms and surrogates included).
std::string to_windows_1252(std::string_view utf8);

// The UTF-8 text of 1252 bytes. The five bytes the page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become the C1 control of the same number, as Windows
// itself reads them, so that to_windows_1252 gives back every byte string
// unchanged.
std::string from_windows_1252(std::string_view bytes);

} // namespace zelto
