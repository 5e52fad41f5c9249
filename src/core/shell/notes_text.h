#pragma once
// The notes pad's text files and its place beside the calculator. Pure
// functions; the pad and its files belong to the host.

#include <string>
#include <string_view>

namespace zelto {

struct NotesPlace {
    int left = 0, top = 0; // twips
};

// Where the pad opens: right of the calculator when the screen has room,
// otherwise left of it or at its left edge; below it when there is room,
// otherwise against the bottom of the screen. All values in twips.
NotesPlace notes_place(int main_left, int main_top, int screen_width, int screen_height);

// The text a notes file adds to the pad, exactly as written: UTF-8, or
// Windows-1252 when the bytes are not valid UTF-8, a leading byte-order mark
// dropped. Line breaks become "\n", and the text ends with one so that the
// next file starts on a line of its own.
std::string notes_text_from_file(std::string_view bytes);

// The bytes of a notes file: the pad's UTF-8 text with CR LF line breaks,
// followed by CR LF.
std::string notes_file_bytes(std::string_view text);

} // namespace zelto
