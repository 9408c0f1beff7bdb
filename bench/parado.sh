#!/usr/bin/env bash
# The bot of the still screens, for `medir ritmo`: brings the game's window
# to the screen asked for, says "cheio" when the measurement may start, and
# stands by until it is stopped.
#   bench/parado.sh menu|perdeu [cheia]
# perdeu: Return starts play and the paddle, left alone, lets the blocks
# fall until the lost screen shows. cheia: then F11, full screen.
set -uo pipefail
. "$(dirname "$0")/../palco/palco.sh"
tela=$1 cheia=${2:-}
nota="vidas: still $tela${cheia:+, full screen}"
trap 'echo "$nota"; exit 0' TERM

palco_abrir || exit 1
palco janela Quadrilo 60 || { echo "vidas: no window: $RESPOSTA"; exit 1; }
palco focar || exit 1
if [ "$tela" = perdeu ]; then
    palco_segurar Return espera 10 vidas = 3 || { nota="vidas: play did not start"; }
    palco espera 300 vidas = 0 || nota="vidas: the game was not lost: $RESPOSTA"
fi
if [ -n "$cheia" ]; then
    read -r largura altura < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    palco_segurar F11 janela Quadrilo 10 "$largura" "$altura" || nota="vidas: F11 did not fill the screen"
fi
echo cheio
while :; do sleep 1; done
