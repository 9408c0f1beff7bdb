#!/usr/bin/env bash
# The real game with each of its three images missing, empty, truncated, not
# an image at all, smaller (100 x 50) and larger (3000 x 2000) than the
# window: it starts, shows what it can (black where an image is unusable, a
# small or large image unscaled from the top-left corner), plays, and ends
# with status 0 on Escape. Every case has an X server of its own, since held
# keys belong to the server, so the cases run side by side.
#   imagens.sh QUADRILO_BINARY [CASE...]     a case is IMAGE:KIND, e.g. menu:vazia
set -uo pipefail
jogo=$(realpath "$1")
shift
export PATH=/usr/bin:$PATH # the real convert, not a stand-in earlier on the PATH

imagens=(menu game_over game_win)
tipos=(ausente vazia truncada nao_imagem pequena grande)
declare -A cor=([menu]=FF00FF [game_over]=00FFFF [game_win]=FF8000)
OUTRA=202080 # the right half of the large images

# The pixels looked at, as x,y. The last is the lowest life marker, red all
# through play while a screen image covers it.
pontos=(5,5 99,49 100,5 5,50 634,5 634,474 320,240 5,474 588,418)
QUALQUER='[0-9A-F]{6}'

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

# The window's pixels at the points, with the paddle's right end added.
amostrar() {
    local formato="" p
    for p in "${pontos[@]}" 280,460; do formato="$formato%[hex:u.p{$p}] "; done
    timeout 20 xwd -id "$janela" -silent 2>/dev/null | timeout 20 convert xwd:- -format "$formato" info: 2>/dev/null
}

# Waits until the pixels match the pattern (space-separated regexes).
esperar_tela() {
    local padrao=$1 limite=$2 o="" t
    for ((t = 0; t < limite * 5; t++)); do
        o=$(amostrar)
        [[ "$o" =~ ^${padrao// /\ }\ ?$ ]] && return 0
        sleep 0.2
    done
    echo "timed out waiting for: $padrao" >&2
    echo "                   saw: $o" >&2
    return 1
}

# The three images of a case: good ones, then the one under test spoilt.
preparar() {
    local dir=$1 imagem=$2 tipo=$3 i
    mkdir -p "$dir/lib"
    for i in "${imagens[@]}"; do convert -size 640x480 "xc:#${cor[$i]}" "$dir/lib/$i.png"; done
    local f="$dir/lib/$imagem.png" c="#${cor[$imagem]}"
    case $tipo in
    ausente) rm "$f" ;;
    vazia) : >"$f" ;;
    truncada) head -c "$(($(stat -c %s "$f") / 2))" "$f" >"$f.meio" && mv "$f.meio" "$f" ;;
    nao_imagem) echo "this is no picture" >"$f" ;;
    pequena) convert -size 100x50 "xc:$c" "$f" ;;
    grande) convert -size 3000x2000 xc:white -size 320x480 "xc:$c" -geometry +0+0 -composite \
        "xc:#$OUTRA" -geometry +320+0 -composite "$f" ;;
    esac
}

# A private X server on a free display, answering when this returns; sets
# xvfb (its pid) and DISPLAY. The display is ours once its lock file names our
# Xvfb. A socket alone is no sign that the server answers yet, so a client
# asks; -noreset keeps that client's leaving from resetting the server just
# as the game connects.
iniciar_xvfb() {
    local n t tentativa
    for tentativa in 1 2 3 4 5 6 7 8; do
        n=$((400 + RANDOM % 500))
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        for ((t = 0; t < 200; t++)); do
            kill -0 "$xvfb" 2>/dev/null || break
            if [ "$(tr -dc 0-9 2>/dev/null <"/tmp/.X$n-lock")" = "$xvfb" ] &&
                xdpyinfo -display ":$n" >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb" 2>/dev/null
        wait "$xvfb" 2>/dev/null
    done
    return 1
}

# In a sanitizer build a leak makes the game exit with SAIDA_LSAN after its
# report. Mesa's software GL driver keeps a few allocations to the end and is
# unloaded when the window closes, so its frames show as "<unknown module>"
# and no suppression can name them. Such a report passes only when nothing
# else went wrong and every frame above the allocator is unnamed: the game and
# SFML stay loaded to the end, so a leak of theirs always shows named frames.
SAIDA_LSAN=23
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=$SAIDA_LSAN"
so_vaza_o_driver() {
    local saida=$1
    grep -q 'ERROR: LeakSanitizer' "$saida" || return 1
    grep -qE 'ERROR: AddressSanitizer|runtime error' "$saida" && return 1
    ! grep -E '^ +#[1-9][0-9]* ' "$saida" | grep -qv '<unknown module>'
}

caso() {
    local imagem=${1%%:*} tipo=${1##*:}
    local dir
    dir=$(mktemp -d)
    preparar "$dir" "$imagem" "$tipo"
    local t xvfb=""
    iniciar_xvfb || { echo "FAIL $1: no X server"; return 1; }
    (cd "$dir" && exec "$jogo") >"$dir/saida" 2>&1 &
    local pid=$!
    local erro="" menu over=""
    janela=""
    for ((t = 0; t < 300; t++)); do
        janela=$(xdotool search --name Quadrilo 2>/dev/null | head -1)
        [ -n "$janela" ] && break
        sleep 0.1
    done
    [ -n "$janela" ] || erro="no window"

    menu=$(esperado boa "${cor[menu]}")
    [ "$imagem" = menu ] && menu=$(esperado "$tipo" "${cor[menu]}")
    [ -z "$erro" ] && ! esperar_tela "$menu $QUALQUER" 30 && erro="menu screen"

    xdotool keydown Return && sleep 0.3 && xdotool keyup Return
    # Playing: the life marker is up.
    local jogando="$QUALQUER $QUALQUER $QUALQUER $QUALQUER $QUALQUER $QUALQUER $QUALQUER $QUALQUER FF0000"
    [ -z "$erro" ] && ! esperar_tela "$jogando $QUALQUER" 30 && erro="play did not start"

    if [ -z "$erro" ] && [ "$imagem" = game_over ]; then
        # At the left end the paddle lets most blocks by: three misses lose.
        xdotool keydown Left
        over=$(esperado "$tipo" "${cor[game_over]}")
        esperar_tela "$over $QUALQUER" 120 || erro="lost screen"
        xdotool keyup Left
    elif [ -z "$erro" ]; then
        xdotool keydown Right && sleep 0.8 && xdotool keyup Right
        esperar_tela "$jogando 0000FF" 30 || erro="the paddle did not reach the right end"
    fi

    xdotool keydown Escape
    local status=""
    for ((t = 0; t < 300; t++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        erro="$erro; still running after Escape"
        kill "$pid"
    fi
    wait "$pid"
    status=$?
    xdotool keyup Escape
    if [ "$status" -eq "$SAIDA_LSAN" ] && so_vaza_o_driver "$dir/saida"; then
        status=0
    fi
    [ "$status" -eq 0 ] || erro="$erro; exit status $status"
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null
    if [ -n "$erro" ]; then
        echo "FAIL $imagem:$tipo: $erro"
        sed 's/^/    game: /' "$dir/saida" | head -20
    else
        echo "ok   $imagem:$tipo"
    fi
    rm -rf "$dir"
    [ -z "$erro" ]
}

if [ $# -eq 0 ]; then
    for i in "${imagens[@]}"; do for t in "${tipos[@]}"; do set -- "$@" "$i:$t"; done; done
fi
saidas=$(mktemp -d)
# Six at a time: each game idles most of its frame.
k=0
for c in "$@"; do
    while [ "$(jobs -rp | wc -l)" -ge 6 ]; do wait -n; done
    caso "$c" >"$saidas/$k" 2>&1 &
    k=$((k + 1))
done
wait
cat "$saidas"/* | sort
# A case that died without a verdict fails too.
[ "$(cat "$saidas"/* | grep -c '^ok ')" -eq $# ]
status=$?
rm -rf "$saidas"
exit $status
