# The gamepad's figures on the real game, with palco's stand-in pad
# (palco/controle_falso.cpp), sourced by script/bench, whose server and
# driver they use; `controle_tabelas BUILD_DIR` prints them:
# - latency: a button pressed on the pad (A and Y by turns, each held until
#   the paddle shows its colour), from the moment the record is written to
#   the moment SFML reads it (the stand-in notes its reads), and from then to
#   the harness's first reading that shows the new colour (the harness reads
#   every 6 ms or so, so this is an upper bound of the frame's own delay);
# - cost: the game in play with a pad plugged in and without one, each beside
#   the floor with the game's pacer over the same interval (bench/medir.cpp,
#   the bot playing with the keyboard; the pad stays plugged in and idle).

controle_atraso() {
    local jogo vezes=${QUADRILO_BENCH_VEZES:-60}
    jogo=$(realpath "$1")/quadrilo
    palco_controle || return 1
    local dir=$QUADRILO_CONTROLE_FALSO
    palco controle ligar >/dev/null || return 1
    : >"$dir/lidos"
    palco_telas "$PALCO_TMP/controle-cwd" >/dev/null
    palco_jogo "$PALCO_TMP/controle-cwd" "$jogo" || return 1
    # The window may show black until the menu is first drawn in it: Start
    # waits for the menu, or black would pass for play.
    palco_tela_mostra $MARCA_MENU 30 || return 1
    palco focar
    palco controle apertar start && palco espera 20 pixel 620 20 = 000000 || return 1
    palco controle soltar start
    local k botao cor t0 t1 escritos=()
    : >"$PALCO_TMP/vistos"
    for ((k = 0; k < vezes; k++)); do
        if ((k % 2 == 0)); then botao=a cor=00ff00; else botao=y cor=ffff00; fi
        palco controle apertar $botao || return 1
        t0=$RESPOSTA
        palco espera 2 raquete = "* * $cor" || { echo "| $botao not seen: $RESPOSTA |"; return 1; }
        palco relogio
        t1=$RESPOSTA
        echo "$t0 $t1" >>"$PALCO_TMP/vistos"
        palco controle soltar $botao
        # Let go for a few frames, so that each press is a press.
        palco espera 1 pixel 620 20 = 000000 >/dev/null
    done
    palco_fechar_jogo
    palco controle desligar >/dev/null
    # For each press: the first read at or after its writing.
    awk 'NR == FNR { lidos[++n] = $2; next }
         { t0 = $1; t1 = $2; for (i = 1; i <= n && lidos[i] < t0; i++); if (i > n) next
           a = (lidos[i] - t0) / 1000; v = (t1 - lidos[i]) / 1000; tot = (t1 - t0) / 1000
           print a, v, tot }' "$dir/lidos" "$PALCO_TMP/vistos" >"$PALCO_TMP/atrasos"
    echo "| stage (ms, $(wc -l <"$PALCO_TMP/atrasos") presses) | median | p90 | worst |"
    echo "|---|---|---|---|"
    local col nome
    for col in 1 2 3; do
        case $col in
        1) nome="written → SFML reads it" ;;
        2) nome="SFML reads it → harness sees the frame" ;;
        3) nome="written → harness sees the frame" ;;
        esac
        cut -d' ' -f$col "$PALCO_TMP/atrasos" | sort -g | awk -v nome="$nome" '
            { v[NR] = $1 } END { printf "| %s | %.1f | %.1f | %.1f |\n", nome, v[int((NR + 1) / 2)], v[int(NR * 0.9 + 0.5)], v[NR] }'
    done
}

controle_custo() {
    local b=$1 jogo=$1/quadrilo segundos=${QUADRILO_BENCH_SEGUNDOS:-60} relogio=$QUADRILO_RELOGIO_SO pad
    pad=$(dirname "$(palco_binario)")/libquadrilo_controle_falso.so
    palco controle ligar >/dev/null || return 1
    echo "| program | mean fps | drift ms/min | p50 ms | p99 ms | max ms | frames > 20 ms | CPU % of a core | peak RSS MiB | frames | note |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|"
    local caso
    for caso in "pad plugged in" "no pad"; do
        local programa="env LD_PRELOAD=$relogio:$pad $jogo"
        [ "$caso" = "pad plugged in" ] || programa="env LD_PRELOAD=$relogio QUADRILO_CONTROLE_FALSO= $jogo"
        "$b/bench/quadrilo_medir" ritmo "$segundos" 90 "$b/palco/quadrilo_robo" "game, $caso=$programa" \
            "floor, Ritmo=$b/bench/quadrilo_piso ritmo 1400 0" 2> >(grep -v -e 'vertical sync' -e 'no audio device' >&2)
    done
    palco controle desligar >/dev/null
}

controle_tabelas() {
    echo "### Gamepad: from a press on the stand-in pad to the frame that shows it"
    echo
    controle_atraso "$1"
    echo
    echo "### Gamepad: the game in play with a pad plugged in and without, each beside the floor (load average at start: $(cut -d' ' -f1-3 /proc/loadavg))"
    echo
    controle_custo "$1"
}
