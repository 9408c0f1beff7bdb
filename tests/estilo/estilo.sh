#!/usr/bin/env bash
# The code's conventions, checked on every C++ source of the tree as it is
# when the test runs (lib/, p1.cpp, tests/, bench/, palco/), so new files are
# covered without being listed anywhere.
#
#   estilo.sh formato|tidy|cppcheck SOURCE_DIR BUILD_DIR
#
# formato: clang-format (.clang-format) would change nothing.
# tidy:    clang-tidy (.clang-tidy) finds nothing, with the flags of the build's
#          compile_commands.json (files the build does not compile borrow the
#          flags of a neighbour). The build leaves the standard to g++, whose
#          default is C++17; clang's is older, so it is named.
# cppcheck: cppcheck finds nothing but what tests/estilo/cppcheck.supp names.
set -euo pipefail
modo=$1 fonte=$(cd "$2" && pwd) build=$(cd "$3" && pwd)
cd "$fonte"

# The checks are tied to the tools of Debian 12, where CI runs them:
# clang-format lays code out a little differently in each release, and each
# clang-tidy and cppcheck brings rules of its own, so no one tree satisfies
# them all. With another version the check is skipped (exit 77), saying so.
case "$modo" in
formato) ferramenta=clang-format quer=14 tem=$(clang-format --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p') ;;
tidy) ferramenta=clang-tidy quer=14 tem=$(clang-tidy --version | sed -n 's/.*LLVM version \([0-9]*\)\..*/\1/p') ;;
cppcheck) ferramenta=cppcheck quer=2.10 tem=$(cppcheck --version | sed -n 's/^Cppcheck \([0-9]*\.[0-9]*\).*/\1/p') ;;
*) tem= quer= ;;
esac
if [ "$tem" != "$quer" ]; then
    echo "estilo $modo: skipped: the conventions are checked with $ferramenta $quer (Debian 12's); this is ${tem:-unknown}"
    exit 77
fi

fontes=()
while IFS= read -r -d '' f; do
    fontes+=("$f")
done < <(find lib tests bench palco p1.cpp -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print0 2>/dev/null | sort -z)
[ ${#fontes[@]} -gt 0 ] || { echo "FAIL: no sources found in $fonte" >&2; exit 1; }
echo "${#fontes[@]} files"

case "$modo" in
formato)
    clang-format --dry-run --Werror "${fontes[@]}"
    ;;
tidy)
    [ -f "$build/compile_commands.json" ] || { echo "FAIL: $build/compile_commands.json is missing" >&2; exit 1; }
    # Headers are checked through the files that include them.
    unidades=()
    for f in "${fontes[@]}"; do
        case "$f" in *.cpp) unidades+=("$f") ;; esac
    done
    printf '%s\0' "${unidades[@]}" |
        xargs -0 -n1 -P"$(nproc)" clang-tidy -p "$build" --quiet --extra-arg=-std=gnu++17 \
            --header-filter="^$fonte/(lib|tests|bench|palco)/" 2>/dev/null
    ;;
cppcheck)
    cppcheck --quiet --error-exitcode=1 --std=c++17 --language=c++ \
        --enable=warning,style,performance,portability --inline-suppr \
        --library=googletest --library=sfml \
        --suppressions-list="$fonte/tests/estilo/cppcheck.supp" \
        -I "$fonte" -I "$fonte/tests" -j"$(nproc)" "${fontes[@]/#/$fonte/}"
    ;;
*)
    echo "usage: estilo.sh formato|tidy|cppcheck SOURCE_DIR BUILD_DIR" >&2
    exit 2
    ;;
esac
echo "$modo: clean"
