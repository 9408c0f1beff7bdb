# The one harness for playing the real game on a private X server, sourced by
# the end-to-end tests and the scripts:
#
#   palco_servidor          a private Xvfb on a free display; DISPLAY is set
#                           once it answers; everything started here ends
#                           when the shell exits; PALCO_TMP is a scratch
#                           directory that goes with it; PALCO_TELA is the
#                           screen's size (1280x1024). With PALCO_COMPOSITOR
#                           sway or mutter, that Wayland compositor instead,
#                           headless, and DISPLAY its Xwayland's (as a user:
#                           sway will not run as root)
#   palco_abrir             the driver (palco.cpp) on that display, one
#                           connection for every key and every reading
#   palco COMMAND...        one command to the driver (see palco.cpp); the
#                           answer, less its "ok", is in RESPOSTA
#   palco_jogo DIR CMD...   starts the game in DIR (which holds lib/*.png) and
#                           waits for its window; JOGO is its pid, JX JY where
#                           the window is, its standard error goes to
#                           $PALCO_TMP/jogo.err; PALCO_ESPERA_JANELA seconds
#                           for the window (60)
#   palco_vivo              the game still runs
#   palco_sair              holds Escape until the game ends; SAIDA is its exit
#                           status (see palco_status)
#   palco_encerrar          ends the game, the driver and the server
#   palco_telas DIR         stand-in screens in DIR/lib, each with a square of
#                           its own colour (MARCA_MENU, MARCA_PERDEU,
#                           MARCA_VENCEU) at the field's top-right corner
#   palco_tela_mostra MARCA [SECONDS]
#                           waits until that screen is up
#   palco_rodada FUNCTION ARG...
#                           one run of a test in a subshell, played again
#                           (five times at most) while it exits 3: lost
#                           before its checks were done, why in
#                           $PALCO_TMP/perdeu
#   palco_falha NAME MESSAGE...
#                           a check failed: exit 3 for palco_rodada when the
#                           game was lost first (PERDER_CEDO=1), else FAIL,
#                           a capture kept, the game's stderr, exit 1
#   palco_segurar KEY COMMAND...
#                           holds the key while the driver's command runs
#                           (a wait, say), then lets it go
#   palco_guiar             one step of steering the paddle under the lowest
#                           falling block (an arrow held, in PALCO_SEGURADA,
#                           or none); palco_largar lets the arrow go
#   palco_captura WAV       the games started from now on play into WAV
#                           instead of a sound device (OpenAL Soft's wave
#                           writer, in real time), and the file's growth is
#                           noted against the wall clock
#   palco_ouvir             what the capture holds (palco/ouvido.cpp), in
#                           OUVIDO; `inicio` there is the wall-clock time of
#                           its first sample, as bash's EPOCHREALTIME
#   palco_controle          the games started from now on see a stand-in
#                           gamepad (palco/controle_falso.cpp), pulled out
#                           until the driver's "controle ligar"; the
#                           driver's "controle" commands play it
#   palco_capturado SEGUNDOS EPOCA
#                           waits until the capture holds the sound of that
#                           wall-clock moment
#
# Numbers are written with a point in whatever shell sources this, and in
# what it runs (LC_NUMERIC=C; the rest of the locale stays): the harness's
# programs write and read them so, and a locale with a decimal comma (pt_BR)
# would make EPOCHREALTIME "1797706599,246835", mawk read "0.25" as 0 and
# write 0,25, and sort -g and printf %f misread them. LC_ALL, which would
# override LC_NUMERIC, gives way to LANG with its value.
#
# The driver is $PALCO when set (the test build passes its own), or is built
# into build/palco.

if [ -n "${LC_ALL:-}" ]; then
    export LANG=$LC_ALL
    unset LC_ALL
fi
export LC_NUMERIC=C
PALCO_RAIZ=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PALCO_TMP=""
PALCO_XVFB=""
PALCO_GRUPO=""
JOGO=""

palco_encerrar() {
    palco_fechar_jogo
    if [ -n "${PALCO_PROC_PID:-}" ]; then
        palco soltar >/dev/null 2>&1 || true
        kill "$PALCO_PROC_PID" 2>/dev/null || true
        wait "$PALCO_PROC_PID" 2>/dev/null || true
    fi
    # A server that is going away still holds its display; waiting for it
    # keeps the next server from being handed the same number too soon.
    if [ -n "$PALCO_XVFB" ]; then
        kill "$PALCO_XVFB" 2>/dev/null || true
        wait "$PALCO_XVFB" 2>/dev/null || true
        PALCO_XVFB=""
    fi
    # A compositor is a group of processes (its Xwayland, mutter's D-Bus
    # daemon, the command that wrote the display down). The compositor goes
    # first, on its own, so that it takes its displays' sockets and lock
    # files away; then whatever is left of its session.
    if [ -n "$PALCO_GRUPO" ]; then
        local pid _
        pid=$(cat "$PALCO_TMP/compositor.pid" 2>/dev/null) || pid=$PALCO_GRUPO
        kill -TERM "$pid" 2>/dev/null || true
        for _ in $(seq 100); do
            [ -e "/proc/$pid" ] && [ "$(cut -d' ' -f3 "/proc/$pid/stat" 2>/dev/null)" != Z ] || break
            sleep 0.05
        done
        kill -TERM -- "-$PALCO_GRUPO" 2>/dev/null || true
        wait "$PALCO_GRUPO" 2>/dev/null || true
        PALCO_GRUPO=""
    fi
    [ -z "$PALCO_TMP" ] || rm -rf "$PALCO_TMP"
}

# Also in a subshell, which then has a server, a driver and a game of its own.
palco_servidor() {
    PALCO_TMP=$(mktemp -d)
    trap palco_encerrar EXIT
    PALCO_TELA=${PALCO_TELA:-1280x1024}
    case ${PALCO_COMPOSITOR:-} in
    "") palco_xvfb ;;
    sway | mutter) palco_compositor ;;
    *) echo "PALCO_COMPOSITOR=$PALCO_COMPOSITOR: not sway nor mutter" >&2 && false ;;
    esac || return 1
    export DISPLAY=":$(tr -dc 0-9 <"$PALCO_TMP/display")"
    # Where the driver keeps the stand-in gamepad, for palco_controle.
    export QUADRILO_CONTROLE_FALSO=$PALCO_TMP/controle
    # Listening is not answering yet: ask until it does.
    local _
    for _ in $(seq 400); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "the X server on $DISPLAY does not answer" >&2
    return 1
}
palco_xvfb() {
    # -displayfd: the server picks a free display itself and writes its
    # number once it listens. -noreset: a server resets whenever its last
    # client leaves, and turns away a client connecting just then.
    Xvfb -displayfd 3 -screen 0 "${PALCO_TELA}x24" -nolisten tcp -noreset 3>"$PALCO_TMP/display" 2>"$PALCO_TMP/xvfb.err" &
    PALCO_XVFB=$!
    palco_display_escrito || { echo "Xvfb did not start: $(cat "$PALCO_TMP/xvfb.err")" >&2; return 1; }
}
palco_display_escrito() {
    local _
    for _ in $(seq 400); do
        [ -s "$PALCO_TMP/display" ] && return 0
        sleep 0.05
    done
    return 1
}
# The compositor, headless, with one output of PALCO_TELA and Xwayland
# started with it. Each tells the programs it starts Xwayland's display (and
# mutter its Xauthority file): the first one writes them down. In a session
# of its own (setsid), so that palco_encerrar ends all of it.
palco_compositor() {
    local err=$PALCO_TMP/compositor.err
    export XDG_RUNTIME_DIR=$PALCO_TMP/xdg
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Written to a file that the compositor then renames: never read half
    # written.
    cat >"$PALCO_TMP/anotar.sh" <<EOF
echo "\${XAUTHORITY:-}" >"$PALCO_TMP/xauthority"
echo "\$DISPLAY" >"$PALCO_TMP/display.novo"
mv "$PALCO_TMP/display.novo" "$PALCO_TMP/display"
EOF
    case $PALCO_COMPOSITOR in
    sway)
        # A window keeps the size it asks for, as on a stacking desktop,
        # rather than its tile's: the checks play a 640 x 480 window.
        cat >"$PALCO_TMP/sway.conf" <<EOF
output HEADLESS-1 mode $PALCO_TELA
xwayland force
for_window [title="^Quadrilo\$"] floating enable
# A window given the focus through the window manager (palco focar) takes it.
focus_on_window_activation focus
exec sh $PALCO_TMP/anotar.sh
EOF
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
            setsid sway --config "$PALCO_TMP/sway.conf" >"$err" 2>&1 &
        ;;
    mutter)
        # mutter ends when the command it started does: this one stays. It
        # is mutter's child, and tells mutter's pid.
        setsid dbus-run-session -- mutter --headless --wayland --virtual-monitor "$PALCO_TELA" \
            -- sh -c "echo \$PPID >'$PALCO_TMP/compositor.pid'; . '$PALCO_TMP/anotar.sh'; exec sleep infinity" \
            >"$err" 2>&1 &
        ;;
    esac
    PALCO_GRUPO=$!
    palco_display_escrito || { echo "$PALCO_COMPOSITOR did not start Xwayland: $(tail -n 20 "$err")" >&2; return 1; }
    local xauth
    xauth=$(cat "$PALCO_TMP/xauthority")
    [ -z "$xauth" ] || export XAUTHORITY=$xauth
}

palco_binario() {
    if [ -n "${PALCO:-}" ]; then
        echo "$PALCO"
        return
    fi
    local b=$PALCO_RAIZ/build/palco
    # Several scripts may ask at once; one builds, the others wait.
    (
        flock 9
        { [ -f "$b/CMakeCache.txt" ] ||
            cmake -S "$PALCO_RAIZ" -B "$b" -DCMAKE_BUILD_TYPE=Release -DQUADRILO_TESTS=OFF -DQUADRILO_PALCO=ON; } &&
            cmake --build "$b" --target quadrilo_palco quadrilo_ouvido quadrilo_controle_falso -j"$(nproc)"
    ) 9>"$PALCO_RAIZ/build/.palco.lock" >"$PALCO_RAIZ/build/palco.log" 2>&1 || {
        cat "$PALCO_RAIZ/build/palco.log" >&2
        return 1
    }
    echo "$b/palco/quadrilo_palco"
}

palco_abrir() {
    local binario
    mkdir -p "$PALCO_RAIZ/build"
    binario=$(palco_binario) || { echo "could not build the harness" >&2; return 1; }
    coproc PALCO_PROC { exec "$binario"; }
    # Copies of the coprocess's pipes, which subshells keep (bash closes the
    # originals in them).
    exec {PALCO_ENTRADA}>&"${PALCO_PROC[1]}" {PALCO_SAIDA}<&"${PALCO_PROC[0]}"
    palco ping
}

palco() {
    local limite=30
    case $1 in
    espera | historico | muda | ritmo) limite=$((${2%.*} + 30)) ;;
    janela) limite=$((${3%.*} + 30)) ;;
    esac
    printf '%s\n' "$*" >&"$PALCO_ENTRADA" || return 2
    local linha
    IFS= read -r -t "$limite" linha <&"$PALCO_SAIDA" || { RESPOSTA="no answer to: $*"; return 2; }
    # Less the verdict: "ok" or "nao" (a wait that ran out); errors whole.
    case $linha in
    ok | nao) RESPOSTA="" ;;
    "ok "* | "nao "*) RESPOSTA=${linha#* } ;;
    *) RESPOSTA=$linha ;;
    esac
    [ "${linha%% *}" = ok ]
}

# The stand-in screens: a check knows which screen is up by the colour at
# (620, 20), without depending on the real art. The menu's dark grey fills
# the field, so it also shows where the field lies.
MARCA_MENU=ff00ff
MARCA_PERDEU=00ffff
MARCA_VENCEU=ff8000
palco_telas() {
    local tela nome marca fundo
    mkdir -p "$1/lib"
    for tela in menu:$MARCA_MENU:202020 game_over:$MARCA_PERDEU:000000 game_win:$MARCA_VENCEU:000000; do
        IFS=: read -r nome marca fundo <<<"$tela"
        palco imagem "$1/lib/$nome.png" 640 480 "$fundo" 576 0 64 64 "$marca" || return 1
    done
    palco imagem "$1/lib/icone.png" 64 64 ffffff
}
# palco_lugar NAME: where the paused panel's slot NAME (LUGAR_DAS_MARCAS,
# LUGAR_DO_SOM) lies on the field, "X Y", from lib/pausa.h: the panel's
# place plus the slot's, which script/imagens moves with the words.
palco_lugar() {
    local h=$PALCO_RAIZ/lib/pausa.h px py x y
    read -r px py < <(sed -n 's/.*LUGAR_DO_PAINEL(\([0-9]*\), \([0-9]*\)).*/\1 \2/p' "$h")
    read -r x y < <(sed -n "s/.*$1(\\([0-9]*\\), \\([0-9]*\\)).*/\\1 \\2/p" "$h")
    [ -n "$px" ] && [ -n "$x" ] || { RESPOSTA="lib/pausa.h has no $1"; return 1; }
    RESPOSTA="$((px + x)) $((py + y))"
}
# palco_falha NAME MESSAGE...: a test's check failed. Where the run set
# PERDER_CEDO=1 and the lost screen is up, the game was lost before the
# check was done: the message goes to $PALCO_TMP/perdeu and the run exits 3,
# for palco_rodada to play it again. Otherwise it says FAIL, keeps a capture
# of the window (NAME in the file's name) and any more files a test names in
# PALCO_GUARDAR, shows the game's standard error, and exits 1.
palco_falha() {
    local nome=$1
    shift
    if [ "${PERDER_CEDO:-0}" = 1 ] && palco pixel 620 20 && [ "$RESPOSTA" = $MARCA_PERDEU ]; then
        echo "$*" >"$PALCO_TMP/perdeu"
        exit 3
    fi
    echo "FAIL: $*" >&2
    local guarda
    guarda=$(mktemp -d "${TMPDIR:-/tmp}/quadrilo-$nome-XXXXXX")
    palco salvar "$guarda/janela.png" && echo "capture: $guarda/janela.png" >&2
    local f
    for f in ${PALCO_GUARDAR:-}; do
        [ ! -s "$f" ] || cp "$f" "$guarda/"
    done
    if [ -s "$PALCO_TMP/jogo.err" ]; then
        echo "--- game's stderr:" >&2
        cat "$PALCO_TMP/jogo.err" >&2
    fi
    exit 1
}
palco_tela_mostra() { palco espera "${2:-20}" pixel 620 20 = "$1"; }

# The game is random and blocks fall past the paddle from the start: a run
# that lost before its checks were done is bad luck, played again; the same
# check failing in every game is not.
palco_rodada() {
    local tentativa r
    for tentativa in 1 2 3 4 5; do
        (
            trap 'palco soltar; palco_fechar_jogo' EXIT
            "$@"
        )
        r=$?
        [ $r -eq 3 ] || return $r
        echo "note: game $tentativa was lost before the checks of '$1' were done; the last one: $(cat "$PALCO_TMP/perdeu" 2>/dev/null)"
    done
    echo "FAIL: $(cat "$PALCO_TMP/perdeu" 2>/dev/null) (five games, each lost while this check waited)" >&2
    return 1
}

# RESPOSTA stays the command's, not the release's.
palco_segurar() {
    local tecla=$1 r=0
    shift
    palco apertar "$tecla" || return 1
    palco "$@" || r=1
    local visto=$RESPOSTA
    palco soltar "$tecla"
    RESPOSTA=$visto
    return $r
}

# One step of steering, as palco/robo.cpp does: holds the arrow that brings
# the paddle's middle within 12 px of the lowest falling block (palco alvo),
# or none when it is there or nothing falls. PALCO_SEGURADA is the arrow held;
# palco_largar lets it go.
PALCO_SEGURADA=""
palco_guiar() {
    local quer="" alvo l r
    if palco alvo && alvo=$RESPOSTA && [ "$alvo" -ge 0 ] && palco raquete && [ "$RESPOSTA" != nenhuma ]; then
        read -r l r _ <<<"$RESPOSTA"
        if [ "$alvo" -lt $(((l + r) / 2 - 12)) ]; then
            quer=Left
        elif [ "$alvo" -gt $(((l + r) / 2 + 12)) ]; then
            quer=Right
        fi
    fi
    if [ "$quer" != "$PALCO_SEGURADA" ]; then
        palco_largar
        [ -z "$quer" ] || palco apertar "$quer"
        PALCO_SEGURADA=$quer
    fi
}
palco_largar() {
    [ -z "$PALCO_SEGURADA" ] || palco soltar "$PALCO_SEGURADA"
    PALCO_SEGURADA=""
}

palco_jogo() {
    local dir=$1
    shift
    (cd "$dir" && exec env ${PALCO_PRELOAD:+LD_PRELOAD="$PALCO_PRELOAD"} "$@") 2>"$PALCO_TMP/jogo.err" &
    JOGO=$!
    palco janela Quadrilo "${PALCO_ESPERA_JANELA:-60}" || return 1
    local _id
    read -r _id JX JY JL JA <<<"$RESPOSTA"
}

# Running, and not a zombie waiting to be reaped.
palco_vivo() {
    local estado
    [ -n "$JOGO" ] && read -r _ _ estado _ 2>/dev/null <"/proc/$JOGO/stat" && [ "$estado" != Z ]
}

palco_fechar_jogo() {
    [ -n "$JOGO" ] || return 0
    kill "$JOGO" 2>/dev/null || true
    wait "$JOGO" 2>/dev/null || true
    JOGO=""
}

# palco_sair [SECONDS]: Escape, with the game focused, until it ends.
palco_sair() {
    # Where each library sits, for reading a leak report after the exit.
    cp "/proc/$JOGO/maps" "$PALCO_TMP/maps" 2>/dev/null
    palco focar && palco apertar Escape || return 1
    local limite=$((SECONDS + ${1:-30}))
    while palco_vivo && [ $SECONDS -lt $limite ]; do sleep 0.02; done
    palco soltar Escape
    palco_vivo && return 1
    SAIDA=0
    wait "$JOGO" || SAIDA=$?
    JOGO=""
    palco_status
}

# Under the sanitizers a leak makes the game exit with PALCO_SAIDA_LSAN after
# its report. Mesa's software GL driver keeps two records that point at each
# other (two indirect leaks of 56 bytes, and no direct one) and is unloaded
# when the window closes, so its frames show as "<unknown module>", or under
# the name of whichever library the symbolizer finds below the address, and
# no suppression can name them; the driver is built without frame pointers,
# so now and then the unwinder strays from it into libc and stops there. Such
# a report counts as status 0 only when nothing else went wrong, no leak is
# direct, and every frame of every leak above the allocator lies in a driver
# mapped from a dri/ directory while the game ran, or in libc. The game and
# SFML stay loaded to the end, so a leak of theirs always shows their named
# frames and fails.
PALCO_SAIDA_LSAN=23
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}exitcode=$PALCO_SAIDA_LSAN"
palco_status() {
    [ "$SAIDA" -eq "$PALCO_SAIDA_LSAN" ] && palco_so_vaza_o_driver && SAIDA=0
    return 0
}
palco_so_vaza_o_driver() {
    local err=$PALCO_TMP/jogo.err n=0 num endereco resto caminho
    grep -q 'ERROR: LeakSanitizer' "$err" || return 1
    grep -qE 'ERROR: AddressSanitizer|runtime error|^Direct leak' "$err" && return 1
    while read -r num endereco resto; do
        [ "$num" = "#0" ] && continue
        # Where the frame was while the game ran: once the driver is gone
        # the symbolizer may name whichever library lies below its address.
        caminho=$(palco_modulo_de "$endereco")
        case $caminho:$resto in
        */dri/*:*) ;;
        *:"(/"*"/libc.so."*) ;;
        *) return 1 ;;
        esac
        n=$((n + 1))
    done < <(awk '/^(Direct|Indirect) leak of/ { dentro = 1; next }
                  dentro && $1 ~ /^#[0-9]+$/ { print; next }
                  { dentro = 0 }' "$err")
    [ $n -gt 0 ]
}
# palco_modulo_de ADDRESS: the file mapped there while the game ran.
palco_modulo_de() {
    local a=$(($1)) faixa caminho
    while read -r faixa _ _ _ _ caminho; do
        if [ "$a" -ge $((16#${faixa%-*})) ] && [ "$a" -lt $((16#${faixa#*-})) ]; then
            echo "$caminho"
            return
        fi
    done <"$PALCO_TMP/maps"
}

# The stand-in pad's library is built beside the driver. A game built with
# AddressSanitizer wants the sanitizer's library loaded first; the stand-in
# is not instrumented and only stands in front of a few of libc's calls.
palco_controle() {
    local b
    b=$(palco_binario) || return 1
    PALCO_PRELOAD=$(dirname "$b")/libquadrilo_controle_falso.so
    [ -f "$PALCO_PRELOAD" ] || { echo "no $PALCO_PRELOAD" >&2; return 1; }
    mkdir -p "$QUADRILO_CONTROLE_FALSO"
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
}

# The listener beside the driver, from the same build.
palco_ouvido() { echo "$(dirname "$(palco_binario)")/quadrilo_ouvido"; }

# palco_som_conf WAV: an OpenAL Soft configuration, in $PALCO_TMP, that
# plays into WAV; prints its path (for ALSOFT_CONF).
palco_som_conf() {
    # One file a capture, so that two programs can each have their own.
    local conf
    conf="$PALCO_TMP/alsoft-$(basename "$1").conf"
    printf '[general]\ndrivers=wave\n[wave]\nfile=%s\n' "$1" >"$conf"
    echo "$conf"
}

palco_captura() {
    PALCO_WAV=$1
    ALSOFT_CONF=$(palco_som_conf "$PALCO_WAV")
    export ALSOFT_CONF
    rm -f "$PALCO_WAV" "$PALCO_TMP/relogio"
    local ouvido
    ouvido=$(palco_ouvido) || return 1
    [ -z "${PALCO_RELOGIO:-}" ] || kill "$PALCO_RELOGIO" 2>/dev/null
    # Also ends with the shell that started it.
    "$ouvido" relogio "$PALCO_WAV" "$PALCO_TMP/relogio" &
    PALCO_RELOGIO=$!
}

palco_ouvir() {
    local ouvido
    ouvido=$(palco_ouvido) || return 1
    OUVIDO=$("$ouvido" ouvir "$PALCO_WAV" "$PALCO_TMP/relogio")
}

# The writer writes a mixing period (23 ms) once it is due, and the file
# grows a few kB at a time: the moment counts as held once the file grew
# 50 ms after it.
palco_capturado() {
    local limite=$((SECONDS + ${1%.*} + 1)) alvo ns _
    alvo=$(awk -v e="$2" 'BEGIN { printf "%.0f", (e + 0.05) * 1e9 }')
    while [ $SECONDS -lt $limite ]; do
        read -r ns _ < <(tail -n 1 "$PALCO_TMP/relogio" 2>/dev/null)
        [ -n "$ns" ] && [ "$ns" -ge "$alvo" ] && return 0
        sleep 0.05
    done
    return 1
}
