#!/usr/bin/env bash
# The pause, played on the real game on a private X server (palco/palco.sh):
# P, Pause or the pad's Start stop play where it stands and show the paused
# screen, lib/pausa.png's panel over the field dimmed; the same keys again let
# play go on from there; Escape, or Back and Start, quit while paused.
#   tests/e2e/pausa.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# Every wait is for the state a check needs. Only "nothing moves while
# paused" is watched over plain time: however long, nothing may move.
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
# on for a while once play goes on.
bloco_no_alto() {
    local limite=$((SECONDS + 20)) l a y
    while [ $SECONDS -lt $limite ]; do
        palco blocos || return 1
        read -r l a _ y _ <<<"$RESPOSTA"
        [ "$l $a" = "32 32" ] && [ "$y" -le 120 ] && BLOCO=$RESPOSTA && return 0
    done
    return 1
}

# The panel, its opaque pixels exactly as in the picture, at (80,40); the
# paddle behind it dimmed to a third of its blue.
painel_mostra() {
    palco espera 20 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
        falha "$1 did not show the paused panel: $RESPOSTA of its pixels differ"
    palco raquete
    [ "$RESPOSTA" = "120 199 000055" ] || falha "$1: the field behind the panel is not dimmed (paddle '$RESPOSTA')"
}

# The bottom edge of whatever is lowest in the column of the block BLOCO, its
# edges left out (the next columns' blocks overlap it by a pixel or two).
fundo_da_coluna() {
    local x
    read -r _ _ x _ _ <<<"$BLOCO"
    palco caixa $((x + 4)) 0 24 430 || falha "could not read the block's column: $RESPOSTA"
    local l a y
    read -r l a _ y <<<"$RESPOSTA"
    [ "$l" -gt 0 ] || falha "$1: no block left in its column"
    FUNDO=$((y + a))
}

# pausa_e_volta KEY NAME: the key pressed with a lone block high in the field
# stops it there under the panel; held on and let go, nothing moves; pressed
# again, the block falls on from where it stood.
pausa_e_volta() {
    local tecla=$1 nome=$2 vidas l a x y
    bloco_no_alto || falha "no lone block high in the field (last seen: '$RESPOSTA')"
    palco vidas
    vidas=$RESPOSTA
    apertar "$tecla"
    # The block as the last frame of play showed it: the paused frame shows
    # the field as it stood then.
    local limite=$((SECONDS + 20))
    while [ $SECONDS -lt $limite ] && palco blocos && [[ $RESPOSTA == "32 32 "* ]]; do
        BLOCO=$RESPOSTA
    done
    # Three misses take far longer than a key takes to be seen: a game lost
    # from here on was lost while paused.
    [ "$vidas" = 3 ] && PERDER_CEDO=0
    painel_mostra "$nome"
    PERDER_CEDO=0
    ok "$nome pauses: the panel over the field dimmed"

    # Frozen: the window as it is now and for the next seconds, pixel for
    # pixel, block and all, with the key held on (one press pauses once) and
    # let go.
    palco salvar "$PALCO_TMP/pausado.png" || falha "could not capture the paused window: $RESPOSTA"
    palco muda 2 diferenca "$PALCO_TMP/pausado.png" 0
    [ "$RESPOSTA" = 0 ] || falha "$nome held on: the paused window changed ($RESPOSTA pixels)"
    soltar "$tecla"
    palco muda 2 diferenca "$PALCO_TMP/pausado.png" 0
    [ "$RESPOSTA" = 0 ] || falha "paused: the window changed ($RESPOSTA pixels)"
    ok "paused, the window stands still for 4 s, $nome held on and let go"

    # M, held until the panel's word for the sound changes, and nothing else
    # (the word's slot is 60 x 30). Nothing else shows that the paused game
    # still reads the keys: the frame that showed it read $nome up.
    palco_segurar m muda 20 diferenca "$PALCO_TMP/pausado.png" 0 ||
        falha "M while paused did not change the panel's word for the sound"
    [ "$RESPOSTA" -le 1800 ] || falha "M while paused changed $RESPOSTA pixels, more than the word's"
    ok "M while paused changes the panel's word for the sound only ($RESPOSTA pixels)"

    # Again: play shows, the lives as they were, and the block a frame or a
    # few below where it stood (8 pixels a frame; a busy machine reads a few
    # frames late, a quarter of a second at most): not where it would be had
    # it fallen on meanwhile, which is out of the field.
    apertar "$tecla"
    palco espera 20 vidas = "$vidas" || falha "$nome again did not bring back play with $vidas lives (read $RESPOSTA)"
    read -r l a x y _ <<<"$BLOCO"
    fundo_da_coluna "$nome again"
    soltar "$tecla"
    PERDER_CEDO=1
    local passo=$((FUNDO - y - a))
    [ $passo -ge 8 ] && [ $passo -le 120 ] ||
        falha "$nome again: the block's bottom went from $((y + a)) to $FUNDO, not a frame or a few on"
    # And on it falls, two frames at least. The second read the keys after
    # $nome went up: the game reads them once a frame, and a key let go and
    # pressed again between two reads was never let go.
    local antes=$FUNDO
    palco muda 10 caixa $((x + 4)) 0 24 430 && palco muda 10 caixa $((x + 4)) 0 24 430 ||
        falha "$nome again: the block stands still"
    fundo_da_coluna "$nome again"
    [ $FUNDO -gt $antes ] || falha "$nome again: the block went from $antes up to $FUNDO"
    ok "$nome again: the block falls on from where it stood (bottom $((y + a)), then $antes, $FUNDO)"
}

# === Keyboard: P pauses and goes on; Pause pauses; Escape quits while paused.
teclado() {
    pad desligar
    iniciar_jogo "$@"
    palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "Return did not start play"
    PERDER_CEDO=1
    pausa_e_volta p P

    palco_segurar Pause espera 20 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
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
    palco espera 10 pixel 620 20 = 000000 || falha "Start did not start play"
    pad soltar start
    PERDER_CEDO=1
    # Two frames, the second after Start went up: pressed again, it pauses.
    palco muda 10 blocos && palco muda 10 blocos || falha "the play field stood still: '$RESPOSTA'"
    pausa_e_volta start Start

    pad apertar start
    palco espera 20 diferenca "$PAINEL" 0 80 40 480 400 = 0 ||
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
