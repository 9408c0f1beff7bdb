#!/usr/bin/env bash
# The pad's buttons on the menu and the paused screen, played on the real game
# with the stand-in pad (palco_controle) on a private X server
# (palco/palco.sh): a press of the pad's turns the menu into
# lib/menu_controle.png and the paused panel into lib/pausa_controle.png's,
# pixel for pixel; a key press turns them back into lib/menu.png and
# lib/pausa.png's.
#   tests/e2e/botoes_do_controle.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# Every wait is for the picture a check needs.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS
PERDER_CEDO=0

falha() { palco_falha botoes "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }
palco_controle || { echo "FAIL: no stand-in pad" >&2; exit 1; }
# The stand-in lost screen tells a game lost too early (palco_falha); the
# menus and the panels are the game's own, which the window is compared with.
palco_telas "$PALCO_TMP/cwd" || falha "could not make the test images: $RESPOSTA"
LIB=$PALCO_TMP/cwd/lib
for nome in menu menu_controle pausa pausa_controle; do
    cp "$(dirname "$0")/../../lib/$nome.png" "$LIB/" || falha "no lib/$nome.png"
done
cmp -s "$LIB/menu.png" "$LIB/menu_controle.png" && falha "lib/menu.png and lib/menu_controle.png are the same picture"
cmp -s "$LIB/pausa.png" "$LIB/pausa_controle.png" && falha "lib/pausa.png and lib/pausa_controle.png are the same picture"

pad() { palco controle "$@" || falha "the stand-in pad refused: controle $* ($RESPOSTA)"; }

# menu_mostra PNG WHY: the window is the picture, every pixel of it.
menu_mostra() {
    palco espera 30 diferenca "$LIB/$1" 0 = 0 || falha "$2: the window is not lib/$1 ($RESPOSTA pixels differ)"
}
# painel_mostra PNG WHY: the panel at (80,40), its opaque pixels exactly
# the picture's.
painel_mostra() {
    palco espera 30 diferenca "$LIB/$1" 0 80 40 480 400 = 0 ||
        falha "$2: the paused panel is not lib/$1's ($RESPOSTA of its pixels differ)"
}

# A key of the keyboard's or a button of the pad's, pressed until the
# picture shows, then let go.
tecla_ate() {
    palco apertar "$1"
    "${@:2}"
    palco soltar "$1"
}
botao_ate() {
    pad apertar "$1"
    "${@:2}"
    pad soltar "$1"
}

jogar() {
    pad ligar
    PERDER_CEDO=0
    palco_jogo "$PALCO_TMP/cwd" "$@" || falha "no window titled Quadrilo"
    menu_mostra menu.png "at start, a pad plugged in"
    palco focar || falha "could not focus the game window"
    ok "at start, a pad plugged in: lib/menu.png"

    # The menu: A and the d-pad (a press each, without effect there), then
    # a key (Left, likewise).
    botao_ate a menu_mostra menu_controle.png "A at the menu"
    ok "A at the menu: lib/menu_controle.png"
    tecla_ate Left menu_mostra menu.png "Left at the menu"
    ok "Left at the menu: lib/menu.png"
    pad eixo povx -32767
    menu_mostra menu_controle.png "the d-pad at the menu"
    pad eixo povx 0
    tecla_ate 1 menu_mostra menu.png "1 at the menu"
    ok "the d-pad, then 1, at the menu: lib/menu_controle.png, then lib/menu.png"

    # The paused panel: P pauses with the keys; X (which does nothing
    # while paused) shows the pad's buttons, Left the keys again.
    palco_segurar Return espera 10 raquete = "120 199 0000ff" ||
        falha "Return did not start play: no blue paddle at x 120..199 ($RESPOSTA)"
    PERDER_CEDO=1
    tecla_ate p painel_mostra pausa.png "P"
    PERDER_CEDO=0
    ok "P pauses: lib/pausa.png's panel"
    botao_ate x painel_mostra pausa_controle.png "X while paused"
    ok "X while paused: lib/pausa_controle.png's panel"
    tecla_ate Left painel_mostra pausa.png "Left while paused"
    ok "Left while paused: lib/pausa.png's panel"

    # Play on with P, and pause with the pad's Start: its panel at once.
    palco apertar p
    palco espera 10 diferenca "$LIB/pausa.png" 0 80 40 480 400 != 0 || falha "P again did not play on"
    palco soltar p
    PERDER_CEDO=1
    # Two frames, the second after P went up.
    palco muda 30 blocos && palco muda 30 blocos || falha "the play field stood still: '$RESPOSTA'"
    botao_ate start painel_mostra pausa_controle.png "Start in play"
    PERDER_CEDO=0
    ok "Start in play pauses: lib/pausa_controle.png's panel"

    palco_sair || falha "Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape"
}

# The command runs in the test's own directory: a path to it must not be
# relative.
[[ $1 == */* ]] && set -- "$(realpath "$1")" "${@:2}"
palco_rodada jogar "$@" || exit 1
echo "all checks passed ($((SECONDS - INICIO)) s)"
