#!/usr/bin/env bash
# The Linux tarball as a player gets it: unpacked into a folder whose path
# has spaces, it holds the launcher, the game, lib/ with the pictures and
# OpenAL Soft, README.txt and LICENCES.txt; the launcher runs the game from
# its own folder, from any directory and through a symlink, passing the
# arguments and the exit status; and on minimal Debian 11 and Debian 13
# systems with only the libraries docs/packaging.md names (script/chroot-debian)
# the game shows the real menu, plays, and sounds through the bundled OpenAL
# Soft, played through the same harness as the Linux build (palco/palco.sh,
# tests/instalacao/menu_na_tela.sh, tests/som/som.sh) on an X server outside.
# add-to-menu, run by a player in those systems from folders named with
# quotes, $, % and the like, writes a desktop entry that validates and whose
# command starts the game; remove-from-menu leaves the player's home as it
# was; GLib's gio launch here runs the same entries' launchers.
#   tests/linux/tarball.sh build/package/quadrilo-VERSION-linux-x86_64.tar.gz [SYSTEM...]
# SYSTEM: the names under build/chroot to play it on (debian11 debian13),
# made by this test when missing; for the arm64 tarball
# (quadrilo-VERSION-linux-aarch64.tar.gz) debian11-arm64 and debian13-arm64,
# where the game runs emulated.
set -uo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
. "$raiz/palco/palco.sh"
tarball=$(realpath "$1")
shift
sistemas=("$@")
[ ${#sistemas[@]} -gt 0 ] || sistemas=(debian11 debian13)
chroot_debian=$raiz/script/chroot-debian
INICIO=$SECONDS

"$raiz/script/bootstrap" tarball
# The game runs inside the other systems, which see this /tmp as theirs.
export TMPDIR=/tmp
palco_servidor || { echo "FAIL: no X server" >&2; exit 1; }
tmp=$PALCO_TMP/tarball # goes with the server
mkdir -p "$tmp"
falha() {
    echo "FAIL: $*" >&2
    [ -n "${PALCO_TMP:-}" ] && [ -s "$PALCO_TMP/jogo.err" ] && sed 's/^/    game: /' "$PALCO_TMP/jogo.err" | head -20 >&2
    exit 1
}
ok() { echo "ok ($((SECONDS - INICIO)) s): $*"; }

# --- what it holds ----------------------------------------------------------
nome=$(basename "$tarball" .tar.gz)
destino="$tmp/Meus jogos/de hoje"
mkdir -p "$destino"
tar -xzf "$tarball" -C "$destino" || falha "cannot unpack $tarball"
pasta="$destino/$nome"
conteudo=$(cd "$destino" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort | tr '\n' ' ')
entrada_local=share/applications/io.github.quadrilo.Quadrilo.desktop
# Every picture of the tree's lib/, each language's in its folder.
imagens=()
for f in "$raiz"/lib/*.png "$raiz"/lib/*/*.png; do
    [ ! -f "$f" ] || imagens+=("${f#"$raiz"/}")
done
esperado=(LICENCES.txt README.txt add-to-menu lib/libopenal.so.1 "${imagens[@]}" quadrilo quadrilo.bin
    remove-from-menu "$entrada_local")
# Every icon of the tree, in the hicolor theme's layout.
for icone in "$raiz"/packaging/icons/*/quadrilo.*; do
    tamanho=$(basename "$(dirname "$icone")")
    esperado+=("share/icons/hicolor/$tamanho/apps/${icone##*/}")
done
esperados=$(printf '%s\n' "${esperado[@]/#/$nome/}" | LC_ALL=C sort | tr '\n' ' ')
[ "$conteudo" = "$esperados" ] || falha "the tarball holds: $conteudo"
for f in quadrilo quadrilo.bin add-to-menu remove-from-menu; do
    [ -x "$pasta/$f" ] || falha "$f is not executable"
done
# The game and OpenAL Soft are for the machine the name says.
"$raiz/tests/linux/maquina.sh" "$pasta" "${nome##*-linux-}" || falha "a program for another machine"
for f in lib/menu.png "${imagens[@]}"; do
    cmp -s "$pasta/$f" "$raiz/$f" || falha "$f is not the game's picture"
done
for icone in "$raiz"/packaging/icons/*/quadrilo.*; do
    tamanho=$(basename "$(dirname "$icone")")
    cmp -s "$icone" "$pasta/share/icons/hicolor/$tamanho/apps/${icone##*/}" || falha "the $tamanho icon is not the tree's"
done
# The package's entry, but with no path of the package's in it.
chave() { sed -n "s/^$1=//p" "$2"; }
[ "$(chave Icon "$pasta/$entrada_local")" = quadrilo ] || falha "$entrada_local: Icon= is not the theme name quadrilo"
[ "$(chave Exec "$pasta/$entrada_local")" = quadrilo ] || falha "$entrada_local: Exec= is not the bare quadrilo"
grep -q '^Path=' "$pasta/$entrada_local" && falha "$entrada_local has a Path="
desktop-file-validate "$pasta/$entrada_local" || falha "desktop-file-validate rejects $entrada_local"
leiame=$pasta/README.txt
for linha in '^M +sound off / on' '^Esc ' 'glibc 2\.[0-9]+ or newer' 'libX11, libXrandr, libXcursor, libGL' 'libudev' \
    'openal-soft_[0-9.]+\.orig\.tar\.gz' 'libsfml_2\.6\.2' 'https://deb\.debian\.org/debian/pool/main/' 'LICENCES\.txt' \
    "$nome/add-to-menu\$" "$nome/remove-from-menu\$" '^The first gamepad' '^X, A, Y +paint the paddle blue, green or yellow' \
    '^Back \+ Start +quit'; do
    grep -Eq "$linha" "$leiame" || falha "README.txt has no line matching $linha"
done
# The licences of all it holds: the game's own, each library's, OpenAL
# Soft's parts' and GCC's runtime's, as packaging/licencas/lista gives them.
for licenca in 'Copyright (c) 2026 Quadrilo maintainers' 'SFML - Copyright' 'The FreeType Project LICENSE' \
    'Copyright (c) 2002, Xiph.org Foundation' 'Copyright (c) 2002-2020 Xiph.org Foundation' 'Josh Coalson' \
    'GCC RUNTIME LIBRARY EXCEPTION' 'GNU GENERAL PUBLIC LICENSE' 'GNU LIBRARY GENERAL PUBLIC LICENSE' \
    'BSD 3-Clause' 'Julien Pommier' 'Victor Zverovich'; do
    grep -qF "$licenca" "$pasta/LICENCES.txt" || falha "LICENCES.txt lacks '$licenca'"
done
cmp -s "$pasta/LICENCES.txt" <(bash "$raiz/script/licencas" linux) ||
    falha "LICENCES.txt is not the tarball's texts of packaging/licencas/lista"
ok "$nome.tar.gz holds the launcher, quadrilo.bin, lib/ with OpenAL Soft, README.txt, LICENCES.txt, the menu scripts, the desktop entry and the icons"

# --- the launcher, with a stand-in game that tells what it was given -------
copia="$tmp/outra pasta/$nome"
mkdir -p "$(dirname "$copia")"
cp -a "$pasta" "$copia"
cat >"$copia/quadrilo.bin" <<'EOF'
#!/bin/sh
echo "cwd=$PWD"
for a in "$@"; do echo "arg=$a"; done
exit 7
EOF
mkdir -p "$tmp/bin" "$tmp/em outro lugar"
ln -s "$copia/quadrilo" "$tmp/bin/quadrilo"
ln -s ../bin/quadrilo "$tmp/em outro lugar/atalho" # a symlink to a symlink, relative
lancar() { # HOW COMMAND...: the stand-in's report must be the expected one
    local como=$1 saida r=0
    shift
    saida=$(cd "$tmp/em outro lugar" && "$@" "um argumento" "" '$HOME *') || r=$?
    [ $r -eq 7 ] || falha "$como: exit status $r, not the game's 7"
    [ "$saida" = "$(printf 'cwd=%s\narg=um argumento\narg=\narg=$HOME *' "$copia")" ] ||
        falha "$como: the game was run as: $saida"
}
lancar "by its path" "$copia/quadrilo"
lancar "through a symlink" "$tmp/bin/quadrilo"
lancar "through a relative symlink to a symlink" ./atalho
lancar "from the PATH" env PATH="$tmp/bin:/usr/bin:/bin" quadrilo
ok "the launcher runs the game in its own folder from any directory, through symlinks and from the PATH, with the arguments and the exit status"

# --- the menu scripts ----------------------------------------------------------
# argumentos_do_exec VALUE: the command line of an Exec= value, into the
# array ARGUMENTOS, as a desktop reads it: first the string escapes (\s \n
# \t \r \\), then the field codes (only %%, a literal %; this entry has no
# other), then the arguments: split at spaces, an argument in double quotes
# may hold anything, with \" \` \$ \\ standing for the character. Anything
# the format does not allow (an unknown escape, an unclosed quote, a bare
# reserved character) fails, its reason in RESPOSTA.
argumentos_do_exec() {
    local valor=$1 texto="" linha="" c i arg=""
    local aspas=false tem=false
    for ((i = 0; i < ${#valor}; i++)); do
        c=${valor:i:1}
        if [ "$c" = "\\" ]; then
            i=$((i + 1))
            case ${valor:i:1} in
            s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; "\\") c="\\" ;;
            *) RESPOSTA="string escape \\${valor:i:1}"; return 1 ;;
            esac
        fi
        texto+=$c
    done
    for ((i = 0; i < ${#texto}; i++)); do
        c=${texto:i:1}
        if [ "$c" = % ]; then
            i=$((i + 1))
            [ "${texto:i:1}" = % ] || { RESPOSTA="field code %${texto:i:1}"; return 1; }
        fi
        linha+=$c
    done
    ARGUMENTOS=()
    for ((i = 0; i < ${#linha}; i++)); do
        c=${linha:i:1}
        if $aspas; then
            case $c in
            '"') aspas=false; continue ;;
            "\\")
                i=$((i + 1))
                c=${linha:i:1}
                case $c in '"' | '`' | '$' | "\\") ;; *) RESPOSTA="\\$c in quotes"; return 1 ;; esac
                ;;
            '`' | '$') RESPOSTA="unescaped $c in quotes"; return 1 ;;
            esac
            arg+=$c
            continue
        fi
        case $c in
        ' ') $tem && ARGUMENTOS+=("$arg"); arg="" tem=false; continue ;;
        '"') aspas=true tem=true; continue ;;
        [[:cntrl:]] | "'" | "\\" | '>' | '<' | '~' | '|' | '&' | ';' | '$' | '*' | '?' | '#' | '(' | ')' | '`')
            RESPOSTA="reserved character '$c' outside quotes"; return 1 ;;
        esac
        arg+=$c tem=true
    done
    $aspas && { RESPOSTA="unclosed quote"; return 1; }
    $tem && ARGUMENTOS+=("$arg")
    [ ${#ARGUMENTOS[@]} -gt 0 ] || { RESPOSTA="no command"; return 1; }
}

# The folder unpacked twice more, under names an Exec= written carelessly
# would get wrong: a space, quotes, $, a backquote, a backslash, and in one a
# % (which add-to-menu writes as an argument of /bin/sh: GLib looks for an
# entry's command before it turns %% into %). Beside them an executable named
# as the names' first word, which such an Exec= would run instead.
mkdir -p "$tmp/menu"
# The player of the other systems (nobody) goes through the harness's folder.
chmod 755 "$PALCO_TMP"
estranhas=("$tmp/menu/Jogos \"de\" Zé's \$HOME" "$tmp/menu/Jogos 100% \`id\` a\\b 'x'")
for d in "${estranhas[@]}"; do
    mkdir -p "$d"
    # (In it: tar's -C would read the backslash as an escape.)
    (cd "$d" && tar -xzf "$tarball") || falha "cannot unpack $tarball into $d"
done
armadilha=$tmp/menu/armadilha-rodou
printf '#!/bin/sh\ntouch "%s"\n' "$armadilha" >"$tmp/menu/Jogos"
chmod 755 "$tmp/menu/Jogos"

# listagem DIR: every path under DIR, its type and mode, and a file's size.
listagem() {
    find "$1" -mindepth 1 \( -type d -printf '%y %m %P\n' \) -o -printf '%y %m %s %P\n' | LC_ALL=C sort
}

# comando_da_entrada ENTRY FOLDER: the entry validates, its Exec= (read as
# a desktop reads it) runs FOLDER's launcher and nothing else, directly or,
# when the path holds a %, through /bin/sh; its TryExec= is the launcher.
# The command is left in ARGUMENTOS.
comando_da_entrada() {
    local entrada=$1 lancador=$2/quadrilo
    desktop-file-validate "$entrada" || falha "desktop-file-validate rejects $entrada"
    argumentos_do_exec "$(chave Exec "$entrada")" || falha "$entrada: Exec= is not a valid command line: $RESPOSTA"
    case $lancador in
    *%*) [ ${#ARGUMENTOS[@]} = 2 ] && [ "${ARGUMENTOS[0]}" = /bin/sh ] && [ "${ARGUMENTOS[1]}" = "$lancador" ] ;;
    *) [ ${#ARGUMENTOS[@]} = 1 ] && [ "${ARGUMENTOS[0]}" = "$lancador" ] ;;
    esac || falha "$entrada: Exec= runs$(printf ' [%s]' "${ARGUMENTOS[@]}"), not $lancador"
    [ "$(chave TryExec "$entrada" | sed 's/\\\\/\\/g')" = "$lancador" ] || falha "$entrada: TryExec= is not $lancador"
}

# GLib (GNOME's menus) reads the entry each folder's add-to-menu writes, and
# its gio launch runs that folder's launcher, here with a stand-in game that
# writes down where it runs.
for d in "${estranhas[@]}"; do
    copia="$tmp/gio/${d##*/}/$nome"
    mkdir -p "$(dirname "$copia")"
    cp -a "$d/$nome" "$copia"
    printf '#!/bin/sh\nprintf "%%s" "$PWD" >"%s.novo" && mv "%s.novo" "%s"\n' "$tmp/gio/rodou" "$tmp/gio/rodou" \
        "$tmp/gio/rodou" >"$copia/quadrilo.bin"
    casa=$tmp/gio/casa
    rm -rf "$casa" "$tmp/gio/rodou"
    mkdir -p "$casa"
    (cd / && env -u XDG_DATA_HOME HOME="$casa" "$copia/add-to-menu") >/dev/null || falha "add-to-menu in $copia failed"
    entrada=$casa/.local/share/applications/io.github.quadrilo.Quadrilo.desktop
    comando_da_entrada "$entrada" "$copia"
    (cd / && env -u XDG_DATA_HOME HOME="$casa" XDG_CACHE_HOME="$tmp/gio/cache" gio launch "$entrada") ||
        falha "gio launch $entrada failed"
    limite=$((SECONDS + 30))
    while [ ! -e "$tmp/gio/rodou" ] && [ $SECONDS -lt $limite ]; do sleep 0.05; done
    [ "$(cat "$tmp/gio/rodou" 2>/dev/null)" = "$copia" ] || falha "gio launch did not run the game in $copia"
    [ -e "$armadilha" ] && falha "gio launch ran $tmp/menu/Jogos"
done
ok "GLib's gio launch starts the entry add-to-menu writes for folders named with spaces, quotes, \$, \`, \\ and %"

# menu_no_sistema SYSTEM RUN...: in the other system, as a player (nobody)
# with a home of their own, from another directory: once with
# ~/.local/share, once with XDG_DATA_HOME in a folder that already holds an
# empty applications/, another icon, and a quadrilo icon not of the game's.
# add-to-menu adds the entry and the icons, the entry's command shows the
# menu and plays, and remove-from-menu leaves the home as it was.
menu_no_sistema() {
    local sistema=$1 casa=$tmp/casa-$1 dados antes depois d n=0 outro
    shift
    rm -rf "$casa" "$armadilha"
    mkdir -p "$casa/.config"
    echo "# a player's file" >"$casa/.profile"
    chown -R 65534:65534 "$casa"
    # Mesa's shader cache, the graphics driver's, outside the home.
    local jogador=("$@" setpriv --reuid=65534 --regid=65534 --clear-groups env) jogador_aqui
    local ambiente=(HOME="$casa" XDG_CACHE_HOME="$tmp/cache de $sistema")
    for d in "${estranhas[@]}"; do
        n=$((n + 1))
        local pasta_menu=$d/$nome
        if [ $n = 1 ]; then
            dados=$casa/.local/share
            jogador_aqui=("${jogador[@]}" -u XDG_DATA_HOME "${ambiente[@]}")
        else
            dados="$casa/meus dados"
            mkdir -p "$dados/applications" "$dados/icons/hicolor/48x48/apps"
            echo outro >"$dados/icons/hicolor/48x48/apps/outro.png"
            echo "not the game's" >"$dados/icons/hicolor/48x48/apps/quadrilo.png"
            chown -R 65534:65534 "$casa"
            jogador_aqui=("${jogador[@]}" "${ambiente[@]}" XDG_DATA_HOME="$dados")
        fi
        antes=$(listagem "$casa")
        (cd "$tmp/em outro lugar" && "${jogador_aqui[@]}" "$pasta_menu/add-to-menu") >"$tmp/menu.out" 2>&1 ||
            falha "$sistema: add-to-menu: $(cat "$tmp/menu.out")"
        local entrada=$dados/applications/io.github.quadrilo.Quadrilo.desktop
        [ "$(stat -c %u "$entrada")" = 65534 ] || falha "$sistema: $entrada is not the player's"
        comando_da_entrada "$entrada" "$pasta_menu"
        for icone in "$pasta_menu"/share/icons/hicolor/*/apps/quadrilo.*; do
            outro=$dados/icons/hicolor/${icone#"$pasta_menu/share/icons/hicolor/"}
            if [ $n = 2 ] && [ "$outro" = "$dados/icons/hicolor/48x48/apps/quadrilo.png" ]; then
                [ "$(cat "$outro")" = "not the game's" ] || falha "$sistema: add-to-menu overwrote $outro"
            else
                cmp -s "$icone" "$outro" || falha "$sistema: add-to-menu did not put $outro"
            fi
        done
        [ $n = 2 ] && [ -e "$casa/.local" ] && falha "$sistema: with XDG_DATA_HOME set, add-to-menu wrote in ~/.local"
        if [ $n = 1 ]; then
            # Run twice, it changes nothing more.
            local primeira
            primeira=$(listagem "$casa")
            (cd "$tmp/em outro lugar" && "${jogador_aqui[@]}" "$pasta_menu/add-to-menu") >"$tmp/menu.out" 2>&1 ||
                falha "$sistema: add-to-menu, again: $(cat "$tmp/menu.out")"
            [ "$(listagem "$casa")" = "$primeira" ] || falha "$sistema: add-to-menu run twice changed the home"
        fi
        echo "-- $sistema: $(grep '^Exec=' "$entrada"), as the player, from another directory"
        bash "$raiz/tests/instalacao/menu_na_tela.sh" --jogar "$raiz/lib/menu.png" "$raiz/lib/icone.png" \
            "$tmp/em outro lugar" "${jogador_aqui[@]}" "${ARGUMENTOS[@]}" || falha "$sistema: from the menu entry"
        [ -e "$armadilha" ] && falha "$sistema: the entry's command ran $tmp/menu/Jogos"
        (cd "$tmp/em outro lugar" && "${jogador_aqui[@]}" "$pasta_menu/remove-from-menu") >"$tmp/menu.out" 2>&1 ||
            falha "$sistema: remove-from-menu: $(cat "$tmp/menu.out")"
        depois=$(listagem "$casa")
        [ "$antes" = "$depois" ] ||
            falha "$sistema: after remove-from-menu the home differs: $(diff <(echo "$antes") <(echo "$depois") | grep '^[<>]' | head)"
        [ $n = 2 ] && { [ "$(cat "$dados/icons/hicolor/48x48/apps/quadrilo.png")" = "not the game's" ] ||
            falha "$sistema: remove-from-menu changed the icon it had not put there"; }
    done
}

# --- played on minimal Debian systems ---------------------------------------
palco_abrir || falha "the harness does not start: $RESPOSTA"
mkdir -p "$tmp/meus atalhos"
ln -s "$pasta/quadrilo" "$tmp/meus atalhos/quadrilo"
palco_telas "$tmp/telas" || falha "could not make the stand-in screens: $RESPOSTA"
erros=0
for sistema in "${sistemas[@]}"; do
    case $sistema in
    debian11) versao=bullseye ;;
    debian13) versao=trixie ;;
    debian11-arm64) versao=bullseye/arm64 ;;
    debian13-arm64) versao=trixie/arm64 ;;
    *) falha "unknown system $sistema" ;;
    esac
    # Only the libraries docs/packaging.md says the system must have, and
    # Mesa's drivers (script/chroot-debian).
    "$chroot_debian" fazer "$sistema" "$versao" >/dev/null ||
        falha "could not make $sistema"
    rodar=("$chroot_debian" rodar "$sistema")
    echo "== $sistema: $("${rodar[@]}" sh -c '. /etc/os-release; echo "$PRETTY_NAME, $(ldd --version | head -1)"')"

    # The real menu, through the symlink, from another directory. (The
    # harness reads paths without spaces: the pictures are the tree's, which
    # the tarball's were compared with.)
    bash "$raiz/tests/instalacao/menu_na_tela.sh" "$raiz/lib/menu.png" "$raiz/lib/icone.png" "$tmp/em outro lugar" \
        "${rodar[@]}" "$tmp/meus atalhos/quadrilo" || { erros=$((erros + 1)); continue; }

    # Play, on the stand-in screens: Return starts it, the paddle moves.
    jogar() {
        palco_jogo "$tmp/telas" "${rodar[@]}" "$pasta/quadrilo.bin" || falha "$sistema: no window titled Quadrilo"
        palco_tela_mostra "$MARCA_MENU" 30 || falha "$sistema: menu not shown (top-right pixel $RESPOSTA)"
        palco focar || falha "could not focus the game"
        palco_segurar Return espera 10 pixel 620 20 = 000000 || falha "$sistema: Return did not start play"
        palco espera 10 raquete = "120 199 0000ff" || falha "$sistema: no blue paddle at x 120..199: '$RESPOSTA'"
        palco_segurar Right espera 10 raquete = "240 319 0000ff" ||
            falha "$sistema: Right did not bring the paddle to the field's right edge: '$RESPOSTA'"
        palco_sair || falha "$sistema: Escape did not end the game"
        [ "$SAIDA" = 0 ] || falha "$sistema: exit status $SAIDA after Escape"
    }
    (
        trap 'palco soltar; palco_fechar_jogo' EXIT
        jogar
    ) || { erros=$((erros + 1)); continue; }
    ok "$sistema: Return starts play, Right moves the paddle, Escape exits 0"

    # The menu scripts are the same shell scripts in every tarball: played
    # in the x86-64 systems, and in the arm64 ones only the game, whose
    # every start there, emulated, costs some 20 s.
    if [[ $nome == *-linux-x86_64 ]]; then
        (menu_no_sistema "$sistema" "${rodar[@]}") || { erros=$((erros + 1)); continue; }
        ok "$sistema: add-to-menu puts the entry and icons in the player's menu, its command starts the game, remove-from-menu leaves the home as it was"
    else
        for f in add-to-menu remove-from-menu; do
            cmp -s "$pasta/$f" "$raiz/packaging/linux/$f" || falha "$f is not the tree's"
        done
        echo "note: $sistema: add-to-menu and remove-from-menu, the tree's, are played in the x86-64 systems"
    fi

    # The sound through lib/libopenal.so.1, into OpenAL Soft's wave writer:
    # the start cue while Escape ends the game quietly; M in the menu, play
    # starting in silence, M again and the tick of a colour at its pitch; and
    # without a device the one line.
    for modo in escape menu sem-dispositivo; do
        r=0
        bash "$raiz/tests/som/som.sh" "$modo" "${rodar[@]}" "$pasta/quadrilo.bin" || r=$?
        case $r in
        0) ;;
        77) echo "skipped: sound without a device (this machine has a sound card)" ;;
        *) erros=$((erros + 1)) ;;
        esac
    done
done
[ $erros -eq 0 ] || { echo "FAIL: $erros of the tarball's tests failed" >&2; exit 1; }
ok "the tarball plays on ${sistemas[*]}"
