#!/usr/bin/env bash
# Installs a build into a temporary prefix and plays it from there: the files
# land where they belong and nowhere else, what it tells the system of itself
# is valid and whole (metadados.sh), the launcher and the desktop
# entry's command both start the game showing its menu from an unrelated
# directory, and a missing icon costs nothing but the icon.
#
#   instalacao.sh BUILD_DIR SOURCE_DIR CONFIGURED_PREFIX
set -euo pipefail
build=$1 fonte=$2 configurado=$3
aqui=$(cd "$(dirname "$0")" && pwd)

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# In the sanitizer build the installed game carries AddressSanitizer. What
# it leaks is the end-to-end test's business, which can tell the GL driver's
# leftovers from ours; here only the installation is under test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
prefixo="$tmp/prefixo"
cmake --install "$build" --prefix "$prefixo" >/dev/null

# Exactly these files, nothing of the build or the tests besides.
esperados="bin/quadrilo
libexec/quadrilo/quadrilo
share/applications/io.github.quadrilo.Quadrilo.desktop
share/doc/quadrilo/changelog.Debian.gz
share/doc/quadrilo/copyright
share/man/man6/quadrilo.6.gz
share/metainfo/io.github.quadrilo.Quadrilo.metainfo.xml"
# Every picture of the tree's lib/, each language's in its folder.
imagens=()
for f in "$fonte"/lib/*.png "$fonte"/lib/*/*.png; do
    [ ! -f "$f" ] || imagens+=("${f#"$fonte"/}")
done
for f in "${imagens[@]}"; do
    esperados+=$'\n'"share/games/quadrilo/$f"
done
# Each icon of packaging/icons in its size's directory of the theme.
for icone in "$fonte"/packaging/icons/*/quadrilo.*; do
    tamanho=${icone%/*}
    esperados+=$'\n'"share/icons/hicolor/${tamanho##*/}/apps/${icone##*/}"
done
instalados=$(cd "$prefixo" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$instalados" != "$(LC_ALL=C sort <<<"$esperados")" ]; then
    diff <(LC_ALL=C sort <<<"$esperados") <(echo "$instalados") >&2 || true
    falha "installed files differ from the expected layout (< expected, > installed)"
fi

for f in bin/quadrilo libexec/quadrilo/quadrilo; do
    [ -x "$prefixo/$f" ] || falha "$f is not executable"
done
file -b "$prefixo/libexec/quadrilo/quadrilo" | grep -q '^ELF' || falha "libexec/quadrilo/quadrilo is not a program"
for f in lib/menu.png "${imagens[@]}"; do
    cmp -s "$fonte/$f" "$prefixo/share/games/quadrilo/$f" || falha "share/games/quadrilo/$f differs from $f"
done
# The metainfo, the desktop entry, the icons in every size, the copyright.
"$aqui/metadados.sh" "$prefixo" "$fonte"
gzip -t "$prefixo/share/man/man6/quadrilo.6.gz" "$prefixo/share/doc/quadrilo/changelog.Debian.gz"

# The desktop entry names the configured prefix; the same paths under the
# temporary prefix must be the program and the data.
entrada="$prefixo/share/applications/io.github.quadrilo.Quadrilo.desktop"
chave() { sed -n "s/^$1=//p" "$entrada"; }
[ "$(chave Icon)" = quadrilo ] || falha "Icon= is not the theme name quadrilo"
exec_=$(chave Exec) path=$(chave Path)
[ "$path" = "$configurado/share/games/quadrilo" ] || falha "Path=$path, not $configurado/share/games/quadrilo"
[ "$exec_" = "$configurado/libexec/quadrilo/quadrilo" ] || falha "Exec=$exec_, not $configurado/libexec/quadrilo/quadrilo"
exec_="$prefixo${exec_#"$configurado"}" path="$prefixo${path#"$configurado"}"

menu="$prefixo/share/games/quadrilo/lib/menu.png" icone="$prefixo/share/games/quadrilo/lib/icone.png"
longe="$tmp/outro lugar"
mkdir "$longe"

echo "== the launcher, found on the PATH, from $longe"
PATH="$prefixo/bin:$PATH" "$aqui/menu_na_tela.sh" "$menu" "$icone" "$longe" quadrilo

echo "== the launcher through a symbolic link elsewhere"
ln -s "$prefixo/bin/quadrilo" "$tmp/atalho"
"$aqui/menu_na_tela.sh" "$menu" "$icone" "$longe" "$tmp/atalho"

echo "== the desktop entry's command, in the entry's Path"
"$aqui/menu_na_tela.sh" "$menu" "$icone" "$path" "$exec_"

echo "== without the icon"
rm "$icone"
"$aqui/menu_na_tela.sh" --sem-icone "$menu" "$icone" "$longe" "$prefixo/bin/quadrilo"
