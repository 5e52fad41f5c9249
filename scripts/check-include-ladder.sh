#!/usr/bin/env bash
# Fails when the folders of src/core include each other in a circle. Files at
# the top of src/core (platform.h, effects.h) count as the folder "core".
set -euo pipefail
core="${1:-$(dirname "$0")/../src/core}"
cd "$core"

edges=$(grep -rHoE '^#include "core/[^"]+"' --include='*.h' --include='*.cpp' . |
    sed -E 's|^\./||; s|:#include "core/| |; s|"$||' |
    awk '{
        from = ($1 ~ /\//) ? substr($1, 1, index($1, "/") - 1) : "core";
        to = ($2 ~ /\//) ? substr($2, 1, index($2, "/") - 1) : "core";
        if (from != to) print from, to
    }' | sort -u)

if ! errors=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$errors" ]; then
    echo "The folders of src/core include each other in a circle:" >&2
    echo "$errors" >&2
    echo "Folder includes:" >&2
    printf '  %s -> %s\n' $edges >&2
    exit 1
fi
echo "src/core folders form a ladder:"
printf '  %s -> %s\n' $edges
