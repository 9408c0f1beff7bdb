#!/usr/bin/env bash
# Plays the real game binary on a private X server, with keys typed through
# the X server and the screen read back from it:
#   tests/e2e/jogo.sh path/to/quadrilo
# The screens are stand-ins with a coloured square in the top-right corner,
# so the checks know which screen is up without depending on the real art.
set -uo pipefail

JOGO=$(realpath "$1")
CONVERT=/usr/bin/convert
INICIO=$SECONDS

TMP=$(mktemp -d)
PID_XVFB=""
PID_JOGO=""
PID_OUTRA=""

# Ends the game if it is still running, and waits for it.
fechar_jogo() {
    if [ -n "$PID_JOGO" ]; then
        kill "$PID_JOGO" 2>/dev/null
        wait "$PID_JOGO" 2>/dev/null
        PID_JOGO=""
    fi
}
encerrar() {
    fechar_jogo
    local p
    for p in "$PID_OUTRA" "$PID_XVFB"; do
        [ -n "$p" ] && kill "$p" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$TMP"
}
trap encerrar EXIT

# Saves what the last two captures showed, to look at after a failure.
guardar_capturas() {
    local destino=${TMPDIR:-/tmp} nome
    for nome in anterior tela; do
        [ -f "$TMP/$nome.rgb" ] &&
            "$CONVERT" -size 640x480 -depth 8 "rgb:$TMP/$nome.rgb" "$destino/quadrilo-e2e-$nome.png" 2>/dev/null &&
            echo "capture: $destino/quadrilo-e2e-$nome.png" >&2
    done
}
falha() {
    echo "FAIL: $*" >&2
    if [ -s "$TMP/jogo.err" ]; then
        echo "--- game's stderr:" >&2
        cat "$TMP/jogo.err" >&2
    fi
    guardar_capturas
    exit 1
}
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

# espera SEGUNDOS COMANDO...: polls until the command succeeds.
espera() {
    local limite=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -ge "$limite" ] && return 1
        sleep 0.05
    done
}

# --- A private X server: nothing else on it, so the game's window is the one
# on top and focus moves only when this script moves it. -displayfd lets the
# server pick a free display itself, with no race against other servers.
# -noreset: by default the server resets whenever its last client leaves
# (xdpyinfo, every xdotool call), and a client connecting just then is turned
# away.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$TMP/display" 2>"$TMP/xvfb.err" &
PID_XVFB=$!
espera 20 test -s "$TMP/display" || falha "Xvfb did not start: $(cat "$TMP/xvfb.err")"
DISPLAY=":$(cat "$TMP/display")"
export DISPLAY
espera 20 eval 'xdpyinfo >/dev/null 2>&1' || falha "Xvfb on $DISPLAY does not answer: $(cat "$TMP/xvfb.err")"

# --- Stand-in screens in a working directory of the test's own: black with a
# 64 x 64 square at the top-right corner, away from the play field, the
# columns and the lives; and a plain window icon.
MARCA_MENU=ff00ff
MARCA_PERDEU=00ffff
MARCA_VENCEU=ff8000
mkdir -p "$TMP/cwd/lib"
for tela in menu:$MARCA_MENU game_over:$MARCA_PERDEU game_win:$MARCA_VENCEU; do
    "$CONVERT" -size 640x480 xc:black -fill "#${tela#*:}" -draw "rectangle 576,0 639,63" \
        "$TMP/cwd/lib/${tela%%:*}.png" || falha "could not make the test images"
done
"$CONVERT" -size 64x64 xc:white "$TMP/cwd/lib/icone.png" || falha "could not make the test icon"

# --- Reading the screen. Every capture is the window's 640 x 480 pixels as
# raw RGB; the helpers below read the last capture.
JX=0
JY=0
capturar() {
    [ -f "$TMP/tela.rgb" ] && mv "$TMP/tela.rgb" "$TMP/anterior.rgb"
    xwd -root -silent | "$CONVERT" xwd:- -crop "640x480+$JX+$JY" +repage -depth 8 "rgb:$TMP/tela.rgb" || return 1
    [ "$JOGANDO" = 1 ] && anotar_vidas
    return 0
}
# pixel X Y: colour as rrggbb.
pixel() {
    od -An -tx1 -j $((($2 * 640 + $1) * 3)) -N3 "$TMP/tela.rgb" | tr -d ' \n'
}
# The paddle: the one run of a single colour at least 60 pixels wide across
# its row (blocks are 32 wide), as "left right colour"; empty when absent.
raquete() {
    od -An -v -tx1 -w3 -j $((460 * 640 * 3)) -N $((340 * 3)) "$TMP/tela.rgb" |
        tr -d ' ' |
        awk 'BEGIN { cor = "000000" }
             { if ($0 "" == cor) { n++ } else { if (cor != "000000" && n >= 60) print x0, NR - 2, cor; cor = $0 ""; n = 1; x0 = NR - 1 } }
             END { if (cor != "000000" && n >= 60) print x0, NR - 1, cor }'
}
# Bounding box of everything drawn in the play field above the paddle's row,
# as "width height left top" (width 0 when it is empty).
blocos() {
    "$CONVERT" -size 640x480 -depth 8 "rgb:$TMP/tela.rgb" -crop 340x430+0+0 +repage \
        -format '%@\n' info: 2>/dev/null | tr 'x+' '  '
}
tela_mostra() { capturar && [ "$(pixel 620 20)" = "$1" ]; }
cor_da_raquete() { capturar && [ "$(raquete | cut -d' ' -f3)" = "$1" ]; }
raquete_em() { capturar && [ "$(raquete | cut -d' ' -f1-2)" = "$1 $2" ]; }

# During play every capture notes the lives left (the red markers at the
# right edge) whenever they change, in VIDAS_VISTAS. Misses come at least 55
# frames apart, and the game paces itself at 60 frames a second (catching up
# at most 4 frames after a stall), so 55 frames take over 0.85 s and two
# captures less than 0.8 s apart never see more than one life go. Further
# apart, a count may pass unseen; that is noted in SALTOS.
JOGANDO=0
ULTIMAS=3
VIDAS_VISTAS=3
SALTOS=0
ULTIMA_CAPTURA=0
# Set while the checks of a run still need the play field.
PERDER_CEDO=0
anotar_vidas() {
    local agora=${EPOCHREALTIME//[.,]/} intervalo
    intervalo=$((agora - ULTIMA_CAPTURA))
    ULTIMA_CAPTURA=$agora
    if [ "$(pixel 620 20)" = "$MARCA_PERDEU" ]; then
        # Game lost before this run's checks were done: the game is random,
        # and the caller may play again.
        [ "$PERDER_CEDO" = 1 ] && exit 3
        return
    fi
    local v=0 y
    for y in 418 378 338; do [ "$(pixel 588 $y)" = ff0000 ] && v=$((v + 1)); done
    [ "$v" -le "$ULTIMAS" ] || falha "lives went up from $ULTIMAS to $v"
    if [ "$v" -lt "$ULTIMAS" ]; then
        if [ "$v" -lt $((ULTIMAS - 1)) ]; then
            [ "$intervalo" -ge 800000 ] || falha "lives went from $ULTIMAS to $v within $((intervalo / 1000)) ms"
            SALTOS=$((SALTOS + 1))
        fi
        VIDAS_VISTAS="$VIDAS_VISTAS $v"
        ULTIMAS=$v
    fi
}

# --- Keys and processes.

# segurar TECLA COMANDO...: holds a key until the command succeeds (at most
# 10 s), then lets it go. Keys go through the X server, as a player's would.
segurar() {
    local tecla=$1 r=0
    shift
    xdotool keydown "$tecla"
    espera 10 "$@" || r=1
    xdotool keyup "$tecla"
    return $r
}
focar() { timeout 10 xdotool windowfocus --sync "$1"; }
# A run that stops half-way may leave keys down; the next one starts clean.
soltar_teclas() { xdotool keyup Escape keyup Return keyup Left keyup Right keyup 1 keyup 2 keyup 3; }
# Running, and not a zombie waiting to be reaped.
vivo() {
    local estado
    read -r _ _ estado _ 2>/dev/null <"/proc/$PID_JOGO/stat" && [ "$estado" != Z ]
}

# A window of another program to give the focus to; xeyes ignores keys.
OUTRA=""
achar_outra() { OUTRA=$(xdotool search --name '^xeyes$' 2>/dev/null | head -n1) && [ -n "$OUTRA" ]; }
xeyes -geometry 100x100+0+0 &
PID_OUTRA=$!
espera 10 achar_outra || falha "xeyes did not start"

# --- One run of the game, from the working directory with the stand-in
# screens, up to the menu.
JANELA=""
achar_janela() { JANELA=$(xdotool search --name '^Quadrilo$' 2>/dev/null | head -n1) && [ -n "$JANELA" ]; }
iniciar_jogo() {
    JOGANDO=0
    ULTIMAS=3
    VIDAS_VISTAS=3
    SALTOS=0
    PERDER_CEDO=0
    (cd "$TMP/cwd" && exec "$JOGO") 2>"$TMP/jogo.err" &
    PID_JOGO=$!
    espera 30 achar_janela || falha "no window titled Quadrilo"
    eval "$(xdotool getwindowgeometry --shell "$JANELA")"
    if [ "$WIDTH" != 640 ] || [ "$HEIGHT" != 480 ]; then
        falha "window is ${WIDTH}x$HEIGHT, not 640x480"
    fi
    JX=$X
    JY=$Y
    espera 20 tela_mostra $MARCA_MENU || falha "menu not shown"
}

# Return starts play: the menu goes, the blue paddle stands at the bottom
# centre and three red lives at the right edge.
menu_sumiu() { capturar && [ "$(pixel 620 20)" = 000000 ]; }
comecar() {
    focar "$JANELA" || falha "could not focus the game window"
    segurar Return menu_sumiu || falha "Return did not start play"
    JOGANDO=1
    PERDER_CEDO=1
    ULTIMA_CAPTURA=${EPOCHREALTIME//[.,]/}
    capturar
    [ "$(raquete)" = "120 199 0000ff" ] || falha "paddle not blue at x 120..199: '$(raquete)'"
    for y in 418 378 338; do
        [ "$(pixel 588 $y)" = ff0000 ] || falha "no red life marker at (588, $y)"
    done
}

# Escape with the game focused ends it with status 0.
sair() {
    focar "$JANELA" || falha "could not focus the game window"
    # Where each library sits, for reading a leak report after the exit.
    cp "/proc/$PID_JOGO/maps" "$TMP/maps" 2>/dev/null
    xdotool keydown Escape
    espera 20 eval '! vivo'
    xdotool keyup Escape
    vivo && falha "Escape did not end the game"
    wait "$PID_JOGO"
    local estado=$?
    PID_JOGO=""
    if [ "$estado" -eq "$SAIDA_LSAN" ] && so_vaza_o_driver; then
        echo "note: the only leaks LeakSanitizer found were allocated in $(cat "$TMP/modulos"), the GL driver, which is unloaded before the leak check: not the game's"
        estado=0
    fi
    [ "$estado" -eq 0 ] || falha "exit status $estado after Escape"
}

# Under the sanitizers a leak makes the game exit with SAIDA_LSAN after its
# report. Mesa's software GL driver leaves a few allocations behind and is
# unloaded when the window closes, so its frames show as "<unknown module>"
# and no suppression can name them. Such a report passes only when nothing
# else went wrong and every frame of every leak above the allocator itself
# lies in a driver mapped from a dri/ directory while the game ran. Our own
# code and SFML stay loaded to the end, so a leak of theirs always shows
# named frames and fails.
SAIDA_LSAN=23
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=$SAIDA_LSAN"
so_vaza_o_driver() {
    local err=$TMP/jogo.err n=0 num endereco resto caminho
    grep -q 'ERROR: LeakSanitizer' "$err" || return 1
    grep -qE 'ERROR: AddressSanitizer|runtime error' "$err" && return 1
    : >"$TMP/modulos"
    while read -r num endereco resto; do
        [ "$num" = "#0" ] && continue
        [ "$resto" = "(<unknown module>)" ] || return 1
        caminho=$(modulo_de "$endereco")
        case $caminho in */dri/*) ;; *) return 1 ;; esac
        grep -qxF "$caminho" "$TMP/modulos" || echo "$caminho" >>"$TMP/modulos"
        n=$((n + 1))
    done < <(awk '/^(Direct|Indirect) leak of/ { dentro = 1; next }
                  dentro && $1 ~ /^#[0-9]+$/ { print; next }
                  { dentro = 0 }' "$err")
    [ $n -gt 0 ]
}
# modulo_de ENDERECO: the file mapped at that address while the game ran.
modulo_de() {
    local a=$(($1)) faixa caminho
    while read -r faixa _ _ _ _ caminho; do
        if [ "$a" -ge $((16#${faixa%-*})) ] && [ "$a" -lt $((16#${faixa#*-})) ]; then
            echo "$caminho"
            return
        fi
    done <"$TMP/maps"
}

# rodada FUNCAO: plays one run in a subshell. Blocks are missed from the
# start of play, and the third miss can come some 3.7 s after Return, so on a
# slow machine a run may be lost before its checks are done (exit 3): then
# it is played again, at most five times.
rodada() {
    local tentativa r
    for tentativa in 1 2 3 4 5; do
        (
            trap 'soltar_teclas; fechar_jogo' EXIT
            "$1"
        )
        r=$?
        [ $r -eq 3 ] || return $r
        echo "note: game $tentativa lost before the checks of '$1' were done"
    done
    echo "FAIL: '$1' lost five times before its checks were done" >&2
    return 1
}

# === First run: menu, focus, paddle.
primeira() {
    iniciar_jogo
    ok "window 'Quadrilo' 640x480 shows the menu"

    # Escape and Return held while xeyes has the focus neither end the game
    # nor start play. The menu does not move, so only the time held tells
    # that frames went by.
    focar "$OUTRA" || falha "could not focus xeyes"
    xdotool keydown Escape keydown Return
    sleep 1 # about 60 frames
    xdotool keyup Return keyup Escape
    vivo || falha "Escape typed into another window ended the game in the menu"
    tela_mostra $MARCA_MENU || falha "Return typed into another window left the menu"
    ok "Escape and Return typed into another window are ignored in the menu"

    comecar
    ok "Return starts play: blue paddle at the bottom centre, three lives"

    # The digit keys paint the paddle; Left and Right move it to each end
    # of the play field and, held on, no further.
    segurar 2 cor_da_raquete 00ff00 || falha "2 did not make the paddle green"
    segurar 3 cor_da_raquete ffff00 || falha "3 did not make the paddle yellow"
    segurar 1 cor_da_raquete 0000ff || falha "1 did not make the paddle blue"
    ok "1 2 3 make the paddle blue, green, yellow"
    ate_o_fim Left 0 79
    ate_o_fim Right 240 319
    ok "Left and Right move the paddle to the field's edges and stop there"

    PERDER_CEDO=0
    sair
    ok "Escape during play ends the game with status 0"
}
ate_o_fim() {
    local tecla=$1 esq=$2 dir=$3
    xdotool keydown "$tecla"
    espera 10 raquete_em "$esq" "$dir" || {
        xdotool keyup "$tecla"
        falha "$tecla did not bring the paddle to x $esq..$dir: '$(raquete)'"
    }
    sleep 0.15 # some 9 frames more with the key held at the edge
    capturar
    xdotool keyup "$tecla"
    [ "$(raquete | cut -d' ' -f1-2)" = "$esq $dir" ] || falha "$tecla took the paddle past the edge: '$(raquete)'"
}

# === Second run: falling blocks, focus during play, losing.
segunda() {
    iniciar_jogo
    comecar

    # A block falls: its top edge goes down while its size stays that of one
    # block and its colour one of the three. Only one block at a time is
    # above the paddle's row unless captures are far apart, and then a new
    # block higher up takes over: a rise is not counted as a fall.
    L=0 A=0 E=0 C=0
    espera 10 bloco_inteiro || falha "no 32x32 block in the play field (last seen: ${L}x$A at $E,$C)"
    local cor anterior quedas=0 limite=$((SECONDS + 10))
    cor=$(pixel $((E + 16)) $((C + 16)))
    case $cor in 0000ff | 00ff00 | ffff00) ;; *) falha "block has colour $cor" ;; esac
    anterior=$C
    while [ $quedas -lt 3 ] && [ $SECONDS -lt $limite ]; do
        capturar
        read -r L A E C < <(blocos)
        [ "$L" -gt 0 ] || continue
        [ "$C" -gt "$anterior" ] && quedas=$((quedas + 1))
        anterior=$C
    done
    [ $quedas -ge 3 ] || falha "blocks were seen to fall only $quedas times in 10 s"
    ok "a $cor block falls down the play field"

    # Escape and Left typed into xeyes during play, where the falling blocks
    # show that frames go by, neither end the game nor move the paddle.
    focar "$OUTRA" || falha "could not focus xeyes"
    xdotool keydown Escape keydown Left
    VISTOS=""
    local quadros_passaram=0
    espera 10 mudou && espera 10 mudou && quadros_passaram=1
    xdotool keyup Left keyup Escape
    [ $quadros_passaram = 1 ] || falha "the play field did not change while xeyes had the focus"
    vivo || falha "Escape typed into another window ended the game during play"
    capturar
    [ "$(raquete | cut -d' ' -f1-2)" = "120 199" ] ||
        falha "Left typed into another window moved the paddle: '$(raquete)'"
    focar "$JANELA" || falha "could not focus the game window"
    ok "Escape and Left typed into another window are ignored during play"

    # The paddle stands still at the centre and lets most blocks pass; each
    # miss takes one life, and the third one shows the lost screen.
    PERDER_CEDO=0
    espera 45 tela_mostra $MARCA_PERDEU || falha "no lost screen after 45 s of missed blocks (lives: $VIDAS_VISTAS)"
    vivo || falha "the game ended by itself"
    [ $SALTOS -gt 0 ] || [ "$VIDAS_VISTAS" = "3 2 1" ] ||
        falha "lives went $VIDAS_VISTAS before the lost screen, not 3 2 1"
    ok "missed blocks take the lives ($VIDAS_VISTAS, $SALTOS unseen steps), then the lost screen shows"

    sair
    ok "Escape on the lost screen ends the game with status 0"
}
bloco_inteiro() { capturar && read -r L A E C < <(blocos) && [ "$L $A" = "32 32" ] && [ "$C" -lt 300 ]; }
# True once the play field differs from the one seen before.
mudou() {
    vivo || falha "Escape typed into another window ended the game during play"
    capturar || return 1
    local b
    b=$(blocos)
    case $b in 0\ *) return 1 ;; esac
    local antes=$VISTOS
    VISTOS=$b
    [ -n "$antes" ] && [ "$b" != "$antes" ]
}

rodada primeira || exit 1
rodada segunda || exit 1
