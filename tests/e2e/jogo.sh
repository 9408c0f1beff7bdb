#!/usr/bin/env bash
# Plays the real game on a private X server, with keys typed through the
# server and the window's pixels read back from it (palco/palco.sh):
#   tests/e2e/jogo.sh COMMAND [ARG...]     e.g. build/test/quadrilo
# The screens are stand-ins with a coloured square in the top-right corner,
# so the checks know which screen is up without depending on the real art;
# the menu's fills the field, so it shows where the field lies. One run plays
# the real images, to compare the menu pixel for pixel.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS

# Set while a run's checks still need the play field: a failure then, with
# the lost screen up, means the game was lost first (it is random, and blocks
# fall past the paddle from the start), and the run is played again.
PERDER_CEDO=0

falha() { palco_falha e2e "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }

palco_telas "$PALCO_TMP/cwd" || falha "could not make the test images: $RESPOSTA"

iniciar_jogo() {
    PERDER_CEDO=0
    palco_jogo "${CWD:-$PALCO_TMP/cwd}" "$@" || falha "no window titled Quadrilo"
    palco enquadrar
    [ "$JL $JA" = "640 480" ] || falha "window is ${JL}x$JA, not 640x480"
    palco_tela_mostra $MARCA_MENU 30 || falha "menu not shown (top-right pixel $RESPOSTA)"
}

# Return starts play: the menu goes, the blue paddle stands at the bottom
# centre and three red lives at the right edge.
comecar() {
    palco focar || falha "could not focus the game window"
    palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "Return did not start play"
    PERDER_CEDO=1
    palco raquete
    [ "$RESPOSTA" = "120 199 0000ff" ] || falha "paddle not blue at x 120..199: '$RESPOSTA'"
    palco vidas
    [ "$RESPOSTA" = 3 ] || falha "$RESPOSTA red life markers, not 3"
}

sair() {
    palco_sair || falha "Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape"
}

# === First run: menu, focus, paddle.
primeira() {
    iniciar_jogo "$@"
    ok "window 'Quadrilo' 640x480 shows the menu"

    # Escape and Return held while another window has the focus neither end
    # the game nor start play. The menu does not move, so only the time held
    # tells that frames went by.
    palco focar outra || falha "could not focus another window"
    palco apertar Escape Return
    sleep 1 # some 60 frames
    palco soltar Return Escape
    palco_vivo || falha "Escape typed into another window ended the game in the menu"
    palco_tela_mostra $MARCA_MENU 1 || falha "Return typed into another window left the menu"
    ok "Escape and Return typed into another window are ignored in the menu"

    # The menu is drawn once and then stands still. Covered by another
    # window and uncovered again, it is drawn whole again (Xvfb keeps no
    # copy of what a window hid).
    descoberta $MARCA_MENU menu

    comecar
    ok "Return starts play: blue paddle at the bottom centre, three lives"

    # The digit keys paint the paddle; Left and Right move it to each end of
    # the play field and, held on, no further.
    palco_segurar 2 espera 10 raquete = "120 199 00ff00" || falha "2 did not make the paddle green: '$RESPOSTA'"
    palco_segurar 3 espera 10 raquete = "120 199 ffff00" || falha "3 did not make the paddle yellow: '$RESPOSTA'"
    palco_segurar 1 espera 10 raquete = "120 199 0000ff" || falha "1 did not make the paddle blue: '$RESPOSTA'"
    ok "1 2 3 make the paddle blue, green, yellow"

    # C puts the colour-blind marks on: as many dots on the paddle as its
    # digit key; C again takes them off.
    palco marcas
    [ "$RESPOSTA" = 0 ] || falha "$RESPOSTA dots on the paddle before C was pressed"
    palco_segurar c espera 10 marcas = 1 || falha "C did not put one dot on the blue paddle: '$RESPOSTA'"
    palco_segurar 3 espera 10 marcas = 3 || falha "the yellow paddle does not carry three dots: '$RESPOSTA'"
    palco_segurar 2 espera 10 marcas = 2 || falha "the green paddle does not carry two dots: '$RESPOSTA'"
    palco_segurar 1 espera 10 marcas = 1 || falha "the blue paddle does not carry one dot: '$RESPOSTA'"
    palco_segurar c espera 10 marcas = 0 || falha "C again did not take the dots off: '$RESPOSTA'"
    ok "C puts one, two, three dots on the blue, green, yellow paddle; C again takes them off"
    ate_o_fim Left 0 79
    ate_o_fim Right 240 319
    ok "Left and Right move the paddle to the field's edges and stop there"

    PERDER_CEDO=0
    sair
    ok "Escape during play ends the game with status 0"
}
# A still screen covered for a while and uncovered comes back whole: its
# mark, the black beside the field and a corner of the field.
descoberta() {
    local marca=$1 nome=$2
    # Left uncovered, the window would keep the cover's white.
    palco cobrir || falha "could not cover the window: $RESPOSTA"
    sleep 2 # a long still spell, some 120 frames
    palco descobrir || falha "could not uncover the window: $RESPOSTA"
    palco_tela_mostra "$marca" 10 || falha "the $nome did not come back once uncovered (pixel $RESPOSTA)"
    palco pixels 1,1 639,479 620,40
    [[ $RESPOSTA != *ffffff* ]] || falha "the $nome came back only in part: $RESPOSTA"
    ok "the $nome stands still, and comes back whole after being covered"
}
ate_o_fim() {
    local tecla=$1 esq=$2 dir=$3
    palco apertar "$tecla"
    palco espera 10 raquete = "$esq $dir 0000ff" || falha "$tecla did not bring the paddle to x $esq..$dir: '$RESPOSTA'"
    # Held on at the edge for some frames more, it stays there.
    palco muda 0.3 raquete && falha "$tecla took the paddle past the edge: '$RESPOSTA'"
    palco soltar "$tecla"
}

# === Second run: falling blocks, focus during play, losing.
segunda() {
    iniciar_jogo "$@"
    comecar

    # A block falls: a 32 x 32 box of one of the three colours whose top
    # goes down frame after frame.
    um_bloco || falha "no 32x32 block in the play field (last seen: '$RESPOSTA')"
    local l a x y cor anterior quedas=0
    read -r l a x y cor <<<"$BLOCO"
    case $cor in 0000ff | 00ff00 | ffff00) ;; *) falha "block has colour $cor" ;; esac
    anterior=$y
    while [ $quedas -lt 3 ] && palco muda 2 blocos; do
        read -r l a x y _ <<<"$RESPOSTA"
        [ "$y" -gt "$anterior" ] && quedas=$((quedas + 1))
        anterior=$y
    done
    [ $quedas -ge 3 ] || falha "blocks were seen to fall only $quedas times"
    ok "a $cor block falls down the play field"

    # Escape and Left typed into another window during play, where the
    # falling blocks show that frames go by, neither end the game nor move
    # the paddle.
    palco focar outra || falha "could not focus another window"
    palco apertar Escape Left
    palco muda 5 blocos && palco muda 5 blocos
    local passaram=$?
    palco soltar Left Escape
    [ $passaram = 0 ] || falha "the play field did not change while another window had the focus"
    palco_vivo || falha "Escape typed into another window ended the game during play"
    palco raquete
    [ "${RESPOSTA% *}" = "120 199" ] || falha "Left typed into another window moved the paddle: '$RESPOSTA'"
    palco focar || falha "could not focus the game window"
    ok "Escape and Left typed into another window are ignored during play"

    # The paddle stands still at the centre and lets most blocks pass; each
    # miss takes one life, and the third one shows the lost screen, which
    # hides the markers.
    PERDER_CEDO=0
    palco historico 60 vidas = 0 || falha "lives went $RESPOSTA in 60 s, never to 0"
    [ "$RESPOSTA" = "3 2 1 0" ] || falha "lives went $RESPOSTA, not 3 2 1 0"
    palco_tela_mostra $MARCA_PERDEU 1 || falha "no lost screen once the lives are gone"
    palco_vivo || falha "the game ended by itself"
    ok "missed blocks take the lives one by one (3 2 1), then the lost screen shows"
    descoberta $MARCA_PERDEU "lost screen"
    palco focar || falha "could not focus the game window"

    sair
    ok "Escape on the lost screen ends the game with status 0"
}
# === Third run: a catch. The paddle, made green, is steered under the lowest
# falling block until it catches one: that block stands at the foot of the
# green column, the middle one, whatever its own colour, and the blue and
# yellow columns stay empty.
pegar() {
    iniciar_jogo "$@"
    comecar
    palco_segurar 2 espera 10 raquete = "120 199 00ff00" || falha "2 did not make the paddle green: '$RESPOSTA'"
    guiar_ate_pegar 40 || falha "no block caught in 40 s"
    palco pixels 392,438 432,438 472,438
    local azul verde amarela
    read -r azul verde amarela <<<"$RESPOSTA"
    case $verde in 0000ff | 00ff00 | ffff00) ;; *) falha "no block at the foot of the green column: '$RESPOSTA'" ;; esac
    [ "$azul $amarela" = "000000 000000" ] || falha "a block in the blue or yellow column: '$RESPOSTA'"
    ok "a $verde block caught by the green paddle stands at the foot of the green column"
    PERDER_CEDO=0
    sair
}
# guiar_ate_pegar SECONDS: steers the paddle under the lowest falling block
# until a block stands in the columns.
guiar_ate_pegar() {
    local limite=$((SECONDS + $1)) pegos=0
    while [ $SECONDS -lt $limite ]; do
        palco colunas || return 1
        pegos=$RESPOSTA
        [ "$pegos" = 0 ] || break
        palco_guiar
    done
    # (A catch may come while an arrow is held: the count is the one read.)
    palco_largar
    [ "$pegos" -gt 0 ]
}

# A single block in the play field, as "32 32 X Y COLOUR", in BLOCO.
um_bloco() {
    local limite=$((SECONDS + 10))
    while [ $SECONDS -lt $limite ]; do
        palco blocos || return 1
        case $RESPOSTA in "32 32 "*) BLOCO=$RESPOSTA && return 0 ;; esac
        sleep 0.01
    done
    return 1
}

# === Fourth run: other window sizes. The field lies as large as fits, centred,
# on black bars; it plays the same there.
tamanhos() {
    iniciar_jogo "$@"
    palco caixa
    [ "$RESPOSTA" = "640 480 0 0" ] || falha "at 640x480 the field lies at '$RESPOSTA' (W H X Y)"
    # The window's size, then the field's place in it: W H X Y. The menu
    # fills the field, so everything else not black would be a bar drawn.
    local caso w h campo
    for caso in "1280 720:960 720 160 0" "500 700:500 375 0 162" "640 480:640 480 0 0"; do
        read -r w h <<<"${caso%%:*}"
        campo=${caso#*:}
        palco tamanho "$w" "$h" || falha "could not resize the window to ${w}x$h"
        palco espera 10 caixa = "$campo" || falha "at ${w}x$h the field lies at '$RESPOSTA', not '$campo' (W H X Y)"
    done
    ok "at 1280x720 and 500x700 the field lies centred, as large as fits, on black bars"

    sair
}
# Each of these plays a new game: a game left alone is lost in a few seconds.
em_1280x720() {
    iniciar_jogo "$@"
    palco tamanho 1280 720 || falha "could not resize the window to 1280x720"
    palco espera 10 caixa = "960 720 160 0" || falha "at 1280x720 the field lies at '$RESPOSTA'"
    palco enquadrar 160 0 960 720
    comecar
    bloco_quadrado 160 0 1.5 48
    ate_o_fim Left 0 79
    ate_o_fim Right 240 319
    ok "at 1280x720: blocks 48x48 on the screen, the paddle from edge to edge of the field"
    PERDER_CEDO=0
    sair
}
em_500x700() {
    iniciar_jogo "$@"
    comecar
    palco tamanho 500 700 || falha "could not resize the window to 500x700 during play"
    palco enquadrar 0 162 500 375
    bloco_quadrado 0 162 0.78125 25
    # Scaled back from 62 pixels, the paddle's far edge may read one short.
    ate_o_fim Left 0 "*"
    ate_o_fim Right "*" 319
    ok "resized to 500x700 during play: blocks 25x25, the paddle from edge to edge"
    PERDER_CEDO=0
    sair
}
# Full screen during play: the window covers the screen, the play goes on;
# Right held across the switch back keeps moving the paddle.
cheia_em_jogo() {
    iniciar_jogo "$@"
    comecar
    palco_segurar Left espera 10 raquete = "0 79 0000ff" || falha "Left did not bring the paddle to the edge: '$RESPOSTA'"
    tela_cheia_em_jogo
    PERDER_CEDO=0
    sair
}
# bloco_quadrado X Y SCALE SIDE: a lone falling block is SIDE x SIDE pixels
# on the screen, the field lying at X Y at that scale.
bloco_quadrado() {
    local fx=$1 fy=$2 escala=$3 lado=$4 l a x y
    um_bloco || falha "no lone 32x32 block in the field (last seen: '$RESPOSTA')"
    read -r l a x y _ <<<"$BLOCO"
    # Around it on the screen, and below it, where it falls meanwhile.
    read -r x y l a < <(awk -v fx="$fx" -v fy="$fy" -v e="$escala" -v x="$x" -v y="$y" \
        'BEGIN { printf "%d %d %d %d\n", fx + (x - 4) * e, fy + (y - 4) * e, 40 * e, 120 * e }')
    palco caixa "$x" "$y" "$l" "$a" || falha "could not read the block on the screen: $RESPOSTA"
    [ "${RESPOSTA% * *}" = "$lado $lado" ] || falha "a block is '${RESPOSTA% * *}' pixels on the screen, not $lado $lado"
}
tela_cheia_em_jogo() {
    palco apertar F11
    palco janela Quadrilo 10 "${PALCO_TELA%x*}" "${PALCO_TELA#*x}" || falha "F11 in play did not cover the screen"
    palco soltar F11
    palco enquadrar 0 32 1280 960
    palco espera 10 raquete = "0 79 0000ff" || falha "in full screen the paddle is at '$RESPOSTA', not 0 79 0000ff"
    palco apertar Right
    palco muda 5 raquete || falha "Right did not move the paddle in full screen"
    palco apertar F11
    palco janela Quadrilo 10 640 480 || falha "F11 in play did not bring the window back"
    palco soltar F11
    palco enquadrar
    palco espera 10 raquete = "240 319 0000ff" || falha "Right held across the switch stopped at '$RESPOSTA'"
    palco soltar Right
    palco vidas
    [ "$RESPOSTA" -ge 1 ] || falha "no lives left after the switches"
    ok "F11 during play: full screen and back, Right held across the switch moves the paddle to the edge"
}

# === Fifth run, the real images: F11 and Alt+Enter in the menu.
tela_cheia() {
    CWD=$PALCO_TMP/real iniciar_jogo_real "$@"
    palco espera 10 diferenca "$PALCO_TMP/real/lib/menu.png" 0 = 0 || falha "the menu is not the image, pixel for pixel: $RESPOSTA differ"
    palco geometria
    local antes=$RESPOSTA
    palco caixa
    local l a x y
    read -r l a x y <<<"$RESPOSTA"
    palco focar || falha "could not focus the game window"

    # F11 held for a second: one switch. The window covers the screen at the
    # desktop's size, title, icon and menu kept, the mouse cursor hidden.
    palco apertar F11
    palco janela Quadrilo 10 "${PALCO_TELA%x*}" "${PALCO_TELA#*x}" || falha "F11 did not cover the screen"
    # The menu stands still: drawn once in the new window, not 60 times a
    # second. Under Wine a few more: the new window's sizes as Wine settles
    # them, and the once-a-second redraw where no Expose reaches the game.
    palco desenhos 1
    local quadros=$RESPOSTA
    palco soltar F11
    [ "$quadros" -le 6 ] || falha "the full screen menu was drawn $quadros times in a second"
    palco janela Quadrilo 1 "${PALCO_TELA%x*}" "${PALCO_TELA#*x}" || falha "F11 held for $quadros frames switched more than once"
    palco geometria
    [ "$RESPOSTA" = "0 0 ${PALCO_TELA%x*} ${PALCO_TELA#*x}" ] || falha "full screen window at '$RESPOSTA'"
    palco cursor
    [ "$RESPOSTA" = invisivel ] || falha "the mouse cursor shows in full screen"
    palco icone "$PALCO_TMP/real/lib/icone.png"
    [ "$RESPOSTA" = igual ] || falha "the full screen window wears icon '$RESPOSTA'"
    # The menu's picture, less its black margin, twice as large below a
    # 32-pixel bar, and unfiltered at twice the size.
    local dobro="$((2 * l)) $((2 * a)) $((2 * x)) $((2 * y + 32))"
    palco espera 10 caixa = "$dobro" ||
        falha "the menu in full screen is '$RESPOSTA', not '$dobro': twice its size below a 32-pixel bar"
    ok "F11 held: full screen once, the menu twice as large, icon kept, cursor hidden"

    # Alt+Enter, Alt let go first: the window comes back, and Return, still
    # held alone for many frames, does not start play.
    palco apertar Alt_L Return
    palco janela Quadrilo 10 640 480 || falha "Alt+Enter did not bring the window back"
    palco soltar Alt_L
    palco ritmo 0.5 >/dev/null
    palco soltar Return
    palco geometria
    [ "$RESPOSTA" = "$antes" ] || falha "the window came back at '$RESPOSTA', not '$antes'"
    palco espera 10 diferenca "$PALCO_TMP/real/lib/menu.png" 0 = 0 ||
        falha "back from full screen the menu is not the image, pixel for pixel: $RESPOSTA differ (or play started)"
    palco cursor
    [ "$RESPOSTA" = visivel ] || falha "the mouse cursor stays hidden in the window"
    palco icone "$PALCO_TMP/real/lib/icone.png"
    [ "$RESPOSTA" = igual ] || falha "the window came back wearing icon '$RESPOSTA'"
    ok "Alt+Enter: the window back at its size and place, the menu pixel for pixel, and play not started"

    # Typed into another window, F11 does nothing; Return then starts play.
    palco focar outra || falha "could not focus another window"
    palco apertar F11
    palco ritmo 0.3 >/dev/null
    palco soltar F11
    palco geometria
    [ "$RESPOSTA" = "$antes" ] || falha "F11 typed into another window switched the screen: '$RESPOSTA'"
    palco focar || falha "could not focus the game window"
    palco_segurar Return espera 10 vidas = 3 || falha "Return did not start play after the switches"
    ok "F11 typed into another window does nothing; Return starts play after the switches"
    sair
}
# === Sixth run: F11 held on, as long as a player may hold it. Each press is
# one switch, however long it is held and however late the window manager
# hands the new window the focus (sway: some 600 ms after the switch): the
# held key is not read as pressed anew once the focus comes.
f11_segurada() {
    iniciar_jogo "$@"
    palco focar || falha "could not focus the game window"
    local caso segundos tamanho
    for caso in "1 $PALCO_TELA" "1 640x480" "2.5 $PALCO_TELA" "2.5 640x480"; do
        read -r segundos tamanho <<<"$caso"
        palco apertar F11
        palco ritmo "$segundos" >/dev/null
        palco soltar F11
        palco janela Quadrilo 10 "${tamanho%x*}" "${tamanho#*x}" ||
            falha "F11 held for $segundos s did not end in a ${tamanho} window: '$RESPOSTA'"
        # Nor does it switch later on.
        palco ritmo 1 >/dev/null
        palco janela Quadrilo 1 "${tamanho%x*}" "${tamanho#*x}" ||
            falha "F11 held for $segundos s switched again after it was let go: '$RESPOSTA'"
    done
    palco_tela_mostra $MARCA_MENU 10 || falha "the menu is gone after the switches (pixel $RESPOSTA)"
    ok "F11 held for 1 s and for 2.5 s: one switch each, to full screen and back"
    sair
}
iniciar_jogo_real() {
    PERDER_CEDO=0
    palco_jogo "$CWD" "$@" || falha "no window titled Quadrilo"
}

# The command runs in the test's own directory: a path to it must not be
# relative.
[[ $1 == */* ]] && set -- "$(realpath "$1")" "${@:2}"
mkdir -p "$PALCO_TMP/real/lib"
cp "$(dirname "$0")"/../../lib/*.png "$PALCO_TMP/real/lib/"
palco_rodada primeira "$@" || exit 1
palco_rodada segunda "$@" || exit 1
palco_rodada pegar "$@" || exit 1
# Wine's windows here are unmanaged (no window manager): a size set from
# outside never reaches the program, so only the full screen is played there.
if [[ $1 == */wine-quadrilo ]]; then
    echo "note: the window is not resized from outside under Wine"
else
    palco_rodada tamanhos "$@" || exit 1
    palco_rodada em_1280x720 "$@" || exit 1
    palco_rodada em_500x700 "$@" || exit 1
fi
palco_rodada cheia_em_jogo "$@" || exit 1
palco_rodada tela_cheia "$@" || exit 1
palco_rodada f11_segurada "$@" || exit 1
