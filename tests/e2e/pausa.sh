#!/usr/bin/env bash
# The pause, played on the real game on a private X server (palco/palco.sh):
# P, Pause or the pad's Start stop play where it stands and show the paused
# screen, lib/pausa.png's panel over the field dimmed; the same keys again let
# play go on from there; Escape, or Back and Start, quit while paused.
#   tests/e2e/pausa.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# Every wait is for the state a check needs, bounded only so that a failure
# ends; none is for a time the game may not keep on a busy machine. "Nothing
# moves while paused" is watched over frames the paused game is made to draw
# (see de_novo), not over plain time.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS
PERDER_CEDO=0

falha() { palco_falha pausa "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }
palco_controle || { echo "FAIL: no stand-in pad" >&2; exit 1; }
palco_telas "$PALCO_TMP/cwd" || falha "could not make the test images: $RESPOSTA"
# The real panel, which the window is compared with.
PAINEL=$PALCO_TMP/cwd/lib/pausa.png
cp "$(dirname "$0")/../../lib/pausa.png" "$PAINEL"
# A failure keeps the paused window as it first was, beside the last.
PALCO_GUARDAR=$PALCO_TMP/pausado.png

pad() { palco controle "$@" || falha "the stand-in pad refused: controle $* ($RESPOSTA)"; }

# The pause's key, by the name the checks give it: p or Pause on the
# keyboard, start on the pad.
apertar() { if [ "$1" = start ]; then pad apertar start; else palco apertar "$1"; fi; }
soltar() { if [ "$1" = start ]; then pad soltar start; else palco soltar "$1"; fi; }

iniciar_jogo() {
    PERDER_CEDO=0
    palco_jogo "$PALCO_TMP/cwd" "$@" || falha "no window titled Quadrilo"
    palco_tela_mostra $MARCA_MENU 30 || falha "menu not shown (top-right pixel $RESPOSTA)"
    palco focar || falha "could not focus the game window"
}

# A lone block high in the field, "32 32 X Y COLOUR" in BLOCO: room to fall
# on for a while once play goes on. Not at the very top: blocks come 54 or 55
# frames of 8 pixels apart, and the one before it is caught, or missed and
# counted, once its top passes 480, which is when this one's top passes 48
# to 56. From 72 on, the lives stand until this block reaches the bottom.
bloco_no_alto() {
    local limite=$((SECONDS + 30)) l a y
    while [ $SECONDS -lt $limite ]; do
        palco blocos || return 1
        read -r l a _ y _ <<<"$RESPOSTA"
        [ "$l $a" = "32 32" ] && [ "$y" -ge 72 ] && [ "$y" -le 160 ] && BLOCO=$RESPOSTA && return 0
    done
    return 1
}

# The panel, its opaque pixels exactly as in the picture, at (80,40); the
# paddle behind it dimmed to a third of its blue.
painel_mostra() {
    palco espera 30 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
        falha "$1 did not show the paused panel: $RESPOSTA of its pixels differ"
    palco raquete
    [ "$RESPOSTA" = "120 199 000055" ] || falha "$1: the field behind the panel is not dimmed (paddle '$RESPOSTA')"
}

# fundo NAME READING: the bottom edge of whatever is lowest in a reading of
# the block's column ("caixa" of it, its edges left out: the next columns'
# blocks overlap it by a pixel or two), into FUNDO.
fundo() {
    local l a y
    read -r l a _ y <<<"$2"
    [ "${l:-0}" -gt 0 ] || falha "$1: no block left in its column ('$2')"
    FUNDO=$((y + a))
}

# de_novo PNG: the paused game made to draw a frame, which must be the window
# saved in PNG. A paused game draws its still screen once and then nothing,
# so nothing else shows its frames going by; covered by the harness's own
# window and uncovered, it draws the screen again in a frame of its own.
# Covered, the window reads otherwise (black, on Xvfb); uncovered, it keeps
# the cover's white until the game draws: the server holds no copy of it, so
# only a frame the game drew after the cover went can match.
de_novo() {
    palco cobrir || falha "could not cover the window: $RESPOSTA"
    palco espera 30 diferenca "$1" 0 != 0 || falha "covered, the window still reads as before"
    palco descobrir || falha "could not uncover the window: $RESPOSTA"
    palco espera 30 diferenca "$1" 0 = 0
}

# Paused frames made to draw, each way (key held, key let go): twenty in all,
# past the fifteen frames the block may fall between the readings around the
# pause, so a field that went on in paused frames shows when play goes on.
REDESENHOS=10
# A compositor keeps every window's picture, covered or not, so no cover
# makes the paused game draw again: under one, the paused frames are not
# drawn anew (the panel, M, and play going on from where it stood still are
# checked).
if [ -n "${PALCO_COMPOSITOR:-}" ]; then
    REDESENHOS=0
    echo "note: under $PALCO_COMPOSITOR no cover makes the paused game draw again"
fi

# pausa_e_volta KEY NAME: the key pressed with a lone block high in the field
# stops it there under the panel; held on and let go, nothing moves; pressed
# again, the block falls on from where it stood.
pausa_e_volta() {
    local tecla=$1 nome=$2 vidas l a x y k
    bloco_no_alto || falha "no lone block high in the field (last seen: '$RESPOSTA')"
    # Steady until this block reaches the bottom (bloco_no_alto).
    palco vidas
    vidas=$RESPOSTA
    apertar "$tecla"
    # Every reading until the lone block is gone: the last lone one is the
    # field as the driver last saw it in play, a frame or two before the
    # pause. A pause seen before the first reading leaves BLOCO as found.
    palco historico 30 blocos != 32 32 '*' '*' '*' || falha "$nome: the lone block stayed as it was: '$RESPOSTA'"
    local vistos ultimo
    read -r -a vistos <<<"$RESPOSTA"
    [ ${#vistos[@]} -ge 10 ] && ultimo=${vistos[*]: -10:5} && [[ $ultimo == "32 32 "* ]] && BLOCO=$ultimo
    # Three misses take far longer than a key takes to be seen: a game lost
    # from here on was lost while paused.
    [ "$vidas" = 3 ] && PERDER_CEDO=0
    painel_mostra "$nome"
    PERDER_CEDO=0
    ok "$nome pauses: the panel over the field dimmed"

    # Frozen: every frame the paused game is made to draw is the window as
    # it first showed, pixel for pixel, block and all, with the key held on
    # (one press pauses once) and let go. Each of these frames comes after
    # the one before was seen: the game played them one after another.
    palco salvar "$PALCO_TMP/pausado.png" || falha "could not capture the paused window: $RESPOSTA"
    for ((k = 1; k <= REDESENHOS; k++)); do
        de_novo "$PALCO_TMP/pausado.png" ||
            falha "$nome held on: paused frame $k, drawn anew, is not the paused window ($RESPOSTA pixels differ)"
    done
    soltar "$tecla"
    for ((k = 1; k <= REDESENHOS; k++)); do
        de_novo "$PALCO_TMP/pausado.png" ||
            falha "paused: frame $k, drawn anew, is not the paused window ($RESPOSTA pixels differ)"
    done
    ok "paused, $((2 * REDESENHOS)) frames drawn anew, $nome held on and let go, each the paused window"

    # M changes the panel's word for the sound, in its slot (60 x 30 where
    # lib/pausa.h puts LUGAR_DO_SOM; lib/pausa.png holds "on" at 0,400 and
    # "off" at 60,400), and nothing else. The screen is still: a reading
    # against each word tells which one shows, and that the other's pixels
    # differ from it.
    local on off outra vaga
    palco_lugar LUGAR_DO_SOM || falha "$RESPOSTA"
    vaga=$RESPOSTA
    palco diferenca "$PAINEL" 0 $vaga 60 30 0 400 || falha "could not read the word's slot: $RESPOSTA"
    on=$RESPOSTA
    palco diferenca "$PAINEL" 0 $vaga 60 30 60 400 || falha "could not read the word's slot: $RESPOSTA"
    off=$RESPOSTA
    if [ "$on" = 0 ] && [ "$off" -gt 0 ]; then
        outra=60
    elif [ "$off" = 0 ] && [ "$on" -gt 0 ]; then
        outra=0
    else
        falha "the sound's slot does not show one word alone (pixels off 'on': $on, off 'off': $off)"
    fi
    palco_segurar m espera 30 diferenca "$PAINEL" 0 $vaga 60 30 $outra 400 = 0 ||
        falha "M while paused did not change the panel's word for the sound ($RESPOSTA of its pixels differ)"
    # The frame that shows it is drawn once and stays: one reading.
    palco diferenca "$PALCO_TMP/pausado.png" 0 || falha "could not read the window: $RESPOSTA"
    [ "$RESPOSTA" -gt 0 ] && [ "$RESPOSTA" -le 1800 ] ||
        falha "M while paused changed $RESPOSTA pixels, not the word's alone"
    ok "M while paused changes the panel's word for the sound only ($RESPOSTA pixels)"

    # Again: the first frame of play the driver sees shows the block a frame
    # or a few below where it stood (8 pixels a frame): not where it would be
    # had the paused frames played, which is 160 pixels further at least. The
    # lives are as they were.
    read -r l a x y _ <<<"$BLOCO"
    apertar "$tecla"
    palco muda 30 caixa $((x + 4)) 0 24 430 || falha "$nome again: the block's column stood still ($RESPOSTA)"
    fundo "$nome again" "$RESPOSTA"
    palco espera 30 vidas = "$vidas" || falha "$nome again did not bring back play with $vidas lives (read $RESPOSTA)"
    soltar "$tecla"
    PERDER_CEDO=1
    local passo=$((FUNDO - y - a))
    [ $passo -ge 8 ] && [ $passo -le 120 ] ||
        falha "$nome again: the block's bottom went from $((y + a)) to $FUNDO, not a frame or a few on"
    # And on it falls, two frames at least. The second read the keys after
    # $nome went up: the game reads them once a frame, and a key let go and
    # pressed again between two reads was never let go.
    local antes=$FUNDO
    palco muda 30 caixa $((x + 4)) 0 24 430 && palco muda 30 caixa $((x + 4)) 0 24 430 ||
        falha "$nome again: the block stands still"
    fundo "$nome again" "$RESPOSTA"
    [ $FUNDO -gt $antes ] || falha "$nome again: the block went from $antes up to $FUNDO"
    ok "$nome again: the block falls on from where it stood (bottom $((y + a)), then $antes, $FUNDO)"
}

# === Keyboard: P pauses and goes on; Pause pauses; Escape quits while paused.
teclado() {
    pad desligar
    iniciar_jogo "$@"
    palco_segurar Return espera 30 pixel 620 20 = 000000 || falha "Return did not start play"
    PERDER_CEDO=1
    pausa_e_volta p P

    palco_segurar Pause espera 30 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
        falha "Pause did not show the paused panel: $RESPOSTA of its pixels differ"
    PERDER_CEDO=0
    ok "Pause pauses too"
    palco_sair || falha "Escape did not end the paused game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape while paused"
    ok "Escape while paused ends the game with status 0"
}

# === Pad: Start alone pauses and goes on; Back and Start quit while paused.
controle() {
    pad ligar
    iniciar_jogo "$@"
    # Held from the menu into play, Start starts play and does not pause it.
    pad apertar start
    palco espera 30 pixel 620 20 = 000000 || falha "Start did not start play"
    pad soltar start
    PERDER_CEDO=1
    # Two frames, the second after Start went up: pressed again, it pauses.
    palco muda 30 blocos && palco muda 30 blocos || falha "the play field stood still: '$RESPOSTA'"
    pausa_e_volta start Start

    pad apertar start
    palco espera 30 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
        falha "Start did not show the paused panel again: $RESPOSTA of its pixels differ"
    pad soltar start
    PERDER_CEDO=0
    # Back first: Start with Back held quits, and never plays on.
    cp "/proc/$JOGO/maps" "$PALCO_TMP/maps" 2>/dev/null
    pad apertar back
    pad apertar start
    local limite=$((SECONDS + 30))
    while palco_vivo && [ $SECONDS -lt $limite ]; do sleep 0.02; done
    pad soltar back start
    palco_vivo && falha "Back and Start did not end the paused game"
    SAIDA=0
    wait "$JOGO" || SAIDA=$?
    JOGO=""
    palco_status
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Back and Start while paused"
    ok "Back and Start while paused end the game with status 0"
}

# The command runs in the test's own directory: a path to it must not be
# relative.
[[ $1 == */* ]] && set -- "$(realpath "$1")" "${@:2}"
palco_rodada teclado "$@" || exit 1
palco_rodada controle "$@" || exit 1
echo "all checks passed ($((SECONDS - INICIO)) s)"
