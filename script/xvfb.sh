# Sourced by the scripts: gives them a private X server when none is set.
#   usar_xvfb   starts Xvfb on a free display, exports DISPLAY once the server
#               answers, and stops it on exit
usar_xvfb() {
    [ -n "${DISPLAY:-}" ] && return 0
    local numero
    numero=$(mktemp)
    # -displayfd: the server picks a free display and writes its number once
    # it listens. -noreset: a server that resets when its last client leaves
    # turns away the next one that connects at that moment.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numero" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    local t
    for t in $(seq 200); do
        [ -s "$numero" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(tr -dc 0-9 <"$numero")"
    rm -f "$numero"
    # Listening is not answering yet: ask until it does.
    for t in $(seq 200); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}
