#!/usr/bin/env bash
# The bot of the still screens, for `medir ritmo`: brings the game's window
# to the screen asked for, says "cheio" when the measurement may start, and
# stands by until it is stopped.
#   bench/parado.sh menu|perdeu|pausa [cheia]
# perdeu: Return starts play and the paddle, left alone, lets the blocks
# fall until the lost screen shows. pausa: Return starts play, and once the
# first block is on the field P pauses it, until the paused screen shows.
# cheia: then F11, full screen.
set -uo pipefail
. "$(dirname "$0")/../palco/palco.sh"
tela=$1 cheia=${2:-}
nota="vidas: still $tela${cheia:+, full screen}"
trap 'echo "$nota"; exit 0' TERM

palco_abrir || exit 1
palco janela Quadrilo 60 || { echo "vidas: no window: $RESPOSTA"; exit 1; }
palco focar || exit 1
# The keys 1, 2 and 3 on the paused screen's panel, in the field's
# coordinates, clear of their labels and borders: no falling block shows
# those three colours side by side.
painel=(pixels "129,176" "171,176" "213,176" "=" 0000ff 00ff00 ffff00)
if [ "$tela" = perdeu ] || [ "$tela" = pausa ]; then
    palco_segurar Return espera 10 vidas = 3 || { nota="vidas: play did not start"; }
fi
if [ "$tela" = perdeu ]; then
    palco espera 300 vidas = 0 || nota="vidas: the game was not lost: $RESPOSTA"
fi
if [ "$tela" = pausa ]; then
    palco muda 10 blocos || nota="vidas: no block fell: $RESPOSTA"
    # Focused again: a floor's window opening late may have taken the focus.
    palco focar && palco_segurar p espera 10 "${painel[@]}" || nota="vidas: play did not pause: $RESPOSTA"
fi
if [ -n "$cheia" ]; then
    read -r largura altura < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
    palco_segurar F11 janela Quadrilo 10 "$largura" "$altura" || nota="vidas: F11 did not fill the screen"
    if [ "$tela" = pausa ]; then
        # Drawn again in the new window: read in the field, letterboxed.
        if [ $((largura * 3)) -gt $((altura * 4)) ]; then
            l=$((altura * 4 / 3)) a=$altura
        else
            l=$largura a=$((largura * 3 / 4))
        fi
        palco enquadrar $(((largura - l) / 2)) $(((altura - a) / 2)) "$l" "$a" &&
            palco espera 10 "${painel[@]}" || nota="vidas: the paused screen did not show in full screen: $RESPOSTA"
    fi
fi
echo cheio
while :; do sleep 1; done
