#!/usr/bin/env bash
# Where Debian has no SFML 2 (testing and later ship SFML 3 only), the way
# the README gives builds SFML 2.6.2 from Debian's source: configure says so
# in one line, no download from GitHub is needed, and the game built that way
# shows its menu, starts play on Return and ends with status 0 on Escape.
# Built inside a minimal system made by script/chroot-debian, played on an X
# server outside through the harness (tests/instalacao/menu_na_tela.sh).
#   tests/linux/sem_sfml2.sh [NAME RELEASE]     (default: testing testing)
# The system with what the build installed is kept as build/chroot/NAME-fonte,
# the build in build/NAME-fonte.
set -euo pipefail
cd "$(dirname "$0")/../.."
nome=${1:-testing} versao=${2:-testing}
inicio=$SECONDS

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

script/bootstrap chroot palco
script/chroot-debian fazer "$nome" "$versao" >/dev/null || falha "could not make $nome"
script/chroot-debian copiar "$nome-fonte" "$nome" >/dev/null
rodar=(script/chroot-debian rodar "$nome-fonte")
build=build/$nome-fonte
log=build/$nome-fonte.log
echo "== $("${rodar[@]}" /bin/sh -c '. /etc/os-release && echo "$PRETTY_NAME"')"

# script/play's steps, but for starting the game on the display.
# shellcheck disable=SC2016
"${rodar[@]}" env -u DISPLAY /bin/bash -c '
    script/bootstrap play && cmake --version | head -1 &&
        script/configurar "$1" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_TESTS=OFF &&
        cmake --build "$1" --target quadrilo -j"$(nproc)" >"$1.build.log" 2>&1 ||
        { tail -30 "$1.build.log" >&2; exit 1; }' sh "$build" 2>&1 | tee "$log" ||
    falha "$nome: the game did not build (see $log)"
grep -Eq '^SFML: SFML 3[.0-9]* was found, and Quadrilo needs SFML 2.*: building SFML 2\.6\.2 from its source, .*/build/fontes/sfml$' "$log" ||
    falha "$nome: configure did not say it builds SFML 2.6.2 from Debian's source"
echo "ok ($((SECONDS - inicio)) s): $nome: SFML 2.6.2 built from Debian's source, and the game"

tests/instalacao/menu_na_tela.sh --jogar lib/menu.png lib/icone.png "$PWD" "${rodar[@]}" "$build/quadrilo" ||
    falha "$nome: the game built with SFML 2.6.2 from source does not play"
echo "ok ($((SECONDS - inicio)) s): $nome: the game shows its menu, Return starts play, Escape exits 0"
