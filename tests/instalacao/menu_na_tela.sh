#!/usr/bin/env bash
# Starts the game the way a player would and watches it on a private X server
# (palco/palco.sh): its window must show the menu image, wear the icon, and
# the game must end with status 0 when Escape is held.
#
#   menu_na_tela.sh [--sem-icone] [--jogar] MENU_PNG ICONE_PNG DIR COMMAND [ARG...]
#
# COMMAND runs with DIR as its working directory. MENU_PNG is the image the
# window must show, ICONE_PNG the icon it must wear; with --sem-icone the
# window must wear none. With --jogar, Return must also start play (the
# blue paddle at its place) before Escape.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

sem_icone=false jogar=false
while :; do
    case "${1:-}" in
    --sem-icone) sem_icone=true ;;
    --jogar) jogar=true ;;
    *) break ;;
    esac
    shift
done
menu=$1 icone=$2 dir=$3
shift 3

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

palco_servidor || falha "no X server"
palco_abrir || falha "the harness does not start: $RESPOSTA"
palco_jogo "$dir" "$@" || {
    palco_vivo || falha "the game ended before its window opened on $DISPLAY: $(cat "$PALCO_TMP/jogo.err")"
    falha "no window titled Quadrilo"
}
[ "$JL $JA" = "640 480" ] || falha "window is ${JL}x$JA, not 640x480"

# The menu is drawn unscaled from the window's corner, so the window's pixels
# are the image's.
palco espera 20 diferenca "$menu" 5 = 0 || falha "the window does not show $menu ($RESPOSTA pixels differ)"
echo "menu on screen at +$JX+$JY"

# The game sets its icon before it draws its first frame, so with the menu
# on screen the icon is there.
if $sem_icone; then
    palco icone
    [ "$RESPOSTA" = nenhum ] || falha "the window wears an icon ($RESPOSTA) though none is installed"
    echo "no icon, as expected"
else
    palco icone "$icone"
    [ "$RESPOSTA" = igual ] || falha "the window's icon is not $icone: $RESPOSTA"
    echo "window icon is $icone"
fi

if $jogar; then
    palco focar || falha "could not focus the game"
    palco_segurar Return espera 10 raquete = "120 199 0000ff" ||
        falha "Return did not start play: no blue paddle at x 120..199 ($RESPOSTA)"
    echo "Return started play"
fi

palco_sair || falha "the game is still running after Escape"
[ "$SAIDA" = 0 ] || falha "the game ended with status $SAIDA after Escape"
echo "Escape ended the game with status 0"
