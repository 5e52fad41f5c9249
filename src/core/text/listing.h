#pragma once
// A listing as a printer takes it: lines of texts, each set at a print column
// (column 1 is the left edge, a column one character of the font wide), in
// bold or underlined. A printer, a window or a plain text shows the same lines.

#include <string>
#include <string_view>
#include <vector>

namespace zelto {

// What a line is part of, so that a listing longer than a page can repeat its
// column header at the top of the next page.
enum class ListingPart { top, column_header, movement, bottom };

struct ColumnText {
    int column = 1;
    std::string text;
    bool bold = false;
    bool underline = false;
};

struct ListingLine {
    ListingPart part = ListingPart::top;
    std::vector<ColumnText> texts; // none: an empty line
};

using Listing = std::vector<ListingLine>;

// The listing as plain text, one line a line ending in "\n", each print column
// one character. A text that would start before the end of the one before it
// follows it after one blank.
std::string listing_text(const Listing& listing);

// The number of characters (code points) of a UTF-8 text.
int text_length(std::string_view text);

} // namespace zelto
