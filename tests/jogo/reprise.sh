#!/usr/bin/env bash
# The same seeded game in the desktop's build and the browser's: the two
# replays (quadrilo_reprise) must print the same lines, and the game must
# have come to an end in both. On a difference, the diff.
#   reprise.sh NATIVE_PROGRAM NODE BROWSER_PROGRAM.js
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: reprise.sh NATIVE_PROGRAM NODE BROWSER_PROGRAM.js" >&2; exit 2; }
nativa=$1 node=$2 web=$3
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
# What the programs say on stderr (SFML's notes on the desktop) is shown only
# when one fails.
rodar() {
    local nome=$1
    shift
    if ! "$@" >"$pasta/$nome.txt" 2>"$pasta/$nome.err"; then
        cat "$pasta/$nome.err" "$pasta/$nome.txt"
        echo "FAIL: the $nome's replay did not end the game ($*)"
        exit 1
    fi
}
rodar desktop "$nativa"
rodar browser "$node" "$web"
if ! diff -u --label desktop --label browser "$pasta/desktop.txt" "$pasta/browser.txt"; then
    echo "FAIL: the browser's replay differs from the desktop's (above, - desktop + browser)"
    exit 1
fi
sed -n '2,4p' "$pasta/desktop.txt"
echo "the same in both: $(wc -l <"$pasta/desktop.txt") lines"
