#!/usr/bin/env bash
# A private X server for one run of ctest without a display: the harness's
# own (palco_servidor), kept by a shell in the background until the process
# that ran this script (ctest) ends, however it ends. Prints the display's
# name and the harness's scratch folder. See tests/tela_privada.cmake.
set -euo pipefail
dono=$PPID
resposta=$(mktemp -u)
mkfifo "$resposta"
# A shell in the background ignores Ctrl-C: it goes when ctest goes, and its
# EXIT trap (palco_encerrar) ends the server and clears the folder.
(
    . "$(dirname "$0")/../palco/palco.sh"
    if ! palco_servidor; then
        echo >"$resposta"
        exit 1
    fi
    echo "$DISPLAY $PALCO_TMP" >"$resposta"
    tail --pid="$dono" -f /dev/null
) </dev/null >/dev/null 2>&1 &
read -r linha <"$resposta"
rm -f "$resposta"
[ -n "$linha" ] || { echo "Xvfb did not start" >&2; exit 1; }
echo "$linha"
