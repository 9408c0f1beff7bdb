#!/usr/bin/env bash
# The Linux tarball as a player gets it: unpacked into a folder whose path
# has spaces, it holds the launcher, the game, lib/ with the pictures and
# OpenAL Soft, README.txt and LICENCES.txt; the launcher runs the game from
# its own folder, from any directory and through a symlink, passing the
# arguments and the exit status; and on minimal Debian 11 and Debian 13
# systems with only the libraries docs/packaging.md names (script/chroot-debian)
# the game shows the real menu, plays, and sounds through the bundled OpenAL
# Soft, played through the same harness as the Linux build (palco/palco.sh,
# tests/instalacao/menu_na_tela.sh, tests/som/som.sh) on an X server outside.
#   tests/linux/tarball.sh build/package/quadrilo-VERSION-linux-x86_64.tar.gz [SYSTEM...]
# SYSTEM: the names under build/chroot to play it on (debian11 debian13),
# made by this test when missing.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
. "$raiz/palco/palco.sh"
tarball=$(realpath "$1")
shift
sistemas=("$@")
[ ${#sistemas[@]} -gt 0 ] || sistemas=(debian11 debian13)
chroot_debian=$raiz/script/chroot-debian
INICIO=$SECONDS

# The game runs inside the other systems, which see this /tmp as theirs.
export TMPDIR=/tmp
palco_servidor || { echo "FAIL: no X server" >&2; exit 1; }
tmp=$PALCO_TMP/tarball # goes with the server
mkdir -p "$tmp"
falha() {
    echo "FAIL: $*" >&2
    [ -n "${PALCO_TMP:-}" ] && [ -s "$PALCO_TMP/jogo.err" ] && sed 's/^/    game: /' "$PALCO_TMP/jogo.err" | head -20 >&2
    exit 1
}
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

# --- what it holds ----------------------------------------------------------
nome=$(basename "$tarball" .tar.gz)
destino="$tmp/Meus jogos/de hoje"
mkdir -p "$destino"
tar -xzf "$tarball" -C "$destino" || falha "cannot unpack $tarball"
pasta="$destino/$nome"
conteudo=$(cd "$destino" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
esperado="$nome/LICENCES.txt $nome/README.txt $nome/lib/game_over.png $nome/lib/game_win.png $nome/lib/icone.png"
esperado+=" $nome/lib/libopenal.so.1 $nome/lib/menu.png $nome/lib/pausa.png $nome/quadrilo $nome/quadrilo.bin "
[ "$conteudo" = "$esperado" ] || falha "the tarball holds: $conteudo"
[ -x "$pasta/quadrilo" ] && [ -x "$pasta/quadrilo.bin" ] || falha "the launcher or the game is not executable"
for f in menu game_over game_win pausa icone; do
    cmp -s "$pasta/lib/$f.png" "$raiz/lib/$f.png" || falha "lib/$f.png is not the game's picture"
done
leiame=$pasta/README.txt
for linha in '^M +sound on or off' '^Esc ' 'glibc 2\.[0-9]+ or newer' 'libX11, libXrandr, libXcursor, libGL' 'libudev' \
    'openal-soft_[0-9.]+\.orig\.tar\.gz' 'libsfml_2\.6\.2' 'https://deb\.debian\.org/debian/pool/main/' 'LICENCES\.txt'; do
    grep -Eq "$linha" "$leiame" || falha "README.txt has no line matching $linha"
done
# The licences of all it holds: the game's own, each library's, OpenAL
# Soft's parts' and GCC's runtime's, as packaging/licencas/lista gives them.
for licenca in 'Copyright (c) 2026 Quadrilo maintainers' 'SFML - Copyright' 'The FreeType Project LICENSE' \
    'Copyright (c) 2002, Xiph.org Foundation' 'Copyright (c) 2002-2020 Xiph.org Foundation' 'Josh Coalson' \
    'GCC RUNTIME LIBRARY EXCEPTION' 'GNU GENERAL PUBLIC LICENSE' 'GNU LIBRARY GENERAL PUBLIC LICENSE' \
    'BSD 3-Clause' 'Julien Pommier' 'Victor Zverovich'; do
    grep -qF "$licenca" "$pasta/LICENCES.txt" || falha "LICENCES.txt lacks '$licenca'"
done
cmp -s "$pasta/LICENCES.txt" <(bash "$raiz/script/licencas" linux) ||
    falha "LICENCES.txt is not the tarball's texts of packaging/licencas/lista"
ok "$nome.tar.gz holds the launcher, quadrilo.bin, lib/ with OpenAL Soft, README.txt and LICENCES.txt"

# --- the launcher, with a stand-in game that tells what it was given -------
copia="$tmp/outra pasta/$nome"
mkdir -p "$(dirname "$copia")"
cp -a "$pasta" "$copia"
cat >"$copia/quadrilo.bin" <<'EOF'
#!/bin/sh
echo "cwd=$PWD"
for a in "$@"; do echo "arg=$a"; done
exit 7
EOF
mkdir -p "$tmp/bin" "$tmp/em outro lugar"
ln -s "$copia/quadrilo" "$tmp/bin/quadrilo"
ln -s ../bin/quadrilo "$tmp/em outro lugar/atalho" # a symlink to a symlink, relative
lancar() { # HOW COMMAND...: the stand-in's report must be the expected one
    local como=$1 saida r=0
    shift
    saida=$(cd "$tmp/em outro lugar" && "$@" "um argumento" "" '$HOME *') || r=$?
    [ $r -eq 7 ] || falha "$como: exit status $r, not the game's 7"
    [ "$saida" = "$(printf 'cwd=%s\narg=um argumento\narg=\narg=$HOME *' "$copia")" ] ||
        falha "$como: the game was run as: $saida"
}
lancar "by its path" "$copia/quadrilo"
lancar "through a symlink" "$tmp/bin/quadrilo"
lancar "through a relative symlink to a symlink" ./atalho
lancar "from the PATH" env PATH="$tmp/bin:/usr/bin:/bin" quadrilo
ok "the launcher runs the game in its own folder from any directory, through symlinks and from the PATH, with the arguments and the exit status"

# --- played on minimal Debian systems ---------------------------------------
palco_abrir || falha "the harness does not start: $RESPOSTA"
mkdir -p "$tmp/meus atalhos"
ln -s "$pasta/quadrilo" "$tmp/meus atalhos/quadrilo"
palco_telas "$tmp/telas" || falha "could not make the stand-in screens: $RESPOSTA"
erros=0
for sistema in "${sistemas[@]}"; do
    case $sistema in
    debian11) versao=bullseye ;;
    debian13) versao=trixie ;;
    *) falha "unknown system $sistema" ;;
    esac
    # Only the libraries docs/packaging.md says the system must have, and
    # Mesa's drivers (script/chroot-debian).
    "$chroot_debian" fazer "$sistema" "$versao" >/dev/null ||
        falha "could not make $sistema"
    rodar=("$chroot_debian" rodar "$sistema")
    echo "== $sistema: $("${rodar[@]}" sh -c '. /etc/os-release; echo "$PRETTY_NAME, $(ldd --version | head -1)"')"

    # The real menu, through the symlink, from another directory. (The
    # harness reads paths without spaces: the pictures are the tree's, which
    # the tarball's were compared with.)
    bash "$raiz/tests/instalacao/menu_na_tela.sh" "$raiz/lib/menu.png" "$raiz/lib/icone.png" "$tmp/em outro lugar" \
        "${rodar[@]}" "$tmp/meus atalhos/quadrilo" || { erros=$((erros + 1)); continue; }

    # Play, on the stand-in screens: Return starts it, the paddle moves.
    jogar() {
        palco_jogo "$tmp/telas" "${rodar[@]}" "$pasta/quadrilo.bin" || falha "$sistema: no window titled Quadrilo"
        palco_tela_mostra "$MARCA_MENU" 30 || falha "$sistema: menu not shown (top-right pixel $RESPOSTA)"
        palco focar || falha "could not focus the game"
        palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "$sistema: Return did not start play"
        palco espera 10 raquete = "120 199 0000ff" || falha "$sistema: no blue paddle at x 120..199: '$RESPOSTA'"
        palco_segurar Right espera 10 raquete = "240 319 0000ff" ||
            falha "$sistema: Right did not bring the paddle to the field's right edge: '$RESPOSTA'"
        palco_sair || falha "$sistema: Escape did not end the game"
        [ "$SAIDA" = 0 ] || falha "$sistema: exit status $SAIDA after Escape"
    }
    (
        trap 'palco soltar; palco_fechar_jogo' EXIT
        jogar
    ) || { erros=$((erros + 1)); continue; }
    ok "$sistema: Return starts play, Right moves the paddle, Escape exits 0"

    # The sound through lib/libopenal.so.1, into OpenAL Soft's wave writer:
    # the start cue while Escape ends the game quietly; M in the menu, play
    # starting in silence, M again and the tick of a colour at its pitch; and
    # without a device the one line.
    for modo in escape menu sem-dispositivo; do
        r=0
        bash "$raiz/tests/som/som.sh" "$modo" "${rodar[@]}" "$pasta/quadrilo.bin" || r=$?
        case $r in
        0) ;;
        77) echo "skipped: sound without a device (this machine has a sound card)" ;;
        *) erros=$((erros + 1)) ;;
        esac
    done
done
[ $erros -eq 0 ] || { echo "FAIL: $erros of the tarball's tests failed" >&2; exit 1; }
ok "the tarball plays on ${sistemas[*]}"
