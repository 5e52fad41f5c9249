#!/usr/bin/env bash
# Fails when the folders of a source tree include each other in a circle.
#   check-include-ladder.sh [DIR]
# DIR is src/core or src/ui (default: both, one after the other). Includes are
# read as "core/FOLDER/..." or "ui/FOLDER/..."; files at the top of the tree
# (platform.h, effects.h of the core) count as the folder named after the tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

check() {
    local tree="$1" name
    name="$(basename "$tree")"
    local edges
    edges=$(cd "$tree" &&
        grep -rHoE "^#include \"$name/[^\"]+\"" --include='*.h' --include='*.cpp' . |
        sed -E "s|^\./||; s|:#include \"$name/| |; s|\"$||" |
            awk -v top="$name" '{
                from = ($1 ~ /\//) ? substr($1, 1, index($1, "/") - 1) : top;
                to = ($2 ~ /\//) ? substr($2, 1, index($2, "/") - 1) : top;
                if (from != to) print from, to
            }' | sort -u) || true

    local errors
    if ! errors=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$errors" ]; then
        echo "The folders of src/$name include each other in a circle:" >&2
        echo "$errors" >&2
        echo "Folder includes:" >&2
        printf '  %s -> %s\n' $edges >&2
        return 1
    fi
    echo "src/$name folders form a ladder:"
    printf '  %s -> %s\n' $edges
}

if [ $# -gt 0 ]; then
    for tree in "$@"; do check "$tree"; done
else
    check "$here/../src/core"
    check "$here/../src/ui"
fi
