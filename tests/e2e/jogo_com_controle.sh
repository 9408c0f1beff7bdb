#!/usr/bin/env bash
# Plays the real game with a gamepad: the stand-in pad (palco_controle),
# which the game finds and reads exactly as it would a kernel joystick, on a
# private X server (palco/palco.sh):
#   tests/e2e/jogo_com_controle.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# Every wait is for the state a check needs; where a check is that nothing
# happened, falling blocks show that frames went by.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS
PERDER_CEDO=0

falha() { palco_falha controle "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }
palco_controle || { echo "FAIL: no stand-in pad" >&2; exit 1; }
palco_telas "$PALCO_TMP/cwd" || falha "could not make the test images: $RESPOSTA"

pad() { palco controle "$@" || falha "the stand-in pad refused: controle $* ($RESPOSTA)"; }

iniciar_jogo() {
    PERDER_CEDO=0
    palco_jogo "$PALCO_TMP/cwd" "$@" || falha "no window titled Quadrilo"
    palco_tela_mostra $MARCA_MENU 30 || falha "menu not shown (top-right pixel $RESPOSTA)"
    palco focar || falha "could not focus the game window"
}

# Start, held until play shows, starts it.
comecar() {
    pad apertar start
    palco espera 10 pixel 620 20 = 000000 || falha "Start did not start play"
    pad soltar start
    PERDER_CEDO=1
    palco espera 5 raquete = "120 199 0000ff" || falha "paddle not blue at x 120..199: '$RESPOSTA'"
}

# pad_cor BUTTON COLOUR: the button, held until the paddle wears the colour.
pad_cor() {
    pad apertar "$1"
    palco espera 10 raquete = "* * $2" || falha "$1 did not make the paddle $2: '$RESPOSTA'"
    pad soltar "$1"
}

# Two changes of the falling blocks: frames went by.
quadros_passam() { palco muda 5 blocos && palco muda 5 blocos || falha "the play field stood still: '$RESPOSTA'"; }

# The paddle where it is now, once a few frames have gone by.
raquete_parada() {
    quadros_passam
    palco raquete
    PARADA=$RESPOSTA
    quadros_passam
    palco raquete
    [ "$RESPOSTA" = "$PARADA" ] || falha "$1: the paddle went on from '$PARADA' to '$RESPOSTA'"
}

# Back and Start together, held until the game ends; status 0.
sair_pelo_controle() {
    PERDER_CEDO=0
    cp "/proc/$JOGO/maps" "$PALCO_TMP/maps" 2>/dev/null
    pad apertar back start
    local limite=$((SECONDS + 30))
    while palco_vivo && [ $SECONDS -lt $limite ]; do sleep 0.02; done
    pad soltar back start
    palco_vivo && falha "Back and Start did not end the game"
    SAIDA=0
    wait "$JOGO" || SAIDA=$?
    JOGO=""
    palco_status
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Back and Start"
}

# === A pad plugged in before the game starts: start, colours, steering, the
# dead zone, Back alone, focus, quitting.
jogar() {
    pad ligar
    iniciar_jogo "$@"
    comecar
    ok "Start starts play"

    pad_cor a 00ff00
    pad_cor y ffff00
    pad_cor x 0000ff
    ok "A, Y, X make the paddle green, yellow, blue"

    pad eixo povx -32767
    palco espera 10 raquete = "0 79 0000ff" || falha "the d-pad did not take the paddle left: '$RESPOSTA'"
    pad eixo povx 0
    pad eixo x 32767
    palco espera 10 raquete = "240 319 0000ff" || falha "the stick did not take the paddle right: '$RESPOSTA'"
    pad eixo x 0
    ok "the d-pad and the stick move the paddle to the field's edges"

    # A stick resting a quarter of the way off its centre (inside the dead
    # zone), with Back alone held. Start alone pauses (pausa.sh).
    pad eixo x -8000
    pad apertar back
    raquete_parada "the stick inside its dead zone, Back held"
    palco pixel 620 20
    [ "$RESPOSTA" = 000000 ] || falha "a screen came up while Back alone was held: $RESPOSTA"
    pad soltar back
    pad eixo x 0
    palco_vivo || falha "Back alone ended the game"
    ok "stick drift inside the dead zone and Back alone change nothing"

    # Another window has the focus: neither steering nor quitting counts.
    palco focar outra || falha "could not focus another window"
    pad eixo povx -32767
    pad apertar y back start
    raquete_parada "the d-pad held while another window had the focus"
    [ "$PARADA" = "240 319 0000ff" ] || falha "the pad counted without the focus: '$PARADA'"
    palco_vivo || falha "Back and Start ended the game without the focus"
    pad soltar y back start
    pad eixo povx 0
    # Frames that see them let go: seen held on into the focus's return,
    # Back and Start would be held over until let go.
    quadros_passam
    palco focar || falha "could not focus the game window"
    ok "without the focus the pad counts for nothing"

    sair_pelo_controle
    ok "Back and Start together end the game with status 0"
}

# === Hot-plug: a pad plugged in during play works; pulled out while the
# d-pad is held, the paddle stops and nothing stays held.
conectar() {
    pad desligar
    iniciar_jogo "$@"
    palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "Return did not start play"
    PERDER_CEDO=1
    pad ligar
    pad_cor a 00ff00
    ok "a pad plugged in during play works"

    pad eixo x 32767
    palco espera 10 raquete = "240 319 00ff00" || falha "the stick did not take the paddle right: '$RESPOSTA'"
    pad eixo x 0
    pad eixo povx -32767
    palco muda 5 raquete || falha "the d-pad did not move the paddle"
    pad desligar
    raquete_parada "the pad pulled out with the d-pad held"
    [ "$PARADA" != "0 79 00ff00" ] || falha "the paddle went on to the edge after the pad was pulled out"
    ok "pulled out mid-hold, the paddle stops at ${PARADA% *}"

    # Plugged in again, at rest: the d-pad that was held is not.
    pad ligar
    pad_cor y ffff00
    raquete_parada "the pad plugged in again at rest"
    ok "plugged in again, it works and holds nothing from before"

    palco_sair || falha "Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape"
}

palco_rodada jogar "$@" || exit 1
palco_rodada conectar "$@" || exit 1
echo "all checks passed ($((SECONDS - INICIO)) s)"
