#!/usr/bin/env bash
# Fails when the folders of src/core, or those of src/ui, include each other in
# a circle. Files at the top of a tree (core/platform.h, core/effects.h) count as
# the folder named after the tree.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

check() {
    local tree=$1
    local edges errors
    edges=$(cd "$src/$tree" &&
        grep -rHoE "^#include \"$tree/[^\"]+\"" --include='*.h' --include='*.cpp' . |
        sed -E "s|^\./||; s|:#include \"$tree/| |; s|\"$||" |
        awk -v tree="$tree" '{
            from = ($1 ~ /\//) ? substr($1, 1, index($1, "/") - 1) : tree;
            to = ($2 ~ /\//) ? substr($2, 1, index($2, "/") - 1) : tree;
            if (from != to) print from, to
        }' | sort -u)
    if ! errors=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$errors" ]; then
        echo "The folders of src/$tree include each other in a circle:" >&2
        echo "$errors" >&2
        echo "Folder includes:" >&2
        printf '  %s -> %s\n' $edges >&2
        return 1
    fi
    echo "src/$tree folders form a ladder:"
    printf '  %s -> %s\n' $edges
}

check core
check ui
