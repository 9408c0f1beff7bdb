#!/usr/bin/env bash
# The table's check, script/saidas.py --check, on copies of the files it
# reads: it passes on the clean copy, and fails on each copy with one fault
# planted, in one line naming that fault's file and no other:
# - a stale picture (one byte of it changed),
# - a stale README table (a row of it edited),
# - a key added to lib/teclado.h's TECLAS_DO_JOGO with no row in the table.
#   saidas.sh SOURCE_DIR SCRATCH_DIR [PYTHON3]
set -euo pipefail
fonte=$(cd "$1" && pwd) tmp=$2 python=${3:-python3}

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$tmp"
mkdir -p "$tmp"
(cd "$fonte" && "$python" script/saidas.py --files .) >"$tmp/arquivos"
grep -qx README.md "$tmp/arquivos" || falha "script/saidas.py --files does not list README.md"

# copia NAME: a copy of the files the check reads, in SCRATCH_DIR/NAME.
copia() {
    mkdir -p "$tmp/$1"
    (cd "$fonte" && tar -cf - -T "$tmp/arquivos") | tar -xf - -C "$tmp/$1"
}

# verificar NAME: the check on that copy, its lines in NAME.txt; its status.
verificar() {
    "$python" "$tmp/$1/script/saidas.py" --check "$tmp/$1" >"$tmp/$1.txt" 2>&1
}

# espera_falha NAME FILE WORDS: the check fails on that copy, in exactly one
# line, which starts with FILE and says WORDS.
espera_falha() {
    local nome=$1 arquivo=$2 diz=$3
    if verificar "$nome"; then
        cat "$tmp/$nome.txt" >&2
        falha "$nome: the check passes with the fault planted in $arquivo"
    fi
    if [ "$(grep -c . "$tmp/$nome.txt")" != 1 ] || ! grep -qxF "$arquivo: $diz" "$tmp/$nome.txt"; then
        cat "$tmp/$nome.txt" >&2
        falha "$nome: the check does not fail in the one line \"$arquivo: $diz\""
    fi
    echo "ok: $nome: $(cat "$tmp/$nome.txt")"
}

copia limpa
verificar limpa || { cat "$tmp/limpa.txt" >&2; falha "the check fails on a clean copy of the tree"; }
echo "ok: the clean copy passes"

# A picture one byte off: another language's if there is one.
imagem=$(grep -E '^lib/[^/]+/[^/]+\.png$' "$tmp/arquivos" | grep -v icone | head -1 || true)
[ -n "$imagem" ] || imagem=lib/menu.png
copia imagem
"$python" - "$tmp/imagem/$imagem" <<'PY'
import sys
with open(sys.argv[1], "r+b") as f:
    dados = bytearray(f.read())
    dados[len(dados) // 2] ^= 0xFF
    f.seek(0)
    f.write(dados)
PY
espera_falha imagem "$imagem" "not the picture the table makes now: run script/imagens"

# The README's first row of the table, edited by hand.
copia readme
"$python" - "$tmp/readme/README.md" <<'PY'
import sys
texto = open(sys.argv[1], encoding="utf-8").read().split("\n")
marca = next(i for i, l in enumerate(texto) if l.startswith("<!-- The table below is made by script/imagens"))
# The first row under the table's header and its |---| line.
linha = next(i for i in range(marca, len(texto)) if texto[i].startswith("|---")) + 1
assert texto[linha].startswith("| ") and texto[linha].endswith(" |"), texto[linha]
texto[linha] = texto[linha][:-2] + ", edited by hand |"
open(sys.argv[1], "w", encoding="utf-8").write("\n".join(texto))
PY
espera_falha readme README.md "the controls table differs from what po/ makes now: run script/imagens"

# A new key in the game's table, and no row for it.
copia tecla
sed -i 's/^const TeclaDoJogo TECLAS_DO_JOGO\[\] = {$/&\n    {sf::Keyboard::F12, "F12"},/' "$tmp/tecla/lib/teclado.h"
grep -q '"F12"' "$tmp/tecla/lib/teclado.h" || falha "no line of TECLAS_DO_JOGO to plant F12 after in lib/teclado.h"
espera_falha tecla lib/teclado.h "key F12 has no row in script/palavras.py's CONTROLES"
