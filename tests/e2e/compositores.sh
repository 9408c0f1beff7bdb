#!/usr/bin/env bash
# The end-to-end checks (jogo.sh, pausa.sh, jogo_com_controle.sh) played
# again under real Wayland compositors, headless, through their Xwayland:
# sway, and GNOME's mutter. The same scripts and the same harness
# (palco_servidor starts the compositor named by PALCO_COMPOSITOR).
#   tests/e2e/compositores.sh [GAME]     the game built by script/test (build/test/quadrilo)
# sway will not run as root, and the game must be the compositor's user's
# (else MIT-SHM fails across users): run as root, this makes a system user,
# quadrilo-palco, and plays as that user from a copy of what the checks read
# (the harness, these scripts, the pictures, the game, the driver and the
# stand-in pad), since the work tree may lie in a folder only root may enter.
# The two compositors play at once; each one's output is shown once it is
# done, and the run fails naming those whose checks failed.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
jogo=$(realpath "${1:-$raiz/build/test/quadrilo}")
palco=$(dirname "$jogo")/palco/quadrilo_palco
USUARIO=quadrilo-palco

if [ "$(id -u)" -eq 0 ]; then
    "$raiz/script/bootstrap" compositores
    id "$USUARIO" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$USUARIO"
    copia=$(mktemp -d /tmp/quadrilo-compositores.XXXXXX)
    trap 'rm -rf "$copia"' EXIT
    mkdir -p "$copia/tests" "$copia/lib" "$copia/build/palco"
    cp -r "$raiz/palco" "$copia/"
    cp -r "$raiz/tests/e2e" "$copia/tests/"
    # The pictures, each language's too, and lib/pausa.h, where the checks
    # find the paused panel's slots.
    cp -r "$raiz/lib/." "$copia/lib/"
    cp "$jogo" "$copia/build/quadrilo"
    # The driver and what palco.sh finds beside it: the stand-in pad's library.
    cp "$palco" "$(dirname "$palco")"/libquadrilo_controle_falso.so "$copia/build/palco/"
    chmod -R a+rX "$copia"
    runuser -u "$USUARIO" -- "$copia/tests/e2e/compositores.sh" "$copia/build/quadrilo"
    exit
fi

for f in "$jogo" "$palco"; do
    [ -x "$f" ] || {
        echo "FAIL: $f: not there, or $(id -un) may not run it (script/test --quick builds it)" >&2
        exit 1
    }
done
export PALCO=$palco
# The user may have no home: mutter and Mesa keep their files in this one.
HOME=$(mktemp -d)
export HOME
trap 'rm -rf "$HOME"' EXIT

inicio=$SECONDS
jogar() {
    local compositor=$1 script comeco
    export PALCO_COMPOSITOR=$compositor
    for script in jogo pausa jogo_com_controle; do
        comeco=$SECONDS
        echo "== $compositor: tests/e2e/$script.sh"
        bash "$raiz/tests/e2e/$script.sh" "$jogo" || {
            echo "FAIL: under $compositor: tests/e2e/$script.sh"
            return 1
        }
        echo "== $compositor: tests/e2e/$script.sh passed ($((SECONDS - comeco)) s)"
    done
}
declare -A pids
for compositor in sway mutter; do
    jogar "$compositor" >"$HOME/$compositor.log" 2>&1 &
    pids[$compositor]=$!
done
falhas=()
for compositor in sway mutter; do
    wait "${pids[$compositor]}" || falhas+=("$compositor")
    cat "$HOME/$compositor.log"
done
if [ ${#falhas[@]} -gt 0 ]; then
    echo "FAIL: the end-to-end checks failed under: ${falhas[*]} ($((SECONDS - inicio)) s)" >&2
    exit 1
fi
echo "the end-to-end checks passed under sway and mutter ($((SECONDS - inicio)) s)"
