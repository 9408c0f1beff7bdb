#!/usr/bin/env bash
# Counts instructions with callgrind, which, unlike CPU time, does not depend
# on what else the machine is doing: per frame of full play, the game against
# the floor with the same pacer, and up to the first displayed frame, the game
# against the bare window. Prints a Markdown table.
#   bench/instrucoes.sh BUILD_DIR   (from the source root, with DISPLAY set)
set -euo pipefail
b=$1
relogio="$PWD/$b/bench/libquadrilo_relogio.so"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Calls of sf::Window::display() in a callgrind file: the frames it saw.
# Callgrind names a function in full once, by its number after that.
quadros() {
    local id
    id=$(grep -oE '^c?fn=\([0-9]+\) sf::Window::display\(\)' "$1" | head -1 | grep -oE '\([0-9]+\)')
    grep -A1 -F "cfn=$id" "$1" | awk -F'[= ]' '/^calls=/ { s += $2 } END { print s + 0 }'
}

instrucoes() { awk '/^summary:/ { print $2 }' "$1"; }

# por_quadro NOME ROBO|- programa...: instructions per frame over 30 s, after
# the warm-up (with the bot, until the columns are full). The warm-up runs
# uninstrumented, which valgrind runs far faster.
por_quadro() {
    local nome=$1 robo=$2 vg pr=""
    shift 2
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$tmp/$nome.out" "$@" 2>"$tmp/$nome.vg" &
    vg=$!
    if [ "$robo" != - ]; then
        "$robo" >"$tmp/$nome.robo" &
        pr=$!
        for _ in $(seq 400); do
            grep -q cheio "$tmp/$nome.robo" && break
            sleep 1
        done
    else
        sleep 20
    fi
    callgrind_control -i on "$vg" >/dev/null 2>&1
    sleep 30
    callgrind_control -d "$vg" >/dev/null 2>&1
    [ -n "$pr" ] && kill "$pr"
    kill "$vg"
    wait "$vg" 2>/dev/null || true
    local n
    n=$(quadros "$tmp/$nome.out.1")
    echo "$(instrucoes "$tmp/$nome.out.1") $n"
}

# ate_o_primeiro programa...: instructions from exec to the first swap.
ate_o_primeiro() {
    QUADRILO_PARTIDA="$tmp/partida" LD_PRELOAD="$relogio" \
        valgrind --tool=callgrind --callgrind-out-file="$tmp/partida.out" "$@" 2>/dev/null || true
    instrucoes "$tmp/partida.out"
}

linha() { # rotulo jogo piso
    awk -v r="$1" -v j="$2" -v p="$3" 'BEGIN { printf "| %s | %.2f M | %.2f M | %.3f |\n", r, j / 1e6, p / 1e6, j / p }'
}

read -r ij qj < <(por_quadro jogo "$b/palco/quadrilo_robo" "$b/quadrilo")
read -r ip qp < <(por_quadro piso - "$b/bench/quadrilo_piso" ritmo)
pj=$(ate_o_primeiro "$b/quadrilo")
pp=$(ate_o_primeiro "$b/bench/quadrilo_piso" ritmo)

echo "| instructions (callgrind, all threads) | game | floor | ratio |"
echo "|---|---|---|---|"
linha "per frame of full play ($qj and $qp frames)" "$((ij / qj))" "$((ip / qp))"
linha "to the first displayed frame" "$pj" "$pp"
