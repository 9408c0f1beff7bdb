#!/usr/bin/env bash
# estilo.sh tidy's notes of files found clean, on a scratch tree: which
# changes check a file again and which leave it noted. A stand-in clang-tidy
# (first on PATH) finds every file clean and writes down each one it is
# asked to check.
#   limpos.sh SOURCE_DIR
set -euo pipefail
estilo=$(cd "$1" && pwd)/tests/estilo/estilo.sh
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
arvore=$t/arvore build=$t/build sistema=$t/sistema
mkdir -p "$arvore/lib" "$arvore/bench" "$build/obj" "$sistema" "$t/bin"
export REGISTRO=$t/registro PATH="$t/bin:$PATH"
cat >"$t/bin/clang-tidy" <<'EOF'
#!/usr/bin/env bash
[ "$1" != --version ] || { echo "LLVM version 14.0.6 (stand-in)"; exit 0; }
echo "${*: -1}" >>"$REGISTRO"
EOF
chmod +x "$t/bin/clang-tidy"

# a.cpp includes a header of the tree and one of the "system"; b.cpp one of
# the tree; the build does not compile c.cpp, which borrows.
echo "Checks: '-*'" >"$arvore/.clang-tidy"
echo '#include "lib/a.h"' >"$arvore/lib/a.cpp"
echo '#include <s.h>' >>"$arvore/lib/a.cpp"
echo '#include "lib/b.h"' >"$arvore/lib/b.cpp"
echo 'int c();' >"$arvore/bench/c.cpp"
for h in "$arvore/lib/a.h" "$arvore/lib/b.h" "$sistema/s.h"; do echo "int ${h##*/};" | tr . _ >"$h"; done
flags_a=
comandos() {
    local sep=
    echo '['
    for u in a b; do
        [ $u = a ] && f=$flags_a || f=
        printf '%s{\n  "directory": "%s",\n  "command": "/usr/bin/c++ %s -I%s -isystem %s -o obj/%s.o -c %s",\n  "file": "%s"\n}\n' \
            "$sep" "$build" "$f" "$arvore" "$sistema" $u "$arvore/lib/$u.cpp" "$arvore/lib/$u.cpp"
        sep=,
    done
    echo ']'
}
# What a build of a.cpp and b.cpp leaves: the commands and the depfiles.
construir() {
    comandos >"$build/compile_commands.json"
    echo "obj/a.o: $arvore/lib/a.cpp $arvore/lib/a.h \\" >"$build/obj/a.o.d"
    echo " $sistema/s.h" >>"$build/obj/a.o.d"
    echo "obj/b.o: $arvore/lib/b.cpp $arvore/lib/b.h" >"$build/obj/b.o.d"
}
construir

falhas=0
# After CHANGE, a run checks exactly FILES (- for none).
caso() {
    local mudanca=$1 esperado visto
    shift
    esperado=$(printf '%s\n' "$@" | sed '/^-$/d' | sort)
    : >"$REGISTRO"
    (cd "$arvore" && "$estilo" tidy "$arvore" "$build" lib/a.cpp lib/b.cpp bench/c.cpp >/dev/null)
    visto=$(sort "$REGISTRO")
    if [ "$visto" = "$esperado" ]; then
        echo "ok: $mudanca: checked ${visto//$'\n'/ }"
    else
        echo "FAIL: $mudanca: checked '${visto//$'\n'/ }', not '${esperado//$'\n'/ }'"
        falhas=$((falhas + 1))
    fi
}
# Each change is new content, as an edit would bring, not one seen before.
mudar() { echo "// $2" >>"$1"; }

caso "first run" lib/a.cpp lib/b.cpp bench/c.cpp
caso "nothing" -
echo x >"$t/fora.txt"
caso "a file outside every include directory" -
echo 'int n;' >"$sistema/novo.h"
caso "a new system header nobody includes" bench/c.cpp
mudar "$arvore/lib/a.h" 1
construir
caso "a tree header, built" lib/a.cpp bench/c.cpp
mudar "$sistema/s.h" 2
construir
caso "a system header, built" lib/a.cpp bench/c.cpp
mudar "$arvore/lib/b.cpp" 3
construir
caso "a source, built" lib/b.cpp
flags_a=-DX
construir
caso "a file's flags" lib/a.cpp bench/c.cpp
mudar "$arvore/.clang-tidy" 5
caso ".clang-tidy" lib/a.cpp lib/b.cpp bench/c.cpp
sed -i '$d' "$arvore/.clang-tidy"
caso ".clang-tidy as it was" -
# Not built since: the depfile no longer tells all a.cpp reads.
echo '#include "lib/n.h"' >>"$arvore/lib/a.cpp"
echo 'int n_h;' >"$arvore/lib/n.h"
caso "a source including a new header, not built" lib/a.cpp bench/c.cpp
mudar "$arvore/lib/n.h" 4
caso "that header, still not built" lib/a.cpp bench/c.cpp
[ $falhas -eq 0 ] || { echo "FAIL: $falhas cases" >&2; exit 1; }
echo "limpos: all cases"
