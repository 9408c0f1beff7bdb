#!/usr/bin/env bash
# A private X server for one run of ctest without a display: starts Xvfb on
# a free display, waits until it answers, and prints the display's name and a
# scratch folder that goes with it. Both end when the process that ran this
# script (ctest) ends, however it ends. See tests/tela_privada.cmake.
set -euo pipefail
dono=$PPID
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${PALCO_TELA:-1280x1024}x24" -nolisten tcp -noreset \
    3>"$tmp/display" 2>"$tmp/xvfb.err" </dev/null >/dev/null &
xvfb=$!
# When ctest goes, so does the server. tail --pid wakes once a second;
# Ctrl-C reaches the server itself, and the watcher still clears the folder.
(
    trap '' INT HUP
    tail --pid="$dono" -f /dev/null
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
) </dev/null >/dev/null 2>&1 &
for _ in $(seq 400); do
    [ -s "$tmp/display" ] && break
    sleep 0.05
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start: $(cat "$tmp/xvfb.err")" >&2; exit 1; }
tela=":$(tr -dc 0-9 <"$tmp/display")"
for _ in $(seq 400); do
    if DISPLAY=$tela xdpyinfo >/dev/null 2>&1; then
        echo "$tela $tmp"
        exit 0
    fi
    sleep 0.05
done
echo "Xvfb on $tela does not answer" >&2
exit 1
