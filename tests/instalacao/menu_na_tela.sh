#!/usr/bin/env bash
# Starts the game the way a player would and watches it on a private X server:
# its window must show the menu image, wear the icon, and the game must end
# with status 0 when Escape is held.
#
#   menu_na_tela.sh [--sem-icone] MENU_PNG ICONE_PNG DIR COMMAND [ARG...]
#
# COMMAND runs with DIR as its working directory. MENU_PNG is the image the
# window must show, ICONE_PNG the icon it must wear; with --sem-icone the
# window must wear none.
set -euo pipefail

sem_icone=false
if [ "${1:-}" = --sem-icone ]; then
    sem_icone=true
    shift
fi
menu=$1 icone=$2 dir=$3
shift 3

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

tmp=$(mktemp -d)
xvfb_pid="" jogo_pid=""
limpar() {
    [ -z "$jogo_pid" ] || kill "$jogo_pid" 2>/dev/null || true
    # Wait for the server to go: a dying server removes its socket, and
    # would take the next server's with it if that one got the same number.
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap limpar EXIT

# A server of our own: held keys and focus are per server, so other tests
# running at the same time cannot steal them. -displayfd picks a free display;
# -noreset keeps the server from resetting, and refusing the game for a moment,
# each time its last client (xdpyinfo below) leaves.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
[ -s "$tmp/display" ] || falha "Xvfb did not start"
DISPLAY=":$(head -n1 "$tmp/display")"
export DISPLAY
for _ in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
done
xdpyinfo >/dev/null 2>&1 || falha "cannot reach Xvfb on $DISPLAY"

(cd "$dir" && exec "$@") &
jogo_pid=$!

vivo() { kill -0 "$jogo_pid" 2>/dev/null; }

janela=""
for _ in $(seq 300); do
    if ! vivo; then
        status=0
        wait "$jogo_pid" || status=$?
        jogo_pid=""
        falha "the game ended with status $status before its window opened on $DISPLAY"
    fi
    janela=$(xdotool search --name '^Quadrilo$' 2>/dev/null | head -n1) && [ -n "$janela" ] && break
    sleep 0.1
done
[ -n "$janela" ] || falha "no window titled Quadrilo"

eval "$(xdotool getwindowgeometry --shell "$janela")"
if [ "$WIDTH" != 640 ] || [ "$HEIGHT" != 480 ]; then
    falha "window is ${WIDTH}x$HEIGHT, not 640x480"
fi

# The menu is drawn unscaled from the window's corner, so the window's
# pixels are the image's. Frames keep coming, so look a few times.
diferentes=""
for _ in $(seq 50); do
    xwd -root -silent | /usr/bin/convert xwd:- -crop "640x480+$X+$Y" +repage "$tmp/tela.png"
    diferentes=$(/usr/bin/compare -metric AE -fuzz 2% "$tmp/tela.png" "$menu" null: 2>&1 || true)
    [ "$diferentes" = 0 ] && break
    sleep 0.2
done
[ "$diferentes" = 0 ] || falha "the window does not show $menu ($diferentes pixels differ)"
echo "menu on screen at +$X+$Y"

# _NET_WM_ICON holds width, height, then one ARGB number per pixel.
icone_da_janela=$(xprop -id "$janela" -notype -f _NET_WM_ICON 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = //p' | tr -d ' ')
if $sem_icone; then
    [ -z "$icone_da_janela" ] || falha "the window wears an icon though none is installed"
    echo "no icon, as expected"
else
    lados=$(/usr/bin/identify -format '%w,%h' "$icone")
    esperado=$(/usr/bin/convert "$icone" -depth 8 rgba:- | od -An -v -tu1 |
        awk -v lados="$lados" 'BEGIN { printf "%s", lados }
            { for (i = 1; i <= NF; i++) b[n++] = $i }
            END { for (p = 0; p < n; p += 4) printf ",%.0f", b[p + 3] * 16777216 + b[p] * 65536 + b[p + 1] * 256 + b[p + 2] }')
    [ -n "$icone_da_janela" ] || falha "the window wears no icon"
    [ "$icone_da_janela" = "$esperado" ] || falha "the window's icon is not $icone"
    echo "window icon is $icone ($lados)"
fi

# The game reads keys only while its window has the focus.
xdotool windowfocus --sync "$janela"
xdotool keydown Escape
for _ in $(seq 100); do
    vivo || break
    sleep 0.1
done
xdotool keyup Escape
vivo && falha "the game is still running after Escape"
status=0
wait "$jogo_pid" || status=$?
jogo_pid=""
[ "$status" = 0 ] || falha "the game ended with status $status after Escape"
echo "Escape ended the game with status 0"
