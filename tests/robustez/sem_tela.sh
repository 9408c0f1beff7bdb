#!/usr/bin/env bash
# Started without a usable display, the game says so in one line on standard
# error and ends with status 1: no core dump, no SFML complaint.
#   sem_tela.sh QUADRILO_BINARY
set -uo pipefail
jogo=$(realpath "$1")

# A display number with no server behind it.
livre=200
while [ -e "/tmp/.X11-unix/X$livre" ] || [ -e "/tmp/.X$livre-lock" ]; do livre=$((livre + 1)); done

falhas=0
# case name | how DISPLAY is set | what the line must say
casos=(
    "unset|-u DISPLAY|DISPLAY is not set"
    "empty|DISPLAY=|DISPLAY is not set"
    "unreachable|DISPLAY=:$livre|could not open display ':$livre'"
)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for caso in "${casos[@]}"; do
    IFS='|' read -r nome ambiente esperado <<<"$caso"
    # Any core would land here, in the working directory.
    (cd "$dir" && ulimit -c unlimited && exec env $ambiente "$jogo" >"$dir/out" 2>"$dir/err")
    status=$?
    linhas=$(wc -l <"$dir/err")
    erro=""
    [ "$status" -eq 1 ] || erro="status $status, expected 1"
    [ "$linhas" -eq 1 ] || erro="$erro; $linhas lines on standard error, expected 1"
    grep -q "^quadrilo: needs a graphical display, but .*$esperado" "$dir/err" || erro="$erro; unexpected message"
    [ ! -s "$dir/out" ] || erro="$erro; wrote to standard output"
    ls "$dir" | grep -q '^core' && erro="$erro; dumped core"
    if [ -n "$erro" ]; then
        echo "FAIL $nome: $erro" >&2
        sed 's/^/    stderr: /' "$dir/err" >&2
        falhas=$((falhas + 1))
    else
        echo "ok   $nome: $(cat "$dir/err")"
    fi
done
exit $((falhas > 0))
