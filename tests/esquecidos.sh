#!/usr/bin/env bash
# Every C++ source under tests/ is part of a test program: a test file left
# out of its CMakeLists.txt builds and passes everything, and its tests never
# run.
#   esquecidos.sh SOURCE_DIR LIST
# LIST: every source of every target of the build, one absolute path a line,
# written when the build is configured (CMakeLists.txt). The files under
# tests/ are looked for when the test runs, so a new one counts at the next
# run without configuring again.
set -euo pipefail
fonte=$(cd "$1" && pwd) lista=$2
[ -s "$lista" ] || { echo "FAIL: $lista, the sources of the build's targets, is missing or empty" >&2; exit 1; }
# The files under tests/ that are the project's: not the npm packages the
# browser checks install (tests/navegador/node_modules), some with C sources
# of their own. (Not git's list of what it ignores: the suite also runs
# where git is not, in the minimal Debian systems of CI.)
fontes_dos_testes() {
    (cd "$fonte" && find tests -name node_modules -prune -o -type f -print0)
}
n=0 esquecidos=0
while IFS= read -r -d '' f; do
    n=$((n + 1))
    if ! grep -qxF "$fonte/$f" "$lista"; then
        echo "FAIL: $f is in no test program: add it to a target in ${f%/*}/CMakeLists.txt" >&2
        esquecidos=$((esquecidos + 1))
    fi
done < <(fontes_dos_testes | grep -zE '\.(cpp|cc|cxx|c)$' | LC_ALL=C sort -z)
[ $n -gt 0 ] || { echo "FAIL: no C++ source under $fonte/tests" >&2; exit 1; }
[ $esquecidos -eq 0 ] || exit 1
echo "$n sources under tests/, each in a test program"
