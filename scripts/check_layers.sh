#!/usr/bin/env bash
# Fails if a folder includes a header of one that comes after it.
set -euo pipefail
cd "$(dirname "$0")/.."

order="zovar base terminal catalogue view level items character combat magic stores dungeon commands
       shell/files shell shell/window console"

grep -rnE '^#include "' include src | awk -F: -v order="$order" '
    # The place in the order of the innermost listed folder that holds a path.
    function place(path) {
        while (sub(/\/[^\/]*$/, "", path))
            if (path in places)
                return places[path]
    }
    BEGIN {
        count = split(order, folders, /[ \n]+/)
        for (i = 1; i <= count; i++)
            places[folders[i]] = i
    }
    {
        includer = $1
        sub(/^(include|src)\//, "", includer)
        split($3, quoted, "\"")
        if (place(quoted[2]) > place(includer)) {
            print $0 " runs against the order of folders"
            failed = 1
        }
    }
    END { exit failed }'
