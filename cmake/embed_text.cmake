# Writes IN into OUT as the body of zelto::strings_tsv_data().
file(READ ${IN} content)
file(WRITE ${OUT}.tmp
"// Generated from strings.tsv at build time.\n#include <string_view>\nnamespace zelto {\nstd::string_view strings_tsv_data() {\n    return R\"zelto_tsv(${content})zelto_tsv\";\n}\n} // namespace zelto\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
