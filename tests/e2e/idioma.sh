#!/usr/bin/env bash
# The game's language, played on the real game on a private X server
# (palco/palco.sh): started under each language's locale, it shows that
# language's menu, lib/<code>/menu.png (lib/menu.png for English), pixel for
# pixel, and once paused that language's panel, lib/<code>/pausa.png's; and
# the locales the game has no pictures for fall back as gettext's order and
# the match say (C and zh_TW to English, pt_PT to pt_BR, LANGUAGE's list
# first). The pictures compared are the ones in the tree's lib/, whatever
# they hold.
#   tests/e2e/idioma.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# One game a case, each waited for in the state its check needs.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS
RAIZ=$(cd "$(dirname "$0")/../.." && pwd)

falha() { palco_falha idioma "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

# The languages the game has besides English, as the game lists them.
mapfile -t IDIOMAS < <(grep -o '"[A-Za-z_]*"' "$RAIZ/lib/idiomas.h" | tr -d '"')
[ ${#IDIOMAS[@]} -gt 0 ] || { echo "FAIL: no language listed in lib/idiomas.h" >&2; exit 1; }

# pasta CODE: where a language's pictures are, "" being English.
pasta() { echo "$RAIZ/lib${1:+/$1}"; }

# A check can tell the languages apart only if each one's pictures are its
# own: none may be another's, English's included.
declare -A visto
for codigo in "" "${IDIOMAS[@]}"; do
    for f in menu pausa; do
        img=$(pasta "$codigo")/$f.png
        [ -s "$img" ] || { echo "FAIL: no $img" >&2; exit 1; }
        soma=$(sha256sum <"$img" | cut -d' ' -f1)
        [ -z "${visto[$soma]:-}" ] || { echo "FAIL: $img is the same file as ${visto[$soma]}" >&2; exit 1; }
        visto[$soma]=$img
    done
done

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }

# caso CODE VARIABLE=VALUE...: the game started with only these of the
# locale's variables set shows CODE's menu, and after Return then P CODE's
# paused panel (its opaque pixels, at 80,40; the state words lie over its
# see-through slots); Escape ends it with status 0.
caso() {
    local codigo=$1
    local nome=${codigo:-en}
    shift
    local menu painel
    menu=$(pasta "$codigo")/menu.png
    painel=$(pasta "$codigo")/pausa.png
    palco_jogo "$RAIZ" env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$JOGO_CMD" "${JOGO_ARGS[@]}" ||
        falha "$*: no window titled Quadrilo"
    palco espera 30 diferenca "$menu" 0 = 0 || falha "$*: the menu is not $nome's ($RESPOSTA pixels differ)"
    palco focar || falha "could not focus the game window"
    palco_segurar Return espera 30 diferenca "$menu" 0 != 0 || falha "$*: Return did not start play"
    palco_segurar p espera 30 diferenca "$painel" 0 80 40 480 400 = 0 ||
        falha "$*: P did not show $nome's paused panel ($RESPOSTA of its pixels differ)"
    palco_sair || falha "$*: Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "$*: exit status $SAIDA"
    ok "$*: $nome's menu and paused panel"
}

# The command runs in the tree's root, where lib/ is: a path to it must not
# be relative.
[[ $1 == */* ]] && set -- "$(realpath "$1")" "${@:2}"
JOGO_CMD=$1
JOGO_ARGS=("${@:2}")

# Each language under its own locale, English's included: a code without
# its region is played in the country that names the language.
declare -A LOCALE=([de]=de_DE [es]=es_ES [fr]=fr_FR [ja]=ja_JP [ru]=ru_RU)
caso "" LANG=en_US.UTF-8
for codigo in "${IDIOMAS[@]}"; do
    locale=${LOCALE[$codigo]:-}
    [[ $codigo != *_* ]] || locale=$codigo
    [ -n "$locale" ] || { echo "FAIL: no locale to play $codigo in: add it to LOCALE" >&2; exit 1; }
    caso "$codigo" LANG="$locale.UTF-8"
done
# The fallbacks.
caso "" LANG=C
caso "" LANG=xx_YY.UTF-8
caso pt_BR LANG=pt_PT.UTF-8
caso "" LANG=zh_TW.UTF-8
caso de LANGUAGE=xx:de LANG=en_US.UTF-8
echo "all checks passed ($((SECONDS - INICIO)) s)"
