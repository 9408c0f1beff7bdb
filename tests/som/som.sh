#!/usr/bin/env bash
# The game's real sound, heard through the harness (palco/palco.sh): OpenAL
# Soft writes what the game plays into a WAV file instead of a device, in
# real time, and palco/ouvido.cpp finds the sounds in it; the wall clock ties
# each one to the moment the harness saw its event on screen.
#
#   tests/som/som.sh partida|menu|pausa|escape|sem-dispositivo COMMAND [ARG...]
#
# partida: a game played with keys: the start cue, M while it sounds and
#   until M again (silence, whatever happens meanwhile), a tick at the pitch
#   of each new colour, a catch into each column at that column's pitch, the
#   low cue of each life lost, the lost cue alone on the frame that ends the
#   game; nothing above -6 dBFS, no click; Escape then exits 0 and quietly.
#   Prints, for each cue that starts out of silence, how far from the frame
#   that showed its event it lies in the capture.
# menu: M in the menu: play starts in silence, M again and a tick sounds.
# pausa: P while a life's cue sounds: the cue goes quiet without a click
#   and the pause's cue sounds (G4 then C4); silence while paused; P again
#   and the cue of going on sounds (C4 then G4); paused again, M, and going
#   on is silent.
# escape: Escape while the start cue sounds: status 0, nothing on stderr.
# sem-dispositivo: without a device (and without the capture) the game plays,
#   says so in one line on stderr, and Escape exits 0.
set -uo pipefail
. "$(dirname "$0")/../../palco/palco.sh"

INICIO=$SECONDS
CORES=("" 0000ff 00ff00 ffff00)
# Each cue: the pitch that rises first in it (Hz), how far from it a pitch
# may lie (%), and the longest it may sound (s).
declare -A ALTURA=([comeco]=523.25 [cor1]=523.25 [cor2]=659.26 [cor3]=783.99 [pegou1]=523.25 [pegou2]=659.26
    [pegou3]=783.99 [vida]=220 [derrota]=392
    [pausa]=392 [retomada]=261.63)
declare -A TOLERA=([vida]=12)
declare -A DURA=([comeco]=0.6 [cor1]=0.25 [cor2]=0.25 [cor3]=0.25 [pegou1]=0.25 [pegou2]=0.25 [pegou3]=0.25
    [vida]=0.6 [derrota]=2 [pausa]=0.3 [retomada]=0.3)
# The cues of two notes: the pitch of the second, which rises over the first
# this long after it (s; the note starts 0.08 s in, and an onset over another
# sound is placed within half an analysis window).
declare -A SEGUNDA=([pausa]=261.63 [retomada]=392)
SEGUNDA_DE=0.05
SEGUNDA_ATE=0.12
# How far from its event a cue may lie in the capture (s): the picture and
# the capture's clock are tied by sampling, and the machine may be busy.
# Both ways as far: with both cores taken and the game under the
# sanitizers, OpenAL's mixer thread was seen to start a cue 0.64 s after its
# frame showed; and in CI, with four games played beside this one, a
# catch's cue sounded more than 0.3 s before a reading of the screen that
# did not show the catch yet: the game's thread had started the cue and was
# then kept waiting before its picture reached the screen. Each cue answers
# one event only, earliest first, so a cue is not taken for another event's.
# How close they really are is measured, not asserted (the "timing" line).
FOLGA=1.0
FOLGA_DEPOIS=1.0

PERDER_CEDO=0
# The capture and the events heard are kept with the window's picture.
falha() { PALCO_GUARDAR="${PALCO_WAV:-} $PALCO_TMP/relogio $PALCO_TMP/eventos" palco_falha som "$@"; }
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

# The game's stderr less SFML's one line about vertical sync, which Xvfb
# cannot give, and less a leak report that is only Mesa's (see palco_status).
erros() {
    if palco_so_vaza_o_driver; then
        sed '/^=====/,$d' "$PALCO_TMP/jogo.err"
    else
        cat "$PALCO_TMP/jogo.err"
    fi | grep -v 'Setting vertical sync not supported'
}

palco_servidor || exit 1
palco_abrir || { echo "FAIL: the harness does not start: $RESPOSTA" >&2; exit 1; }
palco_telas "$PALCO_TMP/cwd" || falha "could not make the test images: $RESPOSTA"
# The paused screen's stand-in: a plain panel, and the sound's word (M) in a
# colour for on and one for off, read where the game puts it; in play that
# place is black.
SOM_LIGADO=00c000
SOM_DESLIGADO=c000c0
palco_lugar LUGAR_DO_SOM || falha "$RESPOSTA"
read -r x y <<<"$RESPOSTA"
PALAVRA_DO_SOM="$((x + 30)) $((y + 15))"
palco imagem "$PALCO_TMP/cwd/lib/pausa.png" 480 430 406080 0 400 60 30 $SOM_LIGADO 60 400 60 30 $SOM_DESLIGADO ||
    falha "could not make the paused screen's image: $RESPOSTA"

# evento NAME [aprox|- SINCE]: the harness saw it now, and it happened after
# SINCE (the key went down then, or the last reading did not show it yet): a
# busy machine may see it late. "aprox": seen only within a round of
# steering, so left out of the timing figures.
evento() { echo "$1 $EPOCHREALTIME ${2:-} ${3:-}" >>"$PALCO_TMP/eventos"; }
soma() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a + b }'; }

iniciar_jogo() {
    PERDER_CEDO=0
    : >"$PALCO_TMP/eventos"
    palco_jogo "$PALCO_TMP/cwd" "$@" || falha "no window titled Quadrilo"
    palco_tela_mostra $MARCA_MENU 30 || falha "menu not shown (top-right pixel $RESPOSTA)"
    palco focar || falha "could not focus the game window"
}

comecar() {
    local desde=$EPOCHREALTIME
    palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "Return did not start play"
    evento comeco - "$desde"
    PERDER_CEDO=1
    palco espera 10 vidas = 3 || falha "$RESPOSTA red life markers, not 3"
}

sair_quieto() {
    palco_sair || falha "Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape"
    [ -z "$(erros)" ] || falha "the game wrote on stderr: $(erros)"
}

# cor DIGIT [SUFFIX]: the paddle takes the digit's colour; a change is the
# event corDIGIT, or corDIGIT_SUFFIX, which expects no cue.
cor() {
    local antes
    palco raquete || falha "no paddle: $RESPOSTA"
    antes=${RESPOSTA##* }
    local desde=$EPOCHREALTIME
    palco_segurar "$1" espera 10 raquete = "* * ${CORES[$1]}" || falha "$1 did not paint the paddle: '$RESPOSTA'"
    [ "$antes" = "${CORES[$1]}" ] && return
    evento "cor$1${2:+_$2}" - "$desde"
    # Its tick whole in the capture before anything else is asked for: ticks
    # that overlap are heard as one.
    ouvido_espera 0.1
}
# ouvido_espera SECONDS: until the capture, if any, holds that long after now.
ouvido_espera() {
    [ -n "${PALCO_WAV:-}" ] || return 0
    palco_capturado 10 "$(soma "$EPOCHREALTIME" "$1")" || falha "the capture stopped growing"
}

# M, held until the game has drawn two frames; the event is the press.
mudo() {
    local quadros=0 limite=$((SECONDS + 10)) quando=$EPOCHREALTIME
    palco apertar m
    while [ "$quadros" -lt 2 ] && [ $SECONDS -lt $limite ]; do
        palco ritmo 0.1 && quadros=${RESPOSTA%% *}
    done
    palco soltar m
    [ "$quadros" -ge 2 ] || falha "no frames drawn while M was held: $RESPOSTA"
    echo "$1 $quando" >>"$PALCO_TMP/eventos"
}

# pegar COLUMN: steers the paddle under the falling blocks until one is
# caught into that column. Lives lost on the way are events too. Returns
# once the capture holds the catch's cue.
pegar() {
    pegar_ "$@"
    ouvido_espera 0.15
}
pegar_() {
    local coluna=$1 antes vidas
    cor "$coluna"
    palco colunas && antes=$RESPOSTA
    palco vidas && vidas=$RESPOSTA
    local limite=$((SECONDS + 40))
    local desde=$EPOCHREALTIME desde_vidas=$EPOCHREALTIME agora
    while [ $SECONDS -lt $limite ]; do
        # A catch may come while the paddle moves.
        agora=$EPOCHREALTIME
        palco colunas
        if [ "$RESPOSTA" -gt "$antes" ]; then
            palco_largar
            evento "pegou$coluna" aprox "$desde"
            return 0
        fi
        desde=$agora
        agora=$EPOCHREALTIME
        palco vidas
        if [ "$RESPOSTA" != "$vidas" ]; then
            vidas=$RESPOSTA
            [ "$vidas" -gt 0 ] || falha "lost while steering into column $coluna"
            evento vida aprox "$desde_vidas"
        fi
        desde_vidas=$agora
        palco_guiar
        if [ -z "$PALCO_SEGURADA" ] && palco muda 0.2 colunas && [ "$RESPOSTA" -gt "$antes" ]; then
            evento "pegou$coluna" - "$desde"
            return 0
        fi
    done
    palco_largar
    falha "no block caught into column $coluna in 40 s"
}

# The capture, read once the game is over: every event's cue, and the rest.
conferir() {
    palco_ouvir || falha "the capture cannot be read"
    echo "$OUVIDO" >"$PALCO_TMP/ouvido"
    local inicio
    inicio=$(awk '$1 == "inicio" { print $2 }' <<<"$OUVIDO")
    [ -n "$inicio" ] || falha "the capture was never seen growing"
    echo "capture: $(grep -E '^(formato|duracao|pico)' <<<"$OUVIDO" | tr '\n' ' ')"

    local pico
    pico=$(awk '$1 == "pico" { print $2 }' <<<"$OUVIDO")
    awk -v p="$pico" 'BEGIN { exit !(p <= -6) }' || falha "the loudest sample is $pico dBFS, above -6"
    ok "the loudest sample is $pico dBFS"
    # Each click with the event nearest to it.
    ! grep -q '^clique' <<<"$OUVIDO" || falha "clicks in the capture: $(awk -v i="$inicio" '
        FNR == NR { if ($1 == "clique") { n++; t[n] = $2 + i; l[n] = $0 }; next }
        { e[++m] = $1; q[m] = $2 }
        END { for (k = 1; k <= n; k++) {
                  melhor = 0
                  for (j = 1; j <= m; j++) if (!melhor || (t[k] - q[j])^2 < (t[k] - q[melhor])^2) melhor = j
                  printf "%s (%+.3f s from %s); ", l[k], t[k] - q[melhor], e[melhor] } }' \
        <(echo "$OUVIDO") "$PALCO_TMP/eventos")"
    ok "no clicks"

    # Each event against the sounds of the capture, on the wall clock.
    local resultado
    resultado=$(awk -v inicio="$inicio" -v folga="$FOLGA" -v depois="$FOLGA_DEPOIS" -v alturas="$(declare -p ALTURA)" \
        -v toleras="$(declare -p TOLERA)" -v duras="$(declare -p DURA)" -v segundas="$(declare -p SEGUNDA)" \
        -v seg_de="$SEGUNDA_DE" -v seg_ate="$SEGUNDA_ATE" '
        function tabela(texto, t,    n, i, par, kv) {
            n = split(texto, par, /\[/)
            for (i = 2; i <= n; i++) {
                split(par[i], kv, /\]=/)
                sub(/[ )"]*$/, "", kv[2]); gsub(/"/, "", kv[2])
                t[kv[1]] = kv[2] + 0
            }
        }
        BEGIN { tabela(alturas, alt); tabela(toleras, tol); tabela(duras, dur); tabela(segundas, seg) }
        FNR == NR {
            if ($1 == "som") { n++; t[n] = $2 + inicio; hz[n] = $5; fim[n] = $6; origem[n] = $7 }
            if ($1 == "silencio") { s++; sde[s] = $2 + inicio; sate[s] = $2 + $3 + inicio }
            next
        }
        {
            nome = $1; quando = $2; aprox = $3
            # Seen late on a busy machine: the event came after "desde".
            # The capture is tied to the clock by sampling, which a starved
            # writer blurs, so the same margin before it. Cues are taken
            # earliest first and each only once, so a colour tick at the
            # pitch of the catch that follows it stays the tick.
            desde = ($4 != "" ? $4 : quando) - folga
            if (!(nome in alt)) next
            tolerancia = (nome in tol ? tol[nome] : 3) / 100
            achou = 0
            for (i = 1; i <= n; i++) {
                if (usado[i] || t[i] < desde || t[i] > quando + depois) continue
                if (hz[i] < alt[nome] * (1 - tolerancia) || hz[i] > alt[nome] * (1 + tolerancia)) continue
                achou = i; break
            }
            if (achou) usado[achou] = 1
            # A cue of two notes: the next onset is its second.
            if (achou && nome in seg) {
                j = achou + 1
                if (j > n || t[j] - t[achou] < seg_de || t[j] - t[achou] > seg_ate ||
                    hz[j] < seg[nome] * (1 - tolerancia) || hz[j] > seg[nome] * (1 + tolerancia)) {
                    print "FALTA " nome " at " quando ": after its " alt[nome] " Hz onset, no " seg[nome] " Hz one " \
                        seg_de " to " seg_ate " s later; the next: " (j > n ? "none" : sprintf("%.0f Hz at %+.3f s", hz[j], t[j] - t[achou]))
                    next
                }
                usado[j] = 1
            }
            if (!achou) {
                perto = ""
                for (i = 1; i <= n; i++)
                    if (t[i] >= quando - 1 && t[i] <= quando + 1)
                        perto = perto sprintf(" %.0f Hz at %+.3f s;", hz[i], t[i] - quando)
                print "FALTA " nome " at " quando ": no " alt[nome] " Hz onset from " folga " s before to " depois " s after; near it:" perto
                next
            }
            # How long it sounds: to the silence after it.
            fimSom = 0
            for (j = 1; j <= s; j++) if (sde[j] > t[achou]) { fimSom = sde[j]; break }
            if (fimSom > 0 && fimSom - t[achou] > dur[nome]) {
                # Another sound that starts before this one could end
                # carries on the stretch: only a lone one is measured.
                sozinho = (achou == n || t[achou + 1] >= fimSom)
                if (sozinho || nome == "comeco" || nome == "derrota")
                    print "LONGO " nome " sounds " fimSom - t[achou] " s, more than " dur[nome]
            }
            printf "ACHOU %s %.1f %.1f %s %s %.4f\n", nome, hz[achou], (t[achou] - quando) * 1000, origem[achou],
                (aprox == "" ? "-" : aprox), t[achou] - inicio
        }' "$PALCO_TMP/ouvido" "$PALCO_TMP/eventos")
    echo "$resultado" >"$PALCO_TMP/achados"
    if grep -qE '^(FALTA|LONGO)' <<<"$resultado"; then
        falha "$(grep -E '^(FALTA|LONGO)' <<<"$resultado" | tr '\n' ' ')"
    fi
    ok "every event has its cue within ${FOLGA} s before to ${FOLGA_DEPOIS} s after, at its pitch, no longer than allowed: $(awk '{ printf "%s %s Hz; ", $2, $3 }' <<<"$resultado")"
}

# === A game heard from start to end.
partida() {
    palco_captura "$PALCO_TMP/som.wav" || falha "could not start the capture"
    iniciar_jogo "$@"
    comecar
    ok "Return starts play"

    # M while the start cue still sounds (once the capture holds its start:
    # a cue stopped before the mixer took it up is never heard at all);
    # meanwhile the paddle changes colour twice and blocks fall; M again,
    # and a third change sounds.
    ouvido_espera 0.05
    mudo mudo
    cor 2 mudo
    cor 3 mudo
    palco muda 3 blocos && palco muda 3 blocos
    mudo som
    cor 1
    ok "M, two colour changes, M again, a third colour change"

    pegar 2
    pegar 3
    pegar 1
    ok "a catch into each column (green, yellow, blue)"

    # Play on, standing still: the lives go, then the game is lost.
    local vidas
    while palco muda 30 vidas; do
        vidas=$RESPOSTA
        if [ "$vidas" -gt 0 ]; then
            evento vida
            continue
        fi
        local visto=$EPOCHREALTIME
        palco_tela_mostra $MARCA_PERDEU 2 || falha "no lost screen once the lives are gone"
        echo "derrota $visto" >>"$PALCO_TMP/eventos"
        break
    done
    [ "${vidas:-}" = 0 ] || falha "the lives stopped going at ${vidas:-?}"
    PERDER_CEDO=0
    ok "the lives went and the lost screen shows"

    # Escape once the capture holds the whole lost cue.
    local derrota
    derrota=$(awk '$1 == "derrota" { print $2 }' "$PALCO_TMP/eventos")
    palco_capturado 20 "$(soma "$derrota" 2.2)" || falha "the capture stopped growing"
    sair_quieto
    ok "Escape exits 0 with nothing on stderr"

    conferir

    # Muted from M to M: silence in the capture, the start cue that was
    # sounding included (a frame, a mixing period and some slack after the
    # press); then the tick after it sounds (checked above).
    local m1 m2 inicio
    m1=$(awk '$1 == "mudo" { print $2 }' "$PALCO_TMP/eventos")
    m2=$(awk '$1 == "som" { print $2 }' "$PALCO_TMP/eventos")
    inicio=$(awk '$1 == "inicio" { print $2 }' "$PALCO_TMP/ouvido")
    local calou
    calou=$(awk -v inicio="$inicio" -v m1="$m1" -v m2="$m2" \
        '$1 == "silencio" && $2 + inicio <= m1 + 0.15 && $2 + $3 + inicio >= m2 - 0.05 {
             printf "%.3f", $2 + inicio - m1; exit }' "$PALCO_TMP/ouvido")
    [ -n "$calou" ] || falha "sound between M ($m1) and M again ($m2): $(awk -v i="$inicio" -v a="$m1" -v b="$m2" \
        '($1 == "som" || $1 == "silencio") && $2 + i < b && $2 + $3 + i > a { printf "%s at %.3f for %s s; ", $1, $2 + i, $3 }' \
        "$PALCO_TMP/ouvido")"
    # The start cue lasts 0.3 s: shorter, M cut it.
    local cortado
    cortado=$(awk -v i="$inicio" -v c="$(awk '$1 == "comeco" { print $2 }' "$PALCO_TMP/eventos")" \
        '$1 == "som" && !t && $2 + i > c - 0.3 { t = $2 } $1 == "silencio" && t && $2 > t { printf "%.3f", $2 - t; exit }' \
        "$PALCO_TMP/ouvido")
    if awk -v c="${cortado:-1}" 'BEGIN { exit !(c < 0.28) }'; then
        ok "M cut the start cue ${cortado} s into it, and all was silent until M again"
    else
        ok "silence from M to M again (note: the start cue had sounded whole, ${cortado:-?} s, before M)"
    fi

    # The frame that ends the game plays the lost cue alone.
    awk -v i="$inicio" -v d="$derrota" \
        '$1 == "som" && $2 + i > d - 0.3 && $2 + i < d + 0.3 && $5 > 190 && $5 < 250 { achou = 1 }
         END { exit achou }' "$PALCO_TMP/ouvido" || falha "a life's cue sounds with the lost cue"
    ok "the lost cue sounds without a life's cue"

    # The timing figures: cues out of silence, events seen at once.
    awk '$1 == "ACHOU" && $5 == "silencio" && $6 != "aprox" { print $4 }' "$PALCO_TMP/achados" | sort -g |
        awk '{ v[NR] = $1 } END {
            if (NR == 0) { print "timing: no cue out of silence"; exit }
            printf "timing: cue onset in the capture minus the frame seen, ms, %d cues: median %.1f, min %.1f, max %.1f\n",
                NR, (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1], v[NR] }'
}

# === M in the menu: play starts in silence; M again, and a tick sounds.
menu() {
    palco_captura "$PALCO_TMP/som.wav" || falha "could not start the capture"
    iniciar_jogo "$@"
    # M held until Return has started play: the game has seen M by then.
    palco apertar m
    palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "Return did not start play"
    palco soltar m
    evento comeco_mudo
    PERDER_CEDO=1
    palco muda 3 blocos && palco muda 3 blocos
    mudo som
    cor 2
    PERDER_CEDO=0
    sair_quieto
    conferir
    local m2 inicio
    m2=$(awk '$1 == "som" { print $2 }' "$PALCO_TMP/eventos")
    inicio=$(awk '$1 == "inicio" { print $2 }' "$PALCO_TMP/ouvido")
    awk -v i="$inicio" -v m2="$m2" '$1 == "som" && $2 + i < m2 - 0.05 { achou = 1 } END { exit achou }' \
        "$PALCO_TMP/ouvido" || falha "sound before M was pressed again: $(grep '^som' "$PALCO_TMP/ouvido" | head -3 | tr '\n' ';')"
    ok "M in the menu: play started in silence, and sound came back with M"
}

# pausar NAME: P held until the paused screen shows with the sound on;
# retomar NAME: until play shows again. Each is the event NAME.
pausar() {
    local desde=$EPOCHREALTIME
    palco_segurar p espera 10 pixel $PALAVRA_DO_SOM = $SOM_LIGADO || falha "P did not pause: '$RESPOSTA'"
    evento "$1" - "$desde"
}
retomar() {
    local desde=$EPOCHREALTIME
    palco_segurar p espera 10 pixel $PALAVRA_DO_SOM = 000000 || falha "P did not let play go on: '$RESPOSTA'"
    evento "$1" - "$desde"
}

# === P, heard: the pause's cue and going on's, silence between, no click.
pausa() {
    palco_captura "$PALCO_TMP/som.wav" || falha "could not start the capture"
    iniciar_jogo "$@"
    comecar
    # Standing still, a life goes. P comes while its cue sounds (0.4 s of
    # one note, gliding down), once the capture holds its onset and 50 ms
    # more: a cue quieted before the mixer took it up is never heard, and an
    # onset within 30 ms of another is heard as one with it. The capture is
    # watched, not the screen, which a slow build shows late; the line that
    # says it was heard, not the listener's exit, which a sanitizer's check
    # for leaks may hold up.
    local ouvido achado="" vida_desde=$EPOCHREALTIME
    ouvido=$(palco_ouvido) || falha "no listener"
    read -r achado _ < <("$ouvido" espera "$PALCO_WAV" "$PALCO_TMP/relogio" "$vida_desde" "${ALTURA[vida]}" \
        "${TOLERA[vida]}" 0.05 30)
    [ "$achado" = som ] || falha "no life's cue in the capture in 30 s"
    evento vida - "$vida_desde"
    pausar pausa
    # Paused for a second of the capture, P again, and its cue whole.
    ouvido_espera 1
    retomar retomada
    ouvido_espera 0.4
    ok "P paused play while a life's cue sounded, and P again let it go on"

    # Paused again (its cue is left out: a block may fall past meanwhile),
    # M, held until the panel says the sound is off, and P.
    pausar pausa_de_novo
    ouvido_espera 0.4
    local desde=$EPOCHREALTIME
    palco_segurar m espera 10 pixel $PALAVRA_DO_SOM = $SOM_DESLIGADO ||
        falha "M did not turn the sound off while paused: '$RESPOSTA'"
    evento mudo - "$desde"
    # Going on well after M in the capture too, whose clock is tied to the
    # wall's only within some tens of ms.
    ouvido_espera 0.2
    retomar retomada_muda
    ouvido_espera 0.5
    PERDER_CEDO=0
    sair_quieto
    ok "paused again, M, and P: play went on"

    # The pause's cue came while the life's still sounded (it fades out from
    # 0.39 s; up to then a cut would click), or the pause quieted nothing:
    # the game is played again, before anything is judged (a late pause lets
    # play go on into the next block).
    # Its cue is looked for before P went down again; none, and it is judged.
    palco_ouvir || falha "the capture cannot be read"
    local dentro
    dentro=$(awk -v desde="$vida_desde" -v ate="$(awk '$1 == "retomada" { print $4 }' "$PALCO_TMP/eventos")" '
        $1 == "inicio" { i = $2 } $1 == "som" && $2 + i >= desde - 0.3 && $2 + i < ate {
        if (v == "" && $5 > 193 && $5 < 247) v = $2; else if (v != "" && $5 > 380 && $5 < 404) { printf "%.3f", $2 - v; exit } }' \
        <<<"$OUVIDO")
    if [ -n "$dentro" ] && ! awk -v d="$dentro" 'BEGIN { exit !(d < 0.38) }'; then
        echo "the life's cue had ended before P paused: the pause's cue came $dentro s after its onset" >"$PALCO_TMP/perdeu"
        exit 3
    fi

    conferir

    local inicio vida p1 r1 mudo
    inicio=$(awk '$1 == "inicio" { print $2 }' "$PALCO_TMP/ouvido")
    vida=$(awk '$1 == "ACHOU" && $2 == "vida" { print $7 }' "$PALCO_TMP/achados")
    p1=$(awk '$1 == "ACHOU" && $2 == "pausa" { print $7 }' "$PALCO_TMP/achados")
    r1=$(awk '$1 == "ACHOU" && $2 == "retomada" { print $7 }' "$PALCO_TMP/achados")
    dentro=$(awk -v v="$vida" -v p="$p1" 'BEGIN { printf "%.3f", p - v }')
    awk -v d="$dentro" 'BEGIN { exit !(d > 0.03 && d < 0.38) }' ||
        falha "the pause's cue came $dentro s after the life's onset, not while the life's sounded"
    ok "the pause came $dentro s into the life's cue, and nothing clicked"

    # Paused: silence from the end of the pause's cue (0.22 s after its
    # onset, which is placed within 15 ms over another sound) to the onset
    # of going on's. What still sounded was quieted: the life's cue would
    # outlast the pause's if the pause came less than 0.16 s into it.
    local quieto
    quieto=$(awk -v p="$p1" -v r="$r1" '$1 == "silencio" && $2 >= p && $2 <= p + 0.24 && $2 + $3 >= r - 0.005 {
        printf "%.3f s from %.3f s after the pause cue", $3, $2 - p; exit }' "$PALCO_TMP/ouvido")
    [ -n "$quieto" ] || falha "sound while paused: $(awk -v p="$p1" -v r="$r1" \
        '($1 == "som" || $1 == "silencio") && $2 >= p && $2 < r { printf "%s at %+.3f s for %s s; ", $1, $2 - p, $3 }' \
        "$PALCO_TMP/ouvido")"
    ok "paused, silence: $quieto, until going on's cue"

    # Muted while paused: from M going down on (the pause's cue had ended
    # by then), silence to the end, going on included.
    mudo=$(awk -v i="$inicio" '$1 == "mudo" { printf "%.4f", $4 - i }' "$PALCO_TMP/eventos")
    awk -v m="$mudo" '$1 == "duracao" { d = $2 } $1 == "silencio" && $2 <= m + 0.1 { s = $2; l = $3 }
                      $1 == "som" && $2 > m { som = 1 }
                      END { exit !(!som && s != "" && s + l >= d - 0.001 && d > m + 0.5) }' "$PALCO_TMP/ouvido" ||
        falha "sound after M while paused: $(awk -v m="$mudo" '$1 == "som" && $2 > m - 0.5 { printf "%+.3f s from M: %s; ", $2 - m, $0 }' \
            "$PALCO_TMP/ouvido")"
    ok "M while paused: going on was silent"
}

# === Escape while the start cue sounds.
escape() {
    palco_captura "$PALCO_TMP/som.wav" || falha "could not start the capture"
    iniciar_jogo "$@"
    comecar
    sair_quieto
    palco_ouvir || falha "the capture cannot be read"
    # The cue ran to the end of the capture: Escape came while it sounded.
    awk '$1 == "duracao" { d = $2 } $1 == "silencio" { s = $2; l = $3 } $1 == "som" { s = -1 }
         END { exit !(s < 0 || s + l < d - 0.02 || d - s < 0.06) }' <<<"$OUVIDO" || {
        echo "the start cue had ended before the game did: $(grep '^som' <<<"$OUVIDO" | tr '\n' ';')" >"$PALCO_TMP/perdeu"
        exit 3
    }
    ok "Escape while the start cue sounds: status 0, nothing on stderr"
}

# === No audio device: no capture, on a machine without a sound card.
sem_dispositivo() {
    unset ALSOFT_CONF
    if [ -e /proc/asound/cards ] && ! grep -q 'no soundcards' /proc/asound/cards; then
        echo "this machine has a sound card: not a test of playing without one"
        exit 77
    fi
    iniciar_jogo "$@"
    comecar
    palco muda 5 blocos && palco muda 5 blocos || falha "the play field does not change"
    cor 2
    palco_sair || falha "Escape did not end the game"
    [ "$SAIDA" -eq 0 ] || falha "exit status $SAIDA after Escape"
    local linhas
    linhas=$(erros)
    [ "$(wc -l <<<"$linhas")" = 1 ] && [[ $linhas == "quadrilo: no audio device"* ]] ||
        falha "stderr is not the one line about the device: '$linhas'"
    ok "without a device the game plays, says '$linhas', and Escape exits 0"
}

modo=${1:-}
shift
[[ ${1:-} == */* ]] && set -- "$(realpath "$1")" "${@:2}"
case $modo in
partida) palco_rodada partida "$@" ;;
escape) palco_rodada escape "$@" ;;
menu) palco_rodada menu "$@" ;;
pausa) palco_rodada pausa "$@" ;;
sem-dispositivo) palco_rodada sem_dispositivo "$@" ;;
*)
    echo "usage: som.sh partida|menu|pausa|escape|sem-dispositivo COMMAND [ARG...]" >&2
    exit 2
    ;;
esac
