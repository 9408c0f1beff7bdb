#!/usr/bin/env bash
# The code's conventions, checked on every C++ source of the tree as it is
# when the test runs (lib/, p1.cpp, tests/, bench/, palco/), so new files are
# covered without being listed anywhere.
#
#   estilo.sh formato|tidy|cppcheck SOURCE_DIR BUILD_DIR [FILE...]
#
# FILE...: only these sources (paths from SOURCE_DIR); CTest gives tidy one
# file a test.
# formato: clang-format (.clang-format) would change nothing.
# tidy:    clang-tidy (.clang-tidy) finds nothing, with the flags of the build's
#          compile_commands.json (files the build does not compile borrow the
#          flags of a neighbour). The build leaves the standard to g++, whose
#          default is C++17; clang's is older, so it is named. A file
#          found clean is noted in BUILD_DIR/estilo/limpos under a hash of
#          everything its verdict depends on (chave_tidy, below), and not
#          checked again while that stays the same.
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

# In one order in every locale (the keys below hash the lists).
todas() { find lib tests bench palco p1.cpp -type f \( -name "$@" \) -print0 2>/dev/null | LC_ALL=C sort -z; }
fontes=()
if [ $# -gt 3 ]; then
    fontes=("${@:4}")
else
    while IFS= read -r -d '' f; do
        fontes+=("$f")
    done < <(todas '*.cpp' -o -name '*.h' -o -name '*.hpp')
fi
[ ${#fontes[@]} -gt 0 ] || { echo "FAIL: no sources found in $fonte" >&2; exit 1; }
echo "${#fontes[@]} files"

# The headers of the tree a file includes, as its last compile listed them
# (the depfile beside its object); for a file the build does not compile,
# every header of the tree.
cabecalhos() {
    local f=$1 alvo entradas dir comando obj
    alvo="\"file\": \"$fonte/$f\""
    entradas=$(awk -v alvo="$alvo" '{ l[NR] = $0 } index($0, alvo) { print l[NR - 2]; print l[NR - 1] }' \
        "$build/compile_commands.json")
    if [ -z "$entradas" ]; then
        todas '*.h' -o -name '*.hpp' | tr '\0' '\n'
        return
    fi
    while IFS= read -r dir && IFS= read -r comando; do
        dir=$(sed -n 's/^ *"directory": "\(.*\)",$/\1/p' <<<"$dir")
        obj=$(sed -n 's/.* -o \([^ ]*\) .*/\1/p' <<<"$comando")
        if [ ! -f "$dir/$obj.d" ]; then
            todas '*.h' -o -name '*.hpp' | tr '\0' '\n'
            return
        fi
        tr -s ' \\' '\n\n' <"$dir/$obj.d" | sed -n "s|^$fonte/\(.*\.h\(pp\)\?\)$|\1|p"
    done <<<"$entradas"
}

# What clang-tidy's verdict on a file depends on: the tool, its settings, the
# file and the tree's headers it includes, its flags (or, for a file the
# build does not compile, every file's, which it borrows from), the options,
# and the system's headers, through the list of installed packages.
chave_tidy() {
    local f=$1 linhas
    linhas=$(grep -F "$fonte/$f\"" "$build/compile_commands.json" || cat "$build/compile_commands.json")
    {
        clang-tidy --version
        cat .clang-tidy "$f"
        cabecalhos "$f" | LC_ALL=C sort -u | while IFS= read -r h; do
            echo "$h"
            cat "$h"
        done
        echo "$linhas"
        cat /var/lib/dpkg/status
        printf '%s\n' "$@"
    } | sha256sum | cut -d' ' -f1
}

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
    limpos=$build/estilo/limpos
    mkdir -p "$limpos"
    opcoes=(-p "$build" --quiet --extra-arg=-std=gnu++17 --header-filter="^$fonte/(lib|tests|bench|palco)/")
    # Each file's key taken before it is checked: a file edited meanwhile is
    # not noted clean.
    falta=() chaves=()
    for f in "${unidades[@]}"; do
        chave=$limpos/$(chave_tidy "$f" "${opcoes[@]}")
        [ -e "$chave" ] || { falta+=("$f"); chaves+=("$chave"); }
    done
    echo "$((${#unidades[@]} - ${#falta[@]})) of them unchanged since found clean"
    if [ ${#falta[@]} -gt 0 ]; then
        printf '%s\0' "${falta[@]}" |
            xargs -0 -n1 -P"$(nproc)" clang-tidy "${opcoes[@]}" 2>/dev/null
        # Reached only when every file passed (set -e, pipefail).
        touch "${chaves[@]}"
    fi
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
