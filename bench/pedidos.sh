#!/usr/bin/env bash
# Counts the requests the game sends the X server, through xtrace between the
# two, over 10 s of the menu and of play (the bot playing), and those of the
# floor with the same pacer, and prints them per frame (60 a second) as a
# Markdown table. The frame itself is a PutImage (Mesa's software GL, with
# its GetGeometry and a GetInputFocus to sync); QueryKeymap is the keyboard.
#   bench/pedidos.sh BUILD_DIR   (from the source root, with DISPLAY set)
set -euo pipefail
b=$1
tmp=$(mktemp -d)
xt=""
robo=""
limpar() {
    [ -z "$robo" ] || kill "$robo" 2>/dev/null || true
    [ -z "$xt" ] || kill "$xt" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpar EXIT

# A display number nobody holds, for xtrace to stand in as.
livre() {
    local n
    for n in $(seq 50 150); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { echo "$n"; return; }
    done
    return 1
}

# contar LOG SECONDS: "COUNT NAME" of each request, sent in the next SECONDS.
contar() {
    local log=$1 n0 n1
    n0=$(wc -l <"$log")
    sleep "$2"
    n1=$(wc -l <"$log")
    sed -n "$((n0 + 1)),${n1}p" "$log" | grep -o ':<:[0-9a-f]*: *[0-9]*: [A-Za-z-]*Request([0-9,]*): [A-Za-z-]*' |
        awk '{ print $NF }' | sort | uniq -c | sort -rn
}

linha() {
    local tela=$1 contagem=$2 segundos=10 total
    total=$(awk '{ s += $1 } END { print s + 0 }' <<<"$contagem")
    local detalhe
    detalhe=$(awk -v q=$((segundos * 60)) '{ printf "%s%s %.2f", (NR > 1 ? ", " : ""), $2, $1 / q }' <<<"$contagem")
    printf '| %s | %.2f | %s |\n' "$tela" "$(awk -v t="$total" -v q=$((segundos * 60)) 'BEGIN { print t / q }')" "$detalhe"
}

echo "| program | requests a frame | of which, a frame |"
echo "|---|---|---|"
falso=$(livre)
xtrace -n -D ":$falso" -d "$DISPLAY" -o "$tmp/piso.log" -- "$b/bench/quadrilo_piso" ritmo 1400 0 >/dev/null 2>&1 &
xt=$!
sleep 3
linha "floor, Ritmo" "$(contar "$tmp/piso.log" 10)"
kill "$xt"
wait "$xt" 2>/dev/null || true
falso=$(livre)
xtrace -n -D ":$falso" -d "$DISPLAY" -o "$tmp/x.log" -- "$b/quadrilo" >/dev/null 2>&1 &
xt=$!
sleep 5
linha "game, menu"  "$(contar "$tmp/x.log" 10)"
"$b/palco/quadrilo_robo" >"$tmp/robo" 2>&1 &
robo=$!
for _ in $(seq 100); do
    grep -q . "$tmp/robo" && break
    sleep 0.2
done
sleep 5
linha "game in play (the bot playing)" "$(contar "$tmp/x.log" 10)"
