#!/usr/bin/env bash
# The real game with each of its three images missing, empty, truncated, not
# an image at all, smaller (100 x 50) and larger (3000 x 2000) than the
# window: it starts, shows what it can (black where an image is unusable, a
# small or large image unscaled from the top-left corner), plays, and ends
# with status 0 on Escape. Every case has an X server of its own, since held
# keys belong to the server, so the cases run side by side.
#   imagens.sh QUADRILO_BINARY [CASE...]     a case is IMAGE:KIND, e.g. menu:vazia
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"
jogo=$(realpath "$1")
shift

imagens=(menu game_over game_win)
tipos=(ausente vazia truncada nao_imagem pequena grande)
declare -A cor=([menu]=ff00ff [game_over]=00ffff [game_win]=ff8000)
OUTRA=202080 # the right half of the large images

# The pixels looked at. The last is the lowest life marker, red all through
# play while a screen image covers it.
pontos="5,5 99,49 100,5 5,50 634,5 634,474 320,240 5,474 588,418"

# What those pixels must show for a screen whose image is of this kind.
esperado() {
    local tipo=$1 c=$2
    case $tipo in
    boa) echo "$c $c $c $c $c $c $c $c $c" ;;
    pequena) echo "$c $c 000000 000000 000000 000000 000000 000000 000000" ;;
    grande) echo "$c $c $c $c $OUTRA $OUTRA $OUTRA $c $OUTRA" ;;
    *) echo "000000 000000 000000 000000 000000 000000 000000 000000 000000" ;;
    esac
}

# The three images of a case: good ones, then the one under test spoilt.
preparar() {
    local dir=$1 imagem=$2 tipo=$3 i
    mkdir -p "$dir/lib"
    for i in "${imagens[@]}"; do palco imagem "$dir/lib/$i.png" 640 480 "${cor[$i]}" || return 1; done
    local f="$dir/lib/$imagem.png" c=${cor[$imagem]}
    case $tipo in
    ausente) rm "$f" ;;
    vazia) : >"$f" ;;
    truncada) head -c "$(($(stat -c %s "$f") / 2))" "$f" >"$f.meio" && mv "$f.meio" "$f" ;;
    nao_imagem) echo "this is no picture" >"$f" ;;
    pequena) palco imagem "$f" 100 50 "$c" ;;
    grande) palco imagem "$f" 3000 2000 ffffff 0 0 320 480 "$c" 320 0 320 480 "$OUTRA" ;;
    esac
}

# Waits until the pixels, with the paddle's right end after them, match.
esperar_tela() {
    palco espera "$2" pixels $pontos 280,460 = "$1" && return 0
    echo "timed out waiting for: $1" >&2
    echo "                   saw: $RESPOSTA" >&2
    return 1
}

caso() {
    local imagem=${1%%:*} tipo=${1##*:}
    palco_servidor && palco_abrir || { echo "FAIL $1: no X server"; return 1; }
    local dir=$PALCO_TMP/jogo erro=""
    preparar "$dir" "$imagem" "$tipo" || { echo "FAIL $1: could not make the images"; return 1; }
    palco_jogo "$dir" "$jogo" || erro="no window"
    palco focar

    local menu
    menu=$(esperado boa "${cor[menu]}")
    [ "$imagem" = menu ] && menu=$(esperado "$tipo" "${cor[menu]}")
    [ -z "$erro" ] && ! esperar_tela "$menu *" 30 && erro="menu screen"

    # Playing: the life marker is up.
    local jogando="* * * * * * * * ff0000"
    [ -z "$erro" ] && palco apertar Return && ! esperar_tela "$jogando *" 30 && erro="play did not start"
    palco soltar Return

    if [ -z "$erro" ] && [ "$imagem" = game_over ]; then
        # At the left end the paddle lets most blocks by: three misses lose.
        palco apertar Left
        esperar_tela "$(esperado "$tipo" "${cor[game_over]}") *" 120 || erro="lost screen"
        palco soltar Left
    elif [ -z "$erro" ]; then
        palco apertar Right
        esperar_tela "$jogando 0000ff" 30 || erro="the paddle did not reach the right end"
        palco soltar Right
    fi

    if [ -z "$erro" ]; then
        palco_sair || erro="still running after Escape"
        [ "${SAIDA:-1}" -eq 0 ] || erro="exit status $SAIDA"
    fi
    if [ -n "$erro" ]; then
        echo "FAIL $imagem:$tipo: $erro"
        sed 's/^/    game: /' "$PALCO_TMP/jogo.err" | head -20
    else
        echo "ok   $imagem:$tipo"
    fi
    [ -z "$erro" ]
}

if [ $# -eq 0 ]; then
    for i in "${imagens[@]}"; do for t in "${tipos[@]}"; do set -- "$@" "$i:$t"; done; done
fi
saidas=$(mktemp -d)
trap 'rm -rf "$saidas"' EXIT
# Six at a time: each game idles most of its frame.
k=0
for c in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
    (caso "$c") >"$saidas/$k" 2>&1 &
    k=$((k + 1))
done
wait
cat "$saidas"/* | sort
# A case that died without a verdict fails too.
[ "$(cat "$saidas"/* | grep -c '^ok ')" -eq $# ]
