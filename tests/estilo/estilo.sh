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
tidy)
    ferramenta=clang-tidy quer=14 versao_tidy=$(clang-tidy --version)
    tem=$(sed -n 's/.*LLVM version \([0-9]*\)\..*/\1/p' <<<"$versao_tidy")
    ;;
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

# What clang-tidy itself is: its version, and the binary and the LLVM
# libraries it runs and the compiler's own headers it parses (stddef.h and
# the like), by name, size and time, since a Debian revision of clang-tidy 14
# says the same version.
ferramenta_tidy() {
    local bin l arquivos=()
    bin=$(readlink -f "$(command -v clang-tidy)")
    echo "$versao_tidy"
    # The libraries LLVM installs beside its programs (ldd, a process of its
    # own for every file, would cost more than the rest of the key).
    for l in "$bin" "${bin%/*}"/../lib/lib{clang-cpp,LLVM}*.so*; do
        [ ! -e "$l" ] || arquivos+=("$l")
    done
    stat -L -c '%n %s %Y' "${arquivos[@]}"
    if [ -d "${bin%/*}/../lib/clang" ]; then
        find -L "${bin%/*}/../lib/clang" -printf '%p %s %T@\n' | LC_ALL=C sort
    fi
}

# The files a compile of FILE read, one a line: the file itself and every
# header, the system's included, as the depfile beside each object of it
# lists them (g++'s, which clang's would match but for the compiler's own
# headers, above). Status 1 when the build does not compile FILE, or a
# depfile is missing, or a file it lists is gone or newer than it (edited
# since that compile, it may include others now).
lidos() {
    local f=$1 alvo entradas dir comando obj d arquivos novos
    alvo="\"file\": \"$fonte/$f\""
    entradas=$(awk -v alvo="$alvo" '{ l[NR] = $0 } index($0, alvo) { print l[NR - 2]; print l[NR - 1] }' \
        "$build/compile_commands.json")
    [ -n "$entradas" ] || return 1
    while IFS= read -r dir && IFS= read -r comando; do
        dir=$(sed -n 's/^ *"directory": "\(.*\)",$/\1/p' <<<"$dir")
        obj=$(sed -n 's/.* -o \([^ ]*\) .*/\1/p' <<<"$comando")
        d=$dir/$obj.d
        [ -f "$d" ] || return 1
        mapfile -t arquivos < <(tr -s ' \\' '\n\n' <"$d" | sed '/:$/d; /^$/d')
        [ ${#arquivos[@]} -gt 0 ] || return 1
        novos=$(find "${arquivos[@]}" -maxdepth 0 -newer "$d" -print -quit 2>/dev/null) || return 1
        [ -z "$novos" ] || return 1
        printf '%s\n' "${arquivos[@]}"
    done <<<"$entradas"
}

# Every header a file the build does not compile could include: the tree's,
# by content, and the system's, by name, size and time (all of them, which
# an unrelated package leaves as they are): /usr/include, /usr/local/include
# and every directory the build's flags add outside the tree.
todos_os_cabecalhos() {
    local d
    todas '*.h' -o -name '*.hpp' | xargs -0 -r sha256sum
    {
        printf '%s\n' /usr/include /usr/local/include
        grep -o -- '-\(I\|isystem \|iquote \|idirafter \)[^ "]*' "$build/compile_commands.json" |
            sed 's/^-\(I\|isystem \|iquote \|idirafter \)//' || true
    } | LC_ALL=C sort -u | while IFS= read -r d; do
        if [ "$d" != "$fonte" ] && [ -d "$d" ]; then
            find -L "$d" -printf '%p %s %T@\n'
        fi
    done | LC_ALL=C sort
}

# What clang-tidy's verdict on a file depends on: the tool and its settings,
# the options, and for a file the build compiles, its flags and the contents
# of every file its compile read. A file the build does not compile borrows
# the flags of a neighbour, which clang-tidy picks, and may include any
# header: its key holds every file's flags and every header (above). Not the
# list of installed packages: a package that adds no header changes no
# verdict.
chave_tidy() {
    local f=$1 arquivos
    shift
    {
        ferramenta_tidy
        cat .clang-tidy
        printf '%s\n' "$@"
        if arquivos=$(lidos "$f"); then
            grep -F "$fonte/$f\"" "$build/compile_commands.json"
            # md5sum: it tells contents apart as well as a key needs, in
            # half the time of sha256sum (some 400 files, 6 MB, a file).
            LC_ALL=C sort -u <<<"$arquivos" | xargs -d '\n' md5sum
        else
            echo "$f: not compiled, or changed since it was"
            sha256sum "$f"
            cat "$build/compile_commands.json"
            todos_os_cabecalhos
        fi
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
