#!/usr/bin/env bash
# The Windows zip as a player gets it: unzipped into an empty folder, it holds
# the program, OpenAL32.dll, its pictures, the README and the licences;
# under Wine the program shows the real menu from that folder and plays the
# same end-to-end scenario and the same sound tests as the Linux build
# (tests/e2e/jogo.sh, tests/som/som.sh), through the same harness.
#   tests/windows/zip.sh build/package/quadrilo-VERSION-win64.zip
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
. "$raiz/palco/palco.sh"
zip=$(realpath "$1")
wine_quadrilo=$raiz/script/wine-quadrilo

pasta=""
falha() {
    echo "FAIL: $*" >&2
    [ -n "${PALCO_TMP:-}" ] && [ -s "$PALCO_TMP/jogo.err" ] && sed 's/^/    game: /' "$PALCO_TMP/jogo.err" | head -20 >&2
    rm -rf "$pasta"
    exit 1
}

palco_servidor || falha "no X server"
palco_abrir || falha "the harness does not start: $RESPOSTA"

pasta=$(mktemp -d)
(cd "$pasta" && unzip -q "$zip") || falha "cannot unzip $zip"
conteudo=$(cd "$pasta" && find . -type f | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
# Every picture of the tree's lib/, each language's in its folder, the same
# to the byte.
imagens=$(cd "$raiz" && for f in lib/*.png lib/*/*.png; do [ ! -f "$f" ] || echo "$f"; done)
grep -qx lib/menu.png <<<"$imagens" || falha "no lib/menu.png in the tree"
esperado=$(printf '%s\n' LICENCES.txt OpenAL32.dll README.txt $imagens quadrilo.exe | LC_ALL=C sort | tr '\n' ' ')
[ "$conteudo" = "$esperado" ] || falha "the zip holds: $conteudo; expected: $esperado"
for f in $imagens; do
    cmp -s "$raiz/$f" "$pasta/$f" || falha "$f is not the tree's"
done
jogo=$pasta/quadrilo.exe
echo "ok: $(basename "$zip") holds quadrilo.exe, OpenAL32.dll, lib/, README.txt and LICENCES.txt"
# Read in Notepad: CRLF on every line. It names the M key, the licences' file
# and where OpenAL Soft's source is.
leiame=$pasta/README.txt licencas=$pasta/LICENCES.txt
for f in "$leiame" "$licencas"; do
    [ "$(grep -c $'\r$' "$f")" = "$(wc -l <"$f")" ] || falha "${f##*/} has lines without CRLF"
done
for linha in '^M +sound off / on' 'LICENCES\.txt' 'openal-soft_[0-9.]+\.orig\.tar\.gz' \
    'https://deb\.debian\.org/debian/pool/main/o/openal-soft/'; do
    grep -Eq "$linha" "$leiame" || falha "README.txt has no line matching $linha"
done
# The licences of all it holds: the game's own, each library's, OpenAL
# Soft's parts', and GCC's and mingw-w64's runtimes', linked into both
# programs, as packaging/licencas/lista gives them.
for licenca in 'Copyright (c) 2026 Quadrilo maintainers' 'SFML - Copyright' 'The FreeType Project LICENSE' \
    'Copyright (c) 2002, Xiph.org Foundation' 'Josh Coalson' 'GCC RUNTIME LIBRARY EXCEPTION' \
    'GNU GENERAL PUBLIC LICENSE' 'GNU LIBRARY GENERAL PUBLIC LICENSE' 'BSD 3-Clause' 'Julien Pommier' \
    'Victor Zverovich' 'the mingw-w64 project' 'mingw-w64-libraries/winpthreads'; do
    grep -qF "$licenca" "$licencas" || falha "LICENCES.txt lacks '$licenca'"
done
cmp -s "$licencas" <(bash "$raiz/script/licencas" windows | sed 's/$/\r/') ||
    falha "LICENCES.txt is not the zip's texts of packaging/licencas/lista"
echo "ok: README.txt and LICENCES.txt (CRLF) name M, the licences and OpenAL Soft's source"

# Started from its own folder, as a double-click does, in an English
# Windows: Wine's user interface language is the Unix locale's messages'.
palco_jogo "$(dirname "$jogo")" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 "$wine_quadrilo" "$jogo" ||
    falha "no 640x480 window titled Quadrilo under Wine"
palco espera 60 diferenca "$(dirname "$jogo")/lib/menu.png" 5 = 0 || falha "the menu image is not shown ($RESPOSTA pixels differ)"
palco_sair 60 || falha "Escape did not end the game under Wine"
[ "$SAIDA" = 0 ] || falha "exit status $SAIDA after Escape under Wine"
echo "ok: under Wine it shows its menu from its folder and Escape ends it with status 0"

# In a Brazilian Portuguese Windows it shows that language's menu: Wine gives
# GetUserPreferredUILanguages the user interface language it took from the
# locale of LC_MESSAGES (LANG here), and takes only a locale the system has
# (an unknown one is en-US); the game itself reads no variable on Windows.
# (script/bootstrap pt_BR generates that locale where it is missing.)
locale -a 2>/dev/null | grep -qix 'pt_BR.utf-\?8' ||
    falha "no pt_BR.UTF-8 locale (locale -a) for a pt_BR Windows: run script/bootstrap pt_BR"
palco_jogo "$(dirname "$jogo")" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=pt_BR.UTF-8 "$wine_quadrilo" "$jogo" ||
    falha "no 640x480 window titled Quadrilo under Wine in pt_BR"
palco espera 60 diferenca "$(dirname "$jogo")/lib/pt_BR/menu.png" 5 = 0 ||
    falha "in a pt_BR Windows the menu is not lib/pt_BR/menu.png ($RESPOSTA pixels differ)"
palco_sair 60 || falha "Escape did not end the game under Wine"
echo "ok: in a pt_BR Windows (Wine's locale) it shows lib/pt_BR/menu.png"
palco_encerrar
trap 'rm -rf "$pasta"' EXIT

erros=0
bash "$raiz/tests/e2e/jogo.sh" "$wine_quadrilo" "$jogo" || erros=$((erros + 1))
# The sound, through the OpenAL32.dll of the zip. Without a device is
# skipped (77) on a machine with a sound card.
for modo in partida escape sem-dispositivo; do
    r=0
    bash "$raiz/tests/som/som.sh" "$modo" "$wine_quadrilo" "$jogo" || r=$?
    case $r in
    0) ;;
    77) echo "skipped: sound without a device (this machine has a sound card)" ;;
    *) erros=$((erros + 1)) ;;
    esac
done
[ $erros -eq 0 ] || { echo "FAIL: $erros of the zip's tests under Wine failed" >&2; exit 1; }
